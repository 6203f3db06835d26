#pragma once
// Sound through SDL's audio on the default output device: mono float samples, mixed by an
// AudioMixer in SDL's audio thread in blocks of kBlockSamples (about 12 ms, under one frame at
// 60 Hz, so a sound starts within a frame of its Play). The device is paused whenever nothing
// plays: the block in which the last sound ends pauses it, and the next Play starts it again.
// A paused device still wakes SDL's audio thread at every block to feed it silence, so after
// some seconds of silence (kQuietSeconds unless told) CloseWhenQuiet closes it, and the next Play
// opens it again.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>

#include "engine/backends/sdl/SdlLibrary.h"
#include "engine/services/Audio.h"
#include "engine/services/AudioMixer.h"

namespace engine {

class SdlAudio final : public Audio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBlockSamples = 512;
    static constexpr double kQuietSeconds = 3.0;

    // Nothing, with a note in the log, when SDL finds no device: the game then stays silent.
    static std::shared_ptr<SdlAudio> Open(double quietSeconds = kQuietSeconds);

    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(const SoundClip& clip, float volume, float rate) override;
    void PlayMusic(const SoundClip& clip, float volume) override;
    void StopMusic() override;

    // From the thread that plays: closes the device once it has been paused for the quiet time.
    void CloseWhenQuiet();
    // Paused, or closed: nothing is being mixed.
    bool Paused() const { return device_ == 0 || SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED; }
    bool DeviceOpen() const { return device_ != 0; }

private:
    SdlAudio(std::unique_ptr<SdlLibrary> library, double quietSeconds);
    // Opens the default device, paused; false (and a note in the log) when there is none.
    bool OpenDevice();
    static void Fill(void* self, Uint8* stream, int bytes);
    // Runs `edit` on the mixer under the device's lock, then lets the device play.
    template <typename Edit>
    void ChangeMixer(Edit edit);

    std::unique_ptr<SdlLibrary> library_;
    double quietSeconds_;
    SDL_AudioDeviceID device_ = 0;
    AudioMixer mixer_{kSampleRate};
    std::optional<std::chrono::steady_clock::time_point> quietSince_;
};

}  // namespace engine
