/*
 * Plays short clips with known samples and compares the mixer's output sample by sample, then
 * checks synthesised notes by their peaks. Mix moves every playing voice forward, so a second call
 * to Mixed carries on where the first one stopped.
 */
#include "engine/services/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/services/Synth.h"

using namespace engine;

namespace {

// Sample i holds 0.1 * i, so an output value at full volume tells the position it was read from:
// 0.15 means halfway between samples 1 and 2.
SoundClip Ramp(int length, int sampleRate = 100) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    for (int i = 0; i < length; ++i) clip.samples.push_back(0.1f * static_cast<float>(i));
    return clip;
}

std::vector<float> Mixed(AudioMixer& mixer, std::size_t count) {
    std::vector<float> out(count, 7.0f);  // whatever the buffer held is overwritten
    mixer.Mix(out);
    return out;
}

TEST(AudioMixerTest, AClipPlaysOnceAtItsVolumeAndLeavesTheMixerIdle) {
    AudioMixer mixer(100);
    const SoundClip clip = Ramp(4);
    EXPECT_TRUE(mixer.Idle());
    mixer.Play(clip, 0.5f, 1.0f);
    EXPECT_FALSE(mixer.Idle());
    const std::vector<float> out = Mixed(mixer, 6);
    // The samples 0, 0.1, 0.2 and 0.3 at half volume, then silence once the clip has run out.
    const std::vector<float> expected{0.0f, 0.05f, 0.1f, 0.15f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    EXPECT_TRUE(mixer.Idle());
}

TEST(AudioMixerTest, RateAndSampleRateSetTheStepWithInterpolationBetweenSamples) {
    struct Case {
        const char* what;
        int clipRate, mixerRate;
        float rate;
        std::vector<float> expected;
    };
    // The step through the clip is rate * clipRate / mixerRate: 2 in the first case and 0.5 in the
    // other two. At step 2 the third read falls on position 4, past the last sample, and gives
    // silence.
    const Case cases[] = {
        {"twice as fast skips every other sample", 100, 100, 2.0f, {0.0f, 0.2f, 0.0f}},
        {"half as fast interpolates", 100, 100, 0.5f, {0.0f, 0.05f, 0.1f, 0.15f, 0.2f}},
        {"a clip at half the device's rate is stretched", 50, 100, 1.0f, {0.0f, 0.05f, 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioMixer mixer(c.mixerRate);
        const SoundClip clip = Ramp(4, c.clipRate);
        mixer.Play(clip, 1.0f, c.rate);
        const std::vector<float> out = Mixed(mixer, c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-6) << i;
    }
}

TEST(AudioMixerTest, VoicesAddUpAndTheSumIsLimitedToTheFullScale) {
    AudioMixer mixer(100);
    SoundClip loud;
    loud.sampleRate = 100;
    loud.samples = {0.6f, -0.6f, 0.2f};
    mixer.Play(loud, 1.0f, 1.0f);
    mixer.Play(loud, 1.0f, 1.0f);
    const std::vector<float> out = Mixed(mixer, 3);
    // The sums are 1.2, -1.2 and 0.4; only the first two are cut.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -1.0f);
    EXPECT_FLOAT_EQ(out[2], 0.4f);
}

TEST(AudioMixerTest, WhenEveryVoiceIsTakenTheOldestGivesWay) {
    AudioMixer mixer(100);
    SoundClip first, others;
    first.samples.assign(10, 0.01f);
    others.samples.assign(10, 0.001f);
    first.sampleRate = others.sampleRate = 100;
    mixer.Play(first, 1.0f, 1.0f);
    // Together with the first clip this asks for one voice more than there is. Had the newest
    // request been refused instead, the sum would be 0.009 higher, far outside the tolerance.
    for (std::size_t i = 0; i < AudioMixer::kVoices; ++i) mixer.Play(others, 1.0f, 1.0f);
    EXPECT_NEAR(Mixed(mixer, 1)[0], 0.001f * AudioMixer::kVoices, 1e-6);
}

TEST(AudioMixerTest, MusicLoopsUntilStoppedAndASecondLoopReplacesTheFirst) {
    AudioMixer mixer(100);
    const SoundClip loop = Ramp(3), other = Ramp(2);
    mixer.PlayMusic(loop, 1.0f);
    const std::vector<float> out = Mixed(mixer, 7);
    const std::vector<float> expected{0.0f, 0.1f, 0.2f, 0.0f, 0.1f, 0.2f, 0.0f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    mixer.PlayMusic(other, 1.0f);
    // The second loop gives 0, 0.1, 0, 0.1. Were the first still playing, it would add another 0.1
    // here.
    EXPECT_NEAR(Mixed(mixer, 4)[3], 0.1f, 1e-6);
    mixer.StopMusic();
    EXPECT_TRUE(mixer.Idle());
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

TEST(AudioMixerTest, AnUnplayableRequestPlaysNothing) {
    const SoundClip clip = Ramp(4), empty;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float rates[] = {0.0f, -1.0f, nan, std::numeric_limits<float>::infinity()};
    // A fresh mixer for each rate, so Idle speaks for these three requests alone: a bad rate, an
    // empty clip and a volume that is not a number.
    for (float rate : rates) {
        AudioMixer mixer(100);
        mixer.Play(clip, 1.0f, rate);
        mixer.Play(empty, 1.0f, 1.0f);
        mixer.Play(clip, nan, 1.0f);
        EXPECT_TRUE(mixer.Idle()) << rate;
    }
}

TEST(SynthTest, ANoteSoundsOnlyInItsSpanRisesThenDiesAwayAndIsCutAtTheClipsEnd) {
    // At 1000 samples a second an index equals a time in milliseconds: the first note covers 100
    // to 200, and the second would run from 250 to 1250.
    SoundClip clip = Silence(0.3f, 1000);
    AddNote(clip, {.frequency = 50, .start = 0.1f, .duration = 0.1f, .attack = 0.01f, .volume = 0.5f});
    AddNote(clip, {.wave = Waveform::Triangle, .frequency = 50, .start = 0.25f, .duration = 1.0f, .volume = 0.5f});
    ASSERT_EQ(clip.samples.size(), 300u);
    const auto peak = [&clip](int from, int to) {
        float top = 0;
        for (int i = from; i < to; ++i) top = std::max(top, std::abs(clip.samples[i]));
        return top;
    };
    EXPECT_EQ(peak(0, 100), 0.0f);
    // The attack takes 10 samples and one period at 50 Hz takes 20, so this window holds a whole
    // period after the attack.
    EXPECT_GT(peak(100, 130), 0.3f);
    EXPECT_LE(peak(100, 200), 0.5f);
    EXPECT_LT(peak(190, 200), 0.01f);  // died away by its end
    EXPECT_EQ(peak(200, 250), 0.0f);
    EXPECT_GT(peak(250, 300), 0.3f);  // the long note, cut at the clip's end
}

}  // namespace
