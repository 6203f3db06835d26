/*
 * Plays synthesized clips through SDL's disk driver and reads back the file it writes, so real
 * playback is tested without a sound card. The device opens in the background after Open, pauses
 * when nothing plays, and closes during Poll after enough quiet. Tests keep the audio object in an
 * inner block, because the file is judged only after its destructor has closed the device.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/services/Synth.h"
#include "engine/storage/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// SDL's disk driver writes what the device plays to a file, in real time.
class SdlAudioTest : public ::testing::Test {
protected:
    // The variables must be set before a test opens the audio, as SDL reads them when it picks and
    // opens a driver. The folder member already exists when this body runs.
    SdlAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", folder.File("played.raw").c_str(), 1);
    }
    // The environment belongs to the whole process, so it is cleared for the tests that follow.
    ~SdlAudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // The device's output once it is closed: whether any sample was other than silence.
    bool PlayedSound() const {
        const std::string written = folder.Read("played.raw");
        EXPECT_FALSE(written.empty()) << "the device wrote nothing at all";
        // Any byte other than zero counts as sound, which relies on a sample format whose silence
        // is all zero bytes.
        return std::any_of(written.begin(), written.end(), [](char byte) { return byte != 0; });
    }

    // Looks every 10 ms and returns as soon as the device pauses, so a generous limit costs time
    // only on failure. The check after the loop covers the last sleep.
    static bool PausesWithin(const SdlAudio& audio, std::chrono::milliseconds limit) {
        for (auto waited = 0ms; waited < limit; waited += 10ms) {
            if (audio.Paused()) return true;
            std::this_thread::sleep_for(10ms);
        }
        return audio.Paused();
    }

    testing_support::TempFolder folder;
};

// Lasts 50 ms, short enough to end well within the 2 s limits below.
SoundClip Beep() {
    SoundClip clip = Silence(0.05f);
    AddNote(clip, {.frequency = 440, .duration = 0.05f});
    return clip;
}

TEST_F(SdlAudioTest, APlayedClipReachesTheDeviceWhichPausesOnceItHasEnded) {
    const SoundClip beep = Beep();
    {
        const auto audio = SdlAudio::Open();
        ASSERT_TRUE(audio->WaitUntilOpen());
        EXPECT_TRUE(audio->Paused()) << "opened with nothing to play";
        audio->Play(beep, 1.0f, 1.0f);
        // Playing has to resume the device by the time Play returns, as nothing is waited for
        // here.
        EXPECT_FALSE(audio->Paused());
        EXPECT_TRUE(PausesWithin(*audio, 2000ms));
    }
    EXPECT_TRUE(PlayedSound());
}

TEST_F(SdlAudioTest, ADeviceWithNothingToPlayWritesSilenceAndStoppedMusicFallsSilent) {
    const SoundClip loop = Beep();
    {
        const auto audio = SdlAudio::Open();
        ASSERT_TRUE(audio->WaitUntilOpen());
        std::this_thread::sleep_for(100ms);
    }
    // The file must hold data, but only zeros: an open device with nothing to play still writes
    // silence.
    EXPECT_FALSE(PlayedSound());
    {
        const auto audio = SdlAudio::Open();
        ASSERT_TRUE(audio->WaitUntilOpen());
        audio->PlayMusic(loop, 1.0f);
        // Three times the length of the 50 ms clip, so a device still running afterwards must have
        // repeated it.
        std::this_thread::sleep_for(150ms);
        EXPECT_FALSE(audio->Paused()) << "the music loops";
        audio->StopMusic();
        EXPECT_TRUE(PausesWithin(*audio, 2000ms));
    }
    EXPECT_TRUE(PlayedSound());
}

TEST_F(SdlAudioTest, AQuietDeviceClosesAndTheNextSoundOpensItAgain) {
    const SoundClip beep = Beep();
    {
        // The device may close after 0.1 s of quiet.
        const auto audio = SdlAudio::Open(0.1);
        ASSERT_TRUE(audio->WaitUntilOpen());
        audio->Play(beep, 1.0f, 1.0f);
        audio->Poll();
        EXPECT_TRUE(audio->DeviceOpen()) << "playing";
        ASSERT_TRUE(PausesWithin(*audio, 2000ms));
        // The quiet has only begun, so this Poll must leave the device open; the one after 150 ms
        // is past the limit and closes it.
        audio->Poll();
        EXPECT_TRUE(audio->DeviceOpen()) << "only just quiet";
        std::this_thread::sleep_for(150ms);
        audio->Poll();
        EXPECT_FALSE(audio->DeviceOpen());
        // The disk driver starts its file afresh on opening: what follows is the second sound.
        audio->Play(beep, 1.0f, 1.0f);
        ASSERT_TRUE(audio->WaitUntilOpen());
        EXPECT_TRUE(audio->DeviceOpen());
        EXPECT_FALSE(audio->Paused()) << "the sound that waited plays";
        EXPECT_TRUE(PausesWithin(*audio, 2000ms));
    }
    EXPECT_TRUE(PlayedSound());
}

TEST_F(SdlAudioTest, WhatIsPlayedWhileTheDeviceOpensPlaysOnceItHas) {
    const SoundClip beep = Beep();
    {
        const auto audio = SdlAudio::Open();
        // Played without waiting for the device, so the clip has to be held until it opens.
        audio->Play(beep, 1.0f, 1.0f);
        // Polls as a running game would instead of blocking in WaitUntilOpen, for at most 200 x 10
        // ms = 2 s.
        for (int turn = 0; turn < 200 && !audio->DeviceOpen(); ++turn) {
            std::this_thread::sleep_for(10ms);
            audio->Poll();
        }
        ASSERT_TRUE(audio->DeviceOpen());
        EXPECT_TRUE(PausesWithin(*audio, 2000ms)) << "it played, and ended";
    }
    EXPECT_TRUE(PlayedSound());
}

TEST_F(SdlAudioTest, NoDeviceIsNoSoundAndNoError) {
    // Replaces the fixture's driver before Open, so that opening fails; the fixture's destructor
    // still clears the variable.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::LogCapture log;
    const auto audio = SdlAudio::Open();
    EXPECT_FALSE(audio->WaitUntilOpen());
    EXPECT_FALSE(audio->Audible());
    audio->Play(Beep(), 1.0f, 1.0f);
    EXPECT_FALSE(audio->DeviceOpen());
    // The Play after the failed opening must neither open a device nor log a second message.
    EXPECT_EQ(log.Count(LogLevel::Info), 1) << "no sound, noted once";
}

}  // namespace
}  // namespace engine
