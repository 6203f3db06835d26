#include "engine/backends/sdl/SdlAudio.h"

#include <span>
#include <string>

#include "engine/backends/sdl/SdlError.h"
#include "engine/storage/Log.h"

namespace engine {

std::shared_ptr<SdlAudio> SdlAudio::Open(double quietSeconds) {
    std::unique_ptr<SdlLibrary> library;
    try {
        library = std::make_unique<SdlLibrary>(SDL_INIT_AUDIO);
    } catch (const SdlError& error) {
        Log::Info(std::string("No sound: ") + error.what());
        return nullptr;
    }
    std::shared_ptr<SdlAudio> audio(new SdlAudio(std::move(library), quietSeconds));
    return audio->OpenDevice() ? audio : nullptr;
}

SdlAudio::SdlAudio(std::unique_ptr<SdlLibrary> library, double quietSeconds)
    : library_(std::move(library)), quietSeconds_(quietSeconds) {}

SdlAudio::~SdlAudio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

bool SdlAudio::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBlockSamples;
    wanted.callback = &SdlAudio::Fill;
    wanted.userdata = this;
    // SDL converts to what the device takes; it opens paused.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) Log::Info(std::string("No sound: no audio device (") + SDL_GetError() + ")");
    return device_ != 0;
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    audio.mixer_.Mix(std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
    // SDL calls back under the device's lock, which is recursive: pausing here is safe.
    if (audio.mixer_.Idle()) SDL_PauseAudioDevice(audio.device_, 1);
}

void SdlAudio::CloseWhenQuiet() {
    if (device_ == 0) return;
    if (!Paused()) {
        quietSince_.reset();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!quietSince_) quietSince_ = now;
    if (std::chrono::duration<double>(now - *quietSince_).count() < quietSeconds_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    quietSince_.reset();
}

template <typename Edit>
void SdlAudio::ChangeMixer(Edit edit) {
    if (device_ == 0 && !OpenDevice()) return;
    quietSince_.reset();
    SDL_LockAudioDevice(device_);
    edit(mixer_);
    const bool idle = mixer_.Idle();
    SDL_UnlockAudioDevice(device_);
    if (!idle) SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::Play(const SoundClip& clip, float volume, float rate) {
    ChangeMixer([&](AudioMixer& mixer) { mixer.Play(clip, volume, rate); });
}

void SdlAudio::PlayMusic(const SoundClip& clip, float volume) {
    ChangeMixer([&](AudioMixer& mixer) { mixer.PlayMusic(clip, volume); });
}

void SdlAudio::StopMusic() {
    ChangeMixer([](AudioMixer& mixer) { mixer.StopMusic(); });
}

}  // namespace engine
