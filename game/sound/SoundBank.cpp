/*
 * Builds each sound as a clip of samples from code and hands out the finished clips. Synthesise
 * picks the builder for a sound; each builder makes a silent clip of fixed length and writes its
 * notes into it with AddNote. Get calls Synthesise on the first request for a sound and keeps the
 * result in a static table, so later requests return the same clip. A builder's clip length and
 * its notes' start and duration must be changed together, as the notes are timed to end within the
 * clip.
 */
#include "game/sound/SoundBank.h"

#include <array>
#include <memory>

#include "engine/services/Synth.h"

namespace game {

namespace {

using engine::AddNote;
using engine::Note;
using engine::Silence;
using engine::SoundClip;
using engine::Waveform;

// Equal-tempered pitches, Hz.
constexpr float kC3 = 130.81f, kF3 = 174.61f, kG3 = 196.00f, kA3 = 220.00f, kB3 = 246.94f;
constexpr float kC4 = 261.63f, kD4 = 293.66f, kEb4 = 311.13f, kE4 = 329.63f, kG4 = 392.00f, kA4 = 440.00f;
constexpr float kB4 = 493.88f, kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kA5 = 880.00f;
constexpr float kC6 = 1046.50f, kG6 = 1567.98f, kC7 = 2093.00f;

SoundClip TapSound() {
    SoundClip clip = Silence(0.08f);
    // Fields left out of a note, here the wave and the start, keep Note's own defaults.
    AddNote(clip, {.frequency = kE5, .glideTo = kG5, .duration = 0.07f, .attack = 0.002f, .volume = 0.45f});
    // A faint note an octave above the main one, at 1318.5 Hz, sounds only for the first 0.03 s
    // and sharpens the start of the tap.
    AddNote(clip, {.frequency = 2 * kE5, .duration = 0.03f, .attack = 0.001f, .volume = 0.1f});
    return clip;
}

// Played higher at each step of a chain.
SoundClip MergeSound() {
    SoundClip clip = Silence(0.16f);
    AddNote(clip, {.wave = Waveform::Triangle, .frequency = kC5, .glideTo = kG5, .duration = 0.15f, .volume = 0.4f});
    AddNote(clip, {.frequency = kC6, .duration = 0.1f, .volume = 0.15f});
    return clip;
}

SoundClip StarLandingSound() {
    // The second note starts at 0.05 s, while the first still has 0.02 s to run, and ends at 0.14
    // s, exactly the clip's length.
    SoundClip clip = Silence(0.14f);
    AddNote(clip, {.frequency = kG6, .duration = 0.07f, .attack = 0.002f, .volume = 0.22f});
    AddNote(clip, {.frequency = kC7, .start = 0.05f, .duration = 0.09f, .attack = 0.002f, .volume = 0.2f});
    return clip;
}

SoundClip NewHighestSound() {
    // The last note starts at 3 * 0.07 = 0.21 s and lasts 0.29 s, which fills the 0.5 s exactly.
    // The earlier notes last 0.12 s, so each overlaps the next by 0.05 s.
    SoundClip clip = Silence(0.5f);
    const float notes[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i)
        AddNote(clip, {.wave = Waveform::Triangle,
                       .frequency = notes[i],
                       .start = 0.07f * static_cast<float>(i),
                       .duration = i == 3 ? 0.29f : 0.12f,
                       .volume = 0.35f});
    return clip;
}

SoundClip EliminationSound() {
    SoundClip clip = Silence(0.32f);
    // Slides down one octave, from 440 to 220 Hz, with a short wash of quiet noise under its first
    // part.
    AddNote(clip, {.frequency = kA4, .glideTo = kA3, .duration = 0.3f, .attack = 0.01f, .volume = 0.35f});
    AddNote(clip, {.wave = Waveform::Noise, .duration = 0.18f, .attack = 0.02f, .volume = 0.06f});
    return clip;
}

SoundClip RefusedSound() {
    SoundClip clip = Silence(0.12f);
    AddNote(clip, {.wave = Waveform::Triangle,
                   .frequency = kC3,
                   .glideTo = 110,
                   .duration = 0.11f,
                   .attack = 0.003f,
                   .volume = 0.5f});
    return clip;
}

SoundClip LossSound() {
    // Three falling notes start 0.18 s apart. The last begins at 0.36 s and holds for 0.54 s,
    // ending with the clip at 0.9 s.
    SoundClip clip = Silence(0.9f);
    const float notes[] = {kG4, kEb4, kC4};
    for (int i = 0; i < 3; ++i)
        AddNote(clip, {.wave = Waveform::Triangle,
                       .frequency = notes[i],
                       .start = 0.18f * static_cast<float>(i),
                       .duration = i == 2 ? 0.54f : 0.2f,
                       .attack = 0.01f,
                       .volume = 0.4f});
    return clip;
}

// Eight seconds of slow chords under a soft arpeggio; every note ends inside the loop, so its
// seam never clicks.
SoundClip MusicLoop() {
    constexpr float kChordSeconds = 2.0f, kStep = 0.5f;
    constexpr int kMusicSampleRate = 22050;  // soft, low notes: half the rate is plenty, and half the work
    SoundClip clip = Silence(4 * kChordSeconds, kMusicSampleRate);
    const std::array<std::array<float, 4>, 4> chords{
        {{kC3, kE4, kG4, kB4}, {kA3, kC4, kE4, kG4}, {kF3, kA3, kC4, kE4}, {kG3, kB3, kD4, kG4}}};
    const std::array<float, 4> arpeggio{kC5, kE5, kG5, kA5};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const float start = kChordSeconds * static_cast<float>(c);
        for (float frequency : chords[c])
            AddNote(
                clip,
                {.frequency = frequency, .start = start, .duration = kChordSeconds, .attack = 0.4f, .volume = 0.07f});
        // Each chord starts the arpeggio one note further on: the first plays C, E, G, A and the
        // second E, G, A, C. Halving the frequency drops it an octave, so kC5 sounds at about
        // 261.6 Hz. The last note starts at 6 + 1.5 = 7.5 s and ends at 8 s, right at the seam.
        for (int s = 0; s < 4; ++s)
            AddNote(clip, {.wave = Waveform::Triangle,
                           .frequency = arpeggio[(c + s) % arpeggio.size()] / 2,
                           .start = start + kStep * static_cast<float>(s),
                           .duration = kStep,
                           .attack = 0.02f,
                           .volume = 0.05f});
    }
    return clip;
}

}  // namespace

SoundClip SoundBank::Synthesise(Sound sound) {
    switch (sound) {
        case Sound::Tap: return TapSound();
        case Sound::Merge: return MergeSound();
        case Sound::StarLanding: return StarLandingSound();
        case Sound::NewHighest: return NewHighestSound();
        case Sound::Elimination: return EliminationSound();
        case Sound::Refused: return RefusedSound();
        case Sound::Loss: return LossSound();
        case Sound::Music: return MusicLoop();
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler that
    // checks enum switches can report a new Sound that has no builder.
    return {};
}

const SoundClip& SoundBank::Get(Sound sound) {
    // One slot per sound, sized from the last enumerator: Music is 7, so there are 8 slots. A
    // sound added after Music would index past the end unless this size changes too.
    static std::array<std::unique_ptr<const SoundClip>, static_cast<std::size_t>(Sound::Music) + 1> clips;
    auto& clip = clips[static_cast<std::size_t>(sound)];
    // The clip lives on the heap and its slot is not refilled, so a reference handed out earlier
    // stays valid.
    if (!clip) clip = std::make_unique<const SoundClip>(Synthesise(sound));
    return *clip;
}

}  // namespace game
