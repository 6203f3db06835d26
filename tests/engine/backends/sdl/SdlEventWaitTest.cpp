/*
 * Measures how long a wait for SDL events lasts and checks what ends it: a queued event, one
 * pushed from another thread, a quit signal, or its time running out. The waits meant to be woken
 * are given 5 seconds and must end within 1, so a wake that is missed shows up as a wait that is
 * too long.
 */
#include "engine/backends/sdl/SdlEventWait.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/backends/QuitSignals.h"
#include "engine/backends/sdl/SdlLibrary.h"
#include "tests/engine/backends/sdl/SdlTestEnvironment.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

void PushUserEvent() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

class SdlEventWaitTest : public ::testing::Test {
protected:
    // Waits while `later` runs on another thread after `delay`; the wait's length.
    Clock::duration WaitWhile(double seconds, std::chrono::milliseconds delay, std::function<void()> later) {
        std::thread other([delay, later = std::move(later)] {
            std::this_thread::sleep_for(delay);
            later();
        });
        const auto start = Clock::now();
        SdlEventWait().Wait(seconds);
        const auto waited = Clock::now() - start;
        // Needed even after an early wake: destroying a thread that is still joinable ends the
        // program.
        other.join();
        return waited;
    }

    // Declared before the library, so it is set up first and torn down last.
    testing_support::SdlTestEnvironment environment;
    SdlLibrary library{SDL_INIT_VIDEO};
};

TEST_F(SdlEventWaitTest, TheDummyDriverSleepsInStepsInsteadOfSdlsPollingWait) { EXPECT_TRUE(SdlEventWait().polls()); }

TEST_F(SdlEventWaitTest, AQueuedEventEndsTheWaitAtOnceAndStaysQueued) {
    PushUserEvent();
    const auto start = Clock::now();
    SdlEventWait().Wait(5);
    EXPECT_LT(Clock::now() - start, 1s);
    SDL_Event event;
    ASSERT_EQ(SDL_PollEvent(&event), 1);
    EXPECT_EQ(event.type, SDL_USEREVENT);
}

TEST_F(SdlEventWaitTest, AnEventFromAnotherThreadEndsTheWait) {
    const auto waited = WaitWhile(5, 50ms, PushUserEvent);
    EXPECT_GE(waited, 50ms);
    EXPECT_LT(waited, 1s);
    // The wait leaves the event in the queue, so it is removed here.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(SdlEventWaitTest, AQuitSignalEndsTheWait) {
    // Must exist before the raise, since SIGTERM's default action would end the test process.
    const QuitSignals signals;
    const auto waited = WaitWhile(5, 50ms, [] { std::raise(SIGTERM); });
    EXPECT_TRUE(QuitSignals::Received());
    EXPECT_LT(waited, 1s);
}

TEST_F(SdlEventWaitTest, WithNothingToWakeItTheWaitLastsItsTime) {
    const auto start = Clock::now();
    SdlEventWait().Wait(0.1);
    EXPECT_GE(Clock::now() - start, 100ms);
}

}  // namespace
}  // namespace engine
