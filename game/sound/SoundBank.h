#pragma once
// The game's sounds, synthesised from code the first time each is asked for and kept for the
// process's life (a device may be playing one from its own thread).
#include "engine/services/SoundClip.h"

namespace game {

enum class Sound { Tap, Merge, StarLanding, NewHighest, Elimination, Refused, Loss, Music };

class SoundBank {
public:
    SoundBank() = delete;

    static const engine::SoundClip& Get(Sound sound);
    // The clip of `sound` as first synthesised, for the tests: the same every run.
    static engine::SoundClip Synthesise(Sound sound);
};

}  // namespace game
