#pragma once
// Mixes the sounds playing into blocks of mono samples, for a device that asks for them from its
// own thread (its owner holds the device's lock around every call). A clip played at another rate
// is read with linear interpolation. Nothing here allocates: a fixed set of voices, the oldest
// giving way when all are taken, and one more for the music's loop.
#include <array>
#include <cstdint>
#include <span>

#include "engine/services/SoundClip.h"

namespace engine {

class AudioMixer {
public:
    static constexpr std::size_t kVoices = 16;

    explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

    void Play(const SoundClip& clip, float volume, float rate);
    void PlayMusic(const SoundClip& clip, float volume);
    void StopMusic() { music_ = {}; }
    // Overwrites `out` with the sum of the voices, limited to [-1, 1]; voices that end are freed.
    void Mix(std::span<float> out);
    // Nothing playing: the device may pause.
    bool Idle() const;

private:
    struct Voice {
        const SoundClip* clip = nullptr;
        double position = 0;  // in the clip's samples
        double step = 0;      // clip samples per output sample
        float volume = 0;
        bool loops = false;
        std::uint64_t started = 0;
    };

    Voice Started(const SoundClip& clip, float volume, float rate, bool loops);
    // Adds the voice into `out`; false once it has ended.
    static bool MixVoice(Voice& voice, std::span<float> out);

    int sampleRate_;
    std::array<Voice, kVoices> voices_{};
    Voice music_{};
    std::uint64_t plays_ = 0;
};

}  // namespace engine
