#pragma once
// Sound through SDL's audio on the default output device: mono float samples, mixed by an
// AudioMixer in SDL's audio thread in blocks of kBlockSamples (about 12 ms, under one frame at
// 60 Hz, so a sound starts within a frame of its Play).
// - SDL may spend tens of milliseconds starting its audio (finding a sound server, listing the
//   devices), so the device opens on a thread of its own, off the game's path; sounds played
//   meanwhile wait in the mixer.
// - The device is paused whenever nothing plays: the block in which the last sound ends pauses
//   it, and the next Play starts it again.
// - Even paused, SDL's audio keeps threads awake (one feeds the device silence at every block,
//   one looks for new devices), so once nothing has played for some seconds (kQuietSeconds unless
//   told) Poll stops it all; the next Play opens it again.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/Audio.h"
#include "engine/services/AudioMixer.h"

namespace engine {

class SdlAudio final : public Audio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBlockSamples = 512;
    static constexpr double kQuietSeconds = 10.0;

    static std::shared_ptr<SdlAudio> Open(double quietSeconds = kQuietSeconds);

    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(const SoundClip& clip, float volume, float rate) override;
    void PlayMusic(const SoundClip& clip, float volume) override;
    void StopMusic() override;
    // False once the machine is known to have no device.
    bool Audible() const override { return !noDevice_; }

    // From the thread that plays, at every turn of its loop: takes the device once it has opened
    // (a machine without one is noted in the log), and stops the audio once quiet long enough.
    void Poll();
    // Waits for an opening under way; false when the machine has no device.
    bool WaitUntilOpen();
    // Paused, or closed: nothing is being mixed.
    bool Paused() const { return device_ == 0 || SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED; }
    bool DeviceOpen() const { return device_ != 0; }

private:
    struct Opened {
        SDL_AudioDeviceID device = 0;
        std::string problem;  // when there is none
    };

    explicit SdlAudio(double quietSeconds) : quietSeconds_(quietSeconds) {}
    void StartOpening();
    // On an SDL thread: SDL frees what it keeps per thread (its error text) only for its own.
    static int OpenOnThread(void* self);
    // Takes the opening's device once it is there; `wait` blocks for it.
    void Adopt(bool wait);
    void Close();
    static void Fill(void* self, Uint8* stream, int bytes);
    // Runs `edit` on the mixer (under the device's lock while one is open), then lets it play.
    template <typename Edit>
    void ChangeMixer(Edit edit);

    double quietSeconds_;
    SDL_Thread* opening_ = nullptr;
    SDL_atomic_t opened_{};  // set by the opening thread once `result_` holds its result
    Opened result_;
    bool noDevice_ = false;
    SDL_AudioDeviceID device_ = 0;
    AudioMixer mixer_{kSampleRate};
    std::optional<std::chrono::steady_clock::time_point> quietSince_;
};

}  // namespace engine
