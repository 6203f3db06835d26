/*
 * Checks which sounds the game asks for, in what order and at what rate, without playing any.
 * HeardAudio takes the place of the current audio and translates each clip back into the bank's
 * Sound. The fixture installs it before a test builds its GameFixture, so the scene's first
 * request for music is recorded too. Other tests call MergeRate and the sound bank directly, with
 * no scene.
 */
#include "game/sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Audio.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/sound/SoundBank.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;
using game::Sound;
using game::SoundBank;

namespace {

struct Heard {
    Sound sound;
    float rate;
};

// What the game asks the audio to play, by the bank's sound.
class HeardAudio final : public engine::Audio {
public:
    std::vector<Heard> effects;
    // Empty while no music plays, so a stop can be told from a change of track.
    std::optional<Sound> music;

    // The volume is dropped; the tests compare the sound and its rate.
    void Play(const engine::SoundClip& clip, float, float rate) override { effects.push_back({Of(clip), rate}); }
    void PlayMusic(const engine::SoundClip& clip, float) override { music = Of(clip); }
    void StopMusic() override { music.reset(); }

    std::vector<Sound> Sounds() const {
        std::vector<Sound> sounds;
        for (const Heard& heard : effects) sounds.push_back(heard.sound);
        return sounds;
    }

private:
    static Sound Of(const engine::SoundClip& clip) {
        // Clips are told apart by address, so the game must pass on the bank's own object: a copy
        // with equal samples is reported as foreign. A new Sound has to be added to this list
        // before it can be recognised.
        for (Sound sound : {Sound::Tap, Sound::Merge, Sound::StarLanding, Sound::NewHighest, Sound::Elimination,
                            Sound::Refused, Sound::Loss, Sound::Music})
            if (&SoundBank::Get(sound) == &clip) return sound;
        ADD_FAILURE() << "a clip that is not the bank's";
        // A value has to be returned, but the test has already been marked as failed.
        return Sound::Tap;
    }
};

class SoundPlayerTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so previous already holds the audio that was
    // current and the destructor can put it back.
    SoundPlayerTest() { engine::Audio::SetCurrent(audio); }
    ~SoundPlayerTest() override { engine::Audio::SetCurrent(previous); }

    // Needs a live GameManager, so a test may call it only after building its GameFixture.
    static game::PlayerProgress& Progress() { return game::GameManager::instance()->Progress; }

    std::shared_ptr<engine::Audio> previous = engine::Audio::Current();
    std::shared_ptr<HeardAudio> audio = std::make_shared<HeardAudio>();
};

TEST_F(SoundPlayerTest, AChainSoundsTheTapThenEachMergeHigherThenTheStarsLanding) {
    GameFixture game({.saved = SavedLevel{TwoStepChain()}});
    game.Tap(1, 0);
    game.Settle();
    const std::vector<Sound> sounds = audio->Sounds();
    // Protects the fixed indexes below; a chain of two merges gives at least a tap, two merges and
    // one landing.
    ASSERT_GE(sounds.size(), 4u);
    EXPECT_EQ(sounds[0], Sound::Tap);
    EXPECT_EQ(sounds[1], Sound::Merge);
    EXPECT_EQ(sounds[2], Sound::Merge);
    EXPECT_FLOAT_EQ(audio->effects[1].rate, 1.0f);
    EXPECT_GT(audio->effects[2].rate, audio->effects[1].rate);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::StarLanding), 1) << "the chain's stars land together";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::Tap), 1);

    // The next tap's chain starts low again.
    audio->effects.clear();
    game.Tap(1, 0);
    game.Settle();
    for (std::size_t i = 0; i < audio->effects.size(); ++i)
        if (audio->effects[i].sound == Sound::Merge) {
            // Only the first merge is compared, since later ones in the same chain are meant to be
            // higher.
            EXPECT_FLOAT_EQ(audio->effects[i].rate, 1.0f);
            break;
        }
}

TEST_F(SoundPlayerTest, TheMergeSoundRisesAWholeToneAStepUpToItsHighest) {
    EXPECT_FLOAT_EQ(game::SoundPlayer::MergeRate(0), 1.0f);
    EXPECT_FLOAT_EQ(game::SoundPlayer::MergeRate(1), 1.0f);
    // A whole tone multiplies the rate by 2^(1/6), and step 1 is the base: step 7 gives 2^(6/6) =
    // 2. Step 0 is held at the base rate.
    EXPECT_NEAR(game::SoundPlayer::MergeRate(7), 2.0f, 1e-5) << "six whole tones: an octave";
    EXPECT_EQ(game::SoundPlayer::MergeRate(game::SoundPlayer::kHighestChainStep),
              game::SoundPlayer::MergeRate(game::SoundPlayer::kHighestChainStep + 50));
}

TEST_F(SoundPlayerTest, ARefusedTapAndTheLossHaveTheirSounds) {
    GameFixture game({.saved = SavedLevel{.board = CornerMerge(), .taps = 1}});
    // The 4s are the highest number: refused.
    game.Tap(1, 1);
    game.Settle();
    EXPECT_EQ(audio->Sounds(), std::vector<Sound>{Sound::Refused});
    // The last tap merges nothing: the game is lost.
    game.Tap(4, 6);
    game.Settle();
    const std::vector<Sound> sounds = audio->Sounds();
    ASSERT_EQ(sounds.size(), 3u);  // the tap and the loss it brings sound in the same frame
    // The tap and the loss may come in either order, so they are counted from the second entry on,
    // after the refusal.
    EXPECT_EQ(std::count(sounds.begin() + 1, sounds.end(), Sound::Tap), 1);
    EXPECT_EQ(std::count(sounds.begin() + 1, sounds.end(), Sound::Loss), 1);
}

TEST_F(SoundPlayerTest, WithEffectsOffNothingPlaysAndTheMusicFollowsItsOwnSetting) {
    GameFixture game({.saved = SavedLevel{TwoStepChain()}});
    EXPECT_EQ(audio->music, Sound::Music) << "a new record has the music on";
    Progress().sfxOn = false;
    game.Tap(1, 0);
    game.Settle();
    EXPECT_TRUE(audio->effects.empty());

    Progress().musicOn = false;
    // Writing the field tells nobody, so the player has to be asked to read the setting again.
    // Effects need no such call: the tap above is already silent.
    game::SoundPlayer::instance()->UpdateMusic();
    EXPECT_EQ(audio->music, std::nullopt);
    Progress().musicOn = true;
    game::SoundPlayer::instance()->UpdateMusic();
    EXPECT_EQ(audio->music, Sound::Music);
}

TEST_F(SoundPlayerTest, TheMusicSwitchStopsAndStartsTheMusicAtOnce) {
    GameFixture game({.saved = SavedLevel{TwoStepChain()}});
    game::GameSettings& settings = *game::GameSettings::instance();
    // Unlike a direct write to the progress record, the switch brings the player up to date
    // itself, so no UpdateMusic follows.
    settings.Toggle(game::GameSettings::Switch::Music);
    EXPECT_EQ(audio->music, std::nullopt);
    settings.Toggle(game::GameSettings::Switch::Music);
    EXPECT_EQ(audio->music, Sound::Music);
}

TEST_F(SoundPlayerTest, TheSoundsAreMadeTheSameEveryTimeAndStayWithinFullScale) {
    for (Sound sound : {Sound::Tap, Sound::Merge, Sound::StarLanding, Sound::NewHighest, Sound::Elimination,
                        Sound::Refused, Sound::Loss, Sound::Music}) {
        const engine::SoundClip clip = SoundBank::Synthesise(sound);
        // Samples are compared exactly, so synthesis may not depend on unseeded randomness or on
        // earlier calls.
        EXPECT_EQ(clip.samples, SoundBank::Get(sound).samples);
        ASSERT_FALSE(clip.samples.empty());
        float peak = 0;
        for (float sample : clip.samples) peak = std::max(peak, std::abs(sample));
        // The lower bound catches a clip that is practically silent, the upper one a clip that
        // would be clipped on output.
        EXPECT_GT(peak, 0.05f) << static_cast<int>(sound);
        EXPECT_LE(peak, 1.0f) << static_cast<int>(sound);
    }
}

}  // namespace
