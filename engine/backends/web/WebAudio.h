#pragma once
// Sound through the browser's Web Audio: a clip becomes an AudioBuffer the first time it plays,
// and each play a buffer source through its own gain. The audio context is made at the first
// sound (a browser lets a page sound only once the player has touched it, and the game's sounds
// follow touches) and suspended whenever nothing plays, so a still page keeps the browser's audio
// thread idle.
#include <unordered_map>

#include "engine/services/Audio.h"

namespace engine {

class WebAudio final : public Audio {
public:
    void Play(const SoundClip& clip, float volume, float rate) override;
    void PlayMusic(const SoundClip& clip, float volume) override;
    void StopMusic() override;

private:
    // The page's buffer for the clip, made at its first play.
    int BufferOf(const SoundClip& clip);

    std::unordered_map<const SoundClip*, int> buffers_;
};

}  // namespace engine
