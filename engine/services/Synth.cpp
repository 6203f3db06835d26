/*
 * Computes sounds sample by sample. Silence makes a zeroed clip, whose length then stays fixed,
 * and AddNote sums a note into it, so overlapping notes add up without a limit. Each sample is the
 * wave at the current phase times the envelope.
 */
#include "engine/services/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

constexpr float kSilenceAtEnd = 0.001f;  // the decay's level at the note's end: -60 dB

float Wave(Waveform wave, double phase, std::uint32_t& noise) {
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the peak, 1.
        case Waveform::Triangle: return static_cast<float>(4 * std::abs(phase - std::floor(phase + 0.5)) - 1);
        case Waveform::Noise:
            noise = noise * 1664525u + 1013904223u;  // the same noise every time: sounds are reproducible
            // The upper 24 bits, divided by 2^23 and less 1, lie in [-1, 1).
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0;
}

}  // namespace

SoundClip Silence(float seconds, int sampleRate) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    clip.samples.assign(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate)), 0.0f);
    return clip;
}

void AddNote(SoundClip& clip, const Note& note) {
    const double rate = clip.sampleRate;
    const auto first = static_cast<std::size_t>(std::max(0.0f, note.start) * rate);
    const auto length = static_cast<std::size_t>(std::max(0.0f, note.duration) * rate);
    const std::size_t end = std::min(clip.samples.size(), first + length);
    // At least 1, as is the decay, so neither is a zero divisor below.
    const double attack = std::max(1.0, note.attack * rate);
    const double decay = std::max(1.0, static_cast<double>(length) - attack);
    const double endFrequency = note.glideTo > 0 ? note.glideTo : note.frequency;
    // Over a decay of 1000 samples the factor is about 0.9931, and its 1000th power is 0.001.
    const double decayFactor = std::pow(kSilenceAtEnd, 1.0 / decay);  // per sample
    double phase = 0, decayed = 1;
    std::uint32_t noise = 12345;
    for (std::size_t i = first; i < end; ++i) {
        const double t = static_cast<double>(i - first);
        double envelope = decayed;
        if (t < attack) envelope = t / attack;
        else decayed *= decayFactor;
        clip.samples[i] += note.volume * static_cast<float>(envelope) * Wave(note.wave, phase, noise);
        const double frequency = note.frequency + (endFrequency - note.frequency) * t / static_cast<double>(length);
        // Phase is accumulated, not computed from t, so a gliding pitch makes no jump in the wave.
        phase += frequency / rate;
        phase -= std::floor(phase);
    }
}

}  // namespace engine
