#pragma once
// Plays the game's sounds on its events, as they are published (so within the frame):
//   an accepted tap (TapAccepted)                        tap
//   each merge (Combo)                                   merge, a whole tone higher at each step
//                                                            of the turn, up to an octave and more
//   the reward stars reaching the counter (StarsLanded)  star landing
//   a new highest number (NewBiggestNumber, true)        fanfare
//   the small tiles removed (NewBiggestNumber, false)    elimination
//   a tap the rules refuse (TapRefused)                  refusal
//   the loss (GameOverLose)                              loss
// Effects play only while the player's sfxOn is set, and the music loops only while musicOn is.
// With an Audio that plays nothing (headless), no sound is even synthesised.
#include "engine/math/Vector3.h"
#include "game/core/Events.h"
#include "game/core/GameState.h"
#include "game/core/SingletonBehaviour.h"
#include "game/play/TapRefusal.h"
#include "game/sound/SoundBank.h"

namespace game {

class GridNode;

class SoundPlayer : public SingletonBehaviour<SoundPlayer> {
public:
    static constexpr int kHighestChainStep = 8;  // the merge sound stops rising here
    static constexpr float kEffectVolume = 0.8f;
    static constexpr float kMusicVolume = 0.5f;

    // Starts or stops the music as the player's setting says now; a change of setting calls it.
    void UpdateMusic();
    // The merge sound's rate at a turn's `step`th merge (1 for the first).
    static float MergeRate(int step);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnTap(const event::TapAccepted& tap);
    void OnMerge(const event::Combo& combo);
    void OnStarsLanded(const event::StarsLanded& landed);
    void OnNewBiggestNumber(const event::NewBiggestNumber& biggest);
    void OnTapRefused(const event::TapRefused& refused);
    void OnGameStateChange(const event::GameStateChanged& change);
    void PlayEffect(Sound sound, float rate = 1.0f) const;

    int chainStep = 0;
    bool musicPlaying = false;
};

}  // namespace game
