/*
 * Plays clips by moving a fractional read position through their samples. Play and PlayMusic turn
 * a clip into a voice through Started; Mix then adds the voices into a block. A voice with a null
 * clip is a free slot.
 */
#include "engine/services/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::Voice AudioMixer::Started(const SoundClip& clip, float volume, float rate, bool loops) {
    // MixVoice reads a sample before it checks for the end, so an empty clip must not get through.
    const bool playable = !clip.samples.empty() && clip.sampleRate > 0 && sampleRate_ > 0 && std::isfinite(rate) &&
                          rate > 0 && std::isfinite(volume);
    if (!playable) return {};
    // A 22050 Hz clip at rate 2 on a 44100 Hz device steps 2 * 22050 / 44100 = 1 sample at a time.
    return {&clip, 0,       static_cast<double>(rate) * clip.sampleRate / sampleRate_, std::clamp(volume, 0.0f, 1.0f),
            loops, ++plays_};
}

void AudioMixer::Play(const SoundClip& clip, float volume, float rate) {
    const Voice voice = Started(clip, volume, rate, false);
    if (!voice.clip) return;
    const auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
    Voice& slot = free != voices_.end()
                      ? *free
                      : *std::min_element(voices_.begin(), voices_.end(),
                                          [](const Voice& a, const Voice& b) { return a.started < b.started; });
    slot = voice;
}

// An unplayable clip yields an empty voice, which stops the music already playing.
void AudioMixer::PlayMusic(const SoundClip& clip, float volume) { music_ = Started(clip, volume, 1, true); }

bool AudioMixer::MixVoice(Voice& voice, std::span<float> out) {
    const std::vector<float>& samples = voice.clip->samples;
    const double size = static_cast<double>(samples.size());
    for (float& sample : out) {
        const auto index = static_cast<std::size_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        // After its last sample a loop blends towards its first; a one-shot holds its last value.
        const std::size_t next = index + 1 < samples.size() ? index + 1 : (voice.loops ? 0 : index);
        sample += voice.volume * (samples[index] + (samples[next] - samples[index]) * fraction);
        voice.position += voice.step;
        if (voice.position >= size) {
            if (!voice.loops) return false;
            // The overshoot is kept: 10.5 in a clip of 10 samples goes on from 0.5. fmod also
            // covers a step longer than the clip.
            voice.position = std::fmod(voice.position, size);
        }
    }
    return true;
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : voices_)
        if (voice.clip && !MixVoice(voice, out)) voice = {};
    if (music_.clip) MixVoice(music_, out);
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

bool AudioMixer::Idle() const {
    return !music_.clip && std::none_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; });
}

}  // namespace engine
