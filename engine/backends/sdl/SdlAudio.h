#pragma once
// Sound through SDL's audio on the default output device: mono float samples, mixed by an
// AudioMixer in SDL's audio thread in blocks of kBlockSamples (about 12 ms, under one frame at
// 60 Hz, so a sound starts within a frame of its Play). The device is paused whenever nothing
// plays: the block in which the last sound ends pauses it, and the next Play starts it again, so
// a silent game asks nothing of the mixer.
#include <SDL.h>

#include <memory>

#include "engine/backends/sdl/SdlLibrary.h"
#include "engine/services/Audio.h"
#include "engine/services/AudioMixer.h"

namespace engine {

class SdlAudio final : public Audio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBlockSamples = 512;

    // Nothing, with a note in the log, when SDL finds no device: the game then stays silent.
    static std::shared_ptr<SdlAudio> Open();

    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(const SoundClip& clip, float volume, float rate) override;
    void PlayMusic(const SoundClip& clip, float volume) override;
    void StopMusic() override;

    bool Paused() const { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED; }

private:
    explicit SdlAudio(std::unique_ptr<SdlLibrary> library);
    static void Fill(void* self, Uint8* stream, int bytes);
    // Runs `change` on the mixer under the device's lock, then lets the device play.
    template <typename Edit>
    void ChangeMixer(Edit edit);

    std::unique_ptr<SdlLibrary> library_;
    SDL_AudioDeviceID device_ = 0;
    AudioMixer mixer_{kSampleRate};
};

}  // namespace engine
