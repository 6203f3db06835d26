// What the player hears: the real game's sounds through SDL's audio, written to a file by SDL's
// disk driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/backends/sdl/SdlAudio.h"
#include "game/flow/GameManager.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

using namespace testing_support;

namespace {

class HearingTest : public ::testing::Test {
protected:
    HearingTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.File("heard.raw").c_str(), 1);
    }
    ~HearingTest() override {
        engine::Audio::SetCurrent(previous);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Taps a 1 that merges nothing, with effects on or off, and returns whether the device wrote
    // anything but silence.
    bool TapIsHeard(bool sfxOn) {
        {
            std::shared_ptr<engine::SdlAudio> audio = engine::SdlAudio::Open();
            if (!audio->WaitUntilOpen()) ADD_FAILURE() << "the disk driver opened no device";
            engine::Audio::SetCurrent(audio);
            // The music off from the start: the effects alone are heard.
            GameFixture game({.saved = SavedLevel{Staircase()}, .musicOn = false});
            game::GameManager::instance()->Progress.sfxOn = sfxOn;
            game.Tap(0, 0);
            game.Settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(250));  // the device plays in real time
            engine::Audio::SetCurrent(previous);
        }
        const std::string written = output.Read("heard.raw");
        EXPECT_FALSE(written.empty());
        return std::any_of(written.begin(), written.end(), [](char byte) { return byte != 0; });
    }

    TempFolder output;
    std::shared_ptr<engine::Audio> previous = engine::Audio::Current();
};

TEST_F(HearingTest, ATapIsHeardAndWithEffectsOffTheDeviceWritesSilence) {
    EXPECT_TRUE(TapIsHeard(true));
    EXPECT_FALSE(TapIsHeard(false));
}

}  // namespace
