#pragma once
// A mono sound: samples in [-1, 1] at a sample rate. The game's sounds are synthesised into clips
// (see Synth) and kept for the process's life, so that a device may play one from its own thread.
#include <vector>

namespace engine {

struct SoundClip {
    int sampleRate = 44100;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

}  // namespace engine
