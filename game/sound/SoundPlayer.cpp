#include "game/sound/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Audio.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {

bool Enabled(bool PlayerProgress::*setting) {
    const GameManager* manager = GameManager::instance();
    return manager && manager->Progress.*setting;
}

}  // namespace

void SoundPlayer::OnEnable() {
    EventBus::Subscribe(Message::OnGridUpdate, this, &SoundPlayer::OnTap);
    EventBus::Subscribe(Message::OnCombo, this, &SoundPlayer::OnMerge);
    EventBus::Subscribe(Message::OnStarsLanded, this, &SoundPlayer::OnStarsLanded);
    EventBus::Subscribe(Message::OnNewBiggestNumber, this, &SoundPlayer::OnNewBiggestNumber);
    EventBus::Subscribe(Message::OnTapRefused, this, &SoundPlayer::OnTapRefused);
    EventBus::Subscribe(Message::PostGameStateChange, this, &SoundPlayer::OnGameStateChange);
}

void SoundPlayer::OnDisable() {
    EventBus::Unsubscribe(Message::OnGridUpdate, this, &SoundPlayer::OnTap);
    EventBus::Unsubscribe(Message::OnCombo, this, &SoundPlayer::OnMerge);
    EventBus::Unsubscribe(Message::OnStarsLanded, this, &SoundPlayer::OnStarsLanded);
    EventBus::Unsubscribe(Message::OnNewBiggestNumber, this, &SoundPlayer::OnNewBiggestNumber);
    EventBus::Unsubscribe(Message::OnTapRefused, this, &SoundPlayer::OnTapRefused);
    EventBus::Unsubscribe(Message::PostGameStateChange, this, &SoundPlayer::OnGameStateChange);
    if (musicPlaying) engine::Audio::Current()->StopMusic();
    musicPlaying = false;
}

void SoundPlayer::Start() { UpdateMusic(); }

void SoundPlayer::UpdateMusic() {
    const bool wanted = Enabled(&PlayerProgress::musicOn);
    if (wanted == musicPlaying) return;
    engine::Audio& audio = *engine::Audio::Current();
    if (!audio.Audible()) return;
    if (wanted) audio.PlayMusic(SoundBank::Get(Sound::Music), kMusicVolume);
    else audio.StopMusic();
    musicPlaying = wanted;
}

float SoundPlayer::MergeRate(int step) {
    const int tones = std::clamp(step, 1, kHighestChainStep) - 1;
    return std::exp2(static_cast<float>(2 * tones) / 12.0f);
}

void SoundPlayer::OnTap(GridNode*, int) {
    chainStep = 0;
    PlayEffect(Sound::Tap);
}

void SoundPlayer::OnMerge(int, engine::Vector3) { PlayEffect(Sound::Merge, MergeRate(++chainStep)); }

void SoundPlayer::OnStarsLanded(int stars) {
    if (stars > 0) PlayEffect(Sound::StarLanding);
}

void SoundPlayer::OnNewBiggestNumber(int, bool newHighest) {
    PlayEffect(newHighest ? Sound::NewHighest : Sound::Elimination);
}

void SoundPlayer::OnTapRefused(rules::Refusal) { PlayEffect(Sound::Refused); }

void SoundPlayer::OnGameStateChange(GameState gameState, GameState) {
    if (gameState == GameState::GameOverLose) PlayEffect(Sound::Loss);
}

void SoundPlayer::PlayEffect(Sound sound, float rate) const {
    if (!Enabled(&PlayerProgress::sfxOn)) return;
    engine::Audio& audio = *engine::Audio::Current();
    if (audio.Audible()) audio.Play(SoundBank::Get(sound), kEffectVolume, rate);
}

}  // namespace game
