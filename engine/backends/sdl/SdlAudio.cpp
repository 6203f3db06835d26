#include "engine/backends/sdl/SdlAudio.h"

#include <span>

#include "engine/storage/Log.h"

namespace engine {

std::shared_ptr<SdlAudio> SdlAudio::Open(double quietSeconds) {
    std::shared_ptr<SdlAudio> audio(new SdlAudio(quietSeconds));
    audio->firstOpening_ = SDL_CreateThread(&SdlAudio::FirstOpening, "chainup audio", audio.get());
    if (!audio->firstOpening_) FirstOpening(audio.get());  // no thread to spare: here, then
    return audio;
}

int SdlAudio::FirstOpening(void* self) {
    auto& audio = *static_cast<SdlAudio*>(self);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) audio.opened_ = {false, 0, SDL_GetError()};
    else audio.opened_ = audio.OpenDevice();
    SDL_AtomicSet(&audio.firstOpened_, 1);
    return 0;
}

SdlAudio::~SdlAudio() {
    Adopt(true);
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Opened SdlAudio::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBlockSamples;
    wanted.callback = &SdlAudio::Fill;
    wanted.userdata = this;
    // SDL converts to what the device takes; it opens paused, so the mixer is not read until
    // the thread that plays lets it.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return {true, device, device == 0 ? SDL_GetError() : ""};
}

void SdlAudio::Adopt(bool wait) {
    if (adopted_ || (!wait && SDL_AtomicGet(&firstOpened_) == 0)) return;
    if (firstOpening_) SDL_WaitThread(firstOpening_, nullptr);
    firstOpening_ = nullptr;
    adopted_ = true;
    started_ = opened_.started;
    device_ = opened_.device;
    noDevice_ = device_ == 0;
    if (noDevice_) Log::Info("No sound: no audio device (" + opened_.problem + ")");
    else if (!mixer_.Idle()) SDL_PauseAudioDevice(device_, 0);  // what was played meanwhile
}

bool SdlAudio::WaitUntilOpen() {
    Adopt(true);
    return !noDevice_;
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    audio.mixer_.Mix(std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
    // SDL calls back under the device's lock, which is recursive: pausing here is safe.
    if (audio.mixer_.Idle()) SDL_PauseAudioDevice(audio.device_, 1);
}

void SdlAudio::Poll() {
    Adopt(false);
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
    Adopt(false);
    if (device_ == 0 && started_ && !noDevice_) device_ = OpenDevice().device;  // closed while quiet
    quietSince_.reset();
    if (device_ == 0) {
        edit(mixer_);  // no audio thread reads it
        return;
    }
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
