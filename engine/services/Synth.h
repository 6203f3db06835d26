#pragma once
// Sounds made from code: notes of a simple waveform under an attack-and-decay envelope, with an
// optional glide of pitch, added into a clip. Every sound of the game is built from these, so no
// recording ships with it.
#include "engine/services/SoundClip.h"

namespace engine {

enum class Waveform { Sine, Triangle, Noise };

struct Note {
    Waveform wave = Waveform::Sine;
    float frequency = 440;  // Hz at the start
    float glideTo = 0;      // Hz at the end; 0 keeps the pitch
    float start = 0;        // seconds into the clip
    float duration = 0.1f;  // seconds, attack and decay included
    float attack = 0.005f;  // seconds to full volume
    float volume = 0.5f;    // peak, 0 to 1
};

// A silent clip of `seconds`, to add notes into.
SoundClip Silence(float seconds, int sampleRate = 44100);
// Adds the note, cut at the clip's end; the decay is exponential, to silence at the note's end.
void AddNote(SoundClip& clip, const Note& note);

}  // namespace engine
