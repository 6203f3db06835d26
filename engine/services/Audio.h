#pragma once
// Sound effects and music. The game reaches the process-wide instance through Current(); until a
// platform installs one that plays (SDL's audio on the desktop, Web Audio in the browser), sounds
// are dropped, so headless runs, simulations and tests open no audio device.
#include <memory>

#include "engine/services/SoundClip.h"

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;

    // Plays `clip` once at `volume` (0 to 1), `rate` times as fast and as high. The clip must
    // outlive its playing: clips are kept for the process's life.
    virtual void Play(const SoundClip& clip, float volume, float rate) = 0;
    // Loops `clip` until StopMusic; a second call replaces the first.
    virtual void PlayMusic(const SoundClip& clip, float volume) = 0;
    virtual void StopMusic() = 0;
    // False for the default, which drops every sound: callers then need make none.
    virtual bool Audible() const { return true; }

    static std::shared_ptr<Audio> Current();
    // Throws std::invalid_argument for an empty pointer.
    static void SetCurrent(std::shared_ptr<Audio> audio);
};

}  // namespace engine
