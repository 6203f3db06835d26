#include "engine/backends/sdl/SdlQuitSignalWake.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/backends/QuitSignals.h"
#include "engine/backends/sdl/SdlLibrary.h"
#include "tests/engine/backends/sdl/SdlTestEnvironment.h"

namespace engine {
namespace {

class SdlQuitSignalWakeTest : public ::testing::Test {
protected:
    testing_support::SdlTestEnvironment environment;
    QuitSignals signals;
    SdlLibrary library{SDL_INIT_VIDEO};
};

// SDL's wait hears the signal only as an event: the event must come, and only for a signal.
TEST_F(SdlQuitSignalWakeTest, AQuitSignalBecomesAQuitEvent) {
    {
        const SdlQuitSignalWake wake;
        std::raise(SIGTERM);
        SDL_Event event;
        ASSERT_EQ(SDL_WaitEventTimeout(&event, 5000), 1);
        EXPECT_EQ(event.type, SDL_QUIT);
    }
    SDL_Event event;
    EXPECT_EQ(SDL_PollEvent(&event), 0) << "one signal, one event";
}

TEST_F(SdlQuitSignalWakeTest, WithoutASignalItPushesNothingAndEndsAtOnce) {
    { const SdlQuitSignalWake wake; }
    SDL_Event event;
    EXPECT_EQ(SDL_PollEvent(&event), 0);
    EXPECT_FALSE(QuitSignals::Received());
}

}  // namespace
}  // namespace engine
