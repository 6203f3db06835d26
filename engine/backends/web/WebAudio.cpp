/*
 * Plays clips through one audio context kept on Module, with the C++ side holding only a map from
 * clip to buffer number. Play and PlayMusic get the number from BufferOf, which uploads the
 * samples on first use, and PlayBuffer starts a new source for it. The page's playing count
 * decides when the context is suspended.
 */
#include "engine/backends/web/WebAudio.h"

#include <emscripten.h>

namespace engine {

namespace {

// (No arrow functions in EM_JS: this toolchain and clang-format both split "=>".)
EM_JS(void, MakeBuffer, (int id, const float* samples, int length, int sampleRate), {
    if (!Module["chainupAudio"]) Module["chainupAudio"] = {context : new AudioContext(), buffers : [], playing : 0};
    const audio = Module["chainupAudio"];
    const buffer = audio.context.createBuffer(1, length, sampleRate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + length), 0);
    audio.buffers[id] = buffer;
});

// A resume after a suspend still on its way wins: the context's requests are taken in order.
EM_JS(void, PlayBuffer, (int id, double volume, double rate, int loops), {
    const audio = Module["chainupAudio"];
    if (!audio || !audio.buffers[id]) return;
    audio.context.resume();
    const source = audio.context.createBufferSource();
    source.buffer = audio.buffers[id];
    source.playbackRate.value = rate;
    source.loop = loops != 0;
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(audio.context.destination);
    audio.playing += 1;
    source.onended = function() {
        // Stopped sources end here too, so StopLoop leaves the count alone.
        audio.playing -= 1;
        if (audio.playing == 0) audio.context.suspend();
    };
    if (loops) {
        // The new source is already counted, so the old one's end cannot bring the count to 0 and
        // suspend the context.
        if (audio.music) audio.music.stop();
        audio.music = source;
    }
    source.start();
});

EM_JS(void, StopLoop, (), {
    const audio = Module["chainupAudio"];
    if (!audio || !audio.music) return;
    audio.music.stop();
    audio.music = null;
});

}  // namespace

int WebAudio::BufferOf(const SoundClip& clip) {
    // The key is the clip's address, so a clip must stay in place with its samples unchanged once
    // played.
    if (const auto found = buffers_.find(&clip); found != buffers_.end()) return found->second;
    const int id = static_cast<int>(buffers_.size());
    MakeBuffer(id, clip.samples.data(), static_cast<int>(clip.samples.size()), clip.sampleRate);
    buffers_.emplace(&clip, id);
    return id;
}

void WebAudio::Play(const SoundClip& clip, float volume, float rate) {
    // Written as a negation so that a NaN rate is refused as well as zero and negative ones.
    if (clip.samples.empty() || !(rate > 0)) return;
    PlayBuffer(BufferOf(clip), volume, rate, 0);
}

void WebAudio::PlayMusic(const SoundClip& clip, float volume) {
    if (clip.samples.empty()) return;
    PlayBuffer(BufferOf(clip), volume, 1, 1);
}

void WebAudio::StopMusic() { StopLoop(); }

}  // namespace engine
