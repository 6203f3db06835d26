/*
 * Turns game events into sound effects and keeps the music in step with the player's setting. The
 * handlers subscribed in OnEnable choose a sound and pass it to PlayEffect, which checks the
 * setting and the audio device before fetching the clip. chainStep links OnTap and OnMerge: a tap
 * resets it and each merge raises it, and so the pitch.
 */
#include "game/sound/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Audio.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {

// Takes the setting as a member pointer, so music and effects share one test. With no GameManager,
// both count as off.
bool Enabled(bool PlayerProgress::*setting) {
    const GameManager* manager = GameManager::instance();
    return manager && manager->Progress.*setting;
}

}  // namespace

void SoundPlayer::OnEnable() {
    EventBus::Subscribe<&SoundPlayer::OnTap>(this);
    EventBus::Subscribe<&SoundPlayer::OnMerge>(this);
    EventBus::Subscribe<&SoundPlayer::OnStarsLanded>(this);
    EventBus::Subscribe<&SoundPlayer::OnNewBiggestNumber>(this);
    EventBus::Subscribe<&SoundPlayer::OnTapRefused>(this);
    EventBus::Subscribe<&SoundPlayer::OnGameStateChange>(this);
}

void SoundPlayer::OnDisable() {
    EventBus::Unsubscribe<&SoundPlayer::OnTap>(this);
    EventBus::Unsubscribe<&SoundPlayer::OnMerge>(this);
    EventBus::Unsubscribe<&SoundPlayer::OnStarsLanded>(this);
    EventBus::Unsubscribe<&SoundPlayer::OnNewBiggestNumber>(this);
    EventBus::Unsubscribe<&SoundPlayer::OnTapRefused>(this);
    EventBus::Unsubscribe<&SoundPlayer::OnGameStateChange>(this);
    if (musicPlaying) engine::Audio::Current()->StopMusic();
    musicPlaying = false;
}

void SoundPlayer::Start() { UpdateMusic(); }

void SoundPlayer::UpdateMusic() {
    const bool wanted = Enabled(&PlayerProgress::musicOn);
    if (wanted == musicPlaying) return;
    engine::Audio& audio = *engine::Audio::Current();
    // Leaves musicPlaying unchanged, so a later call tries again.
    if (!audio.Audible()) return;
    if (wanted) audio.PlayMusic(SoundBank::Get(Sound::Music), kMusicVolume);
    else audio.StopMusic();
    musicPlaying = wanted;
}

// Each step adds two semitones: step 1 gives rate 1, step 2 about 1.12, step 7 exactly 2 and step
// 8 about 2.24. Steps outside 1 to kHighestChainStep are clamped.
float SoundPlayer::MergeRate(int step) {
    const int tones = std::clamp(step, 1, kHighestChainStep) - 1;
    return std::exp2(static_cast<float>(2 * tones) / 12.0f);
}

void SoundPlayer::OnTap(const event::TapAccepted&) {
    chainStep = 0;
    PlayEffect(Sound::Tap);
}

// Counts up before use, so the first merge after a tap is step 1.
void SoundPlayer::OnMerge(const event::Combo&) { PlayEffect(Sound::Merge, MergeRate(++chainStep)); }

void SoundPlayer::OnStarsLanded(const event::StarsLanded& landed) {
    if (landed.stars > 0) PlayEffect(Sound::StarLanding);
}

// SpawnManager::EliminateMinimum publishes this event with false, which selects the elimination
// sound.
void SoundPlayer::OnNewBiggestNumber(const event::NewBiggestNumber& biggest) {
    PlayEffect(biggest.newHighest ? Sound::NewHighest : Sound::Elimination);
}

void SoundPlayer::OnTapRefused(const event::TapRefused&) { PlayEffect(Sound::Refused); }

void SoundPlayer::OnGameStateChange(const event::GameStateChanged& change) {
    if (change.state == GameState::GameOverLose) PlayEffect(Sound::Loss);
}

void SoundPlayer::PlayEffect(Sound sound, float rate) const {
    if (!Enabled(&PlayerProgress::sfxOn)) return;
    engine::Audio& audio = *engine::Audio::Current();
    if (audio.Audible()) audio.Play(SoundBank::Get(sound), kEffectVolume, rate);
}

}  // namespace game
