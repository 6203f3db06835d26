/*
 * Mixes sounds on SDL's audio thread, with the device opened on another thread and closed again
 * after a silence. The opening thread fills result_ and then sets opened_; Adopt, on the playing
 * thread, joins it and takes the device over. Changes to what plays go through ChangeMixer, which
 * edits the mixer directly while there is no device and under the device's lock otherwise. Poll
 * has to be called regularly, since it alone times the silence that leads to Close.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <span>

#include "engine/storage/Log.h"

namespace engine {

std::shared_ptr<SdlAudio> SdlAudio::Open(double quietSeconds) {
    std::shared_ptr<SdlAudio> audio(new SdlAudio(quietSeconds));
    audio->StartOpening();
    return audio;
}

SdlAudio::~SdlAudio() {
    // An opening still running writes into this object, so it must end first; adopting its device
    // also lets Close release it.
    Adopt(true);
    Close();
}

void SdlAudio::StartOpening() {
    SDL_AtomicSet(&opened_, 0);
    opening_ = SDL_CreateThread(&SdlAudio::OpenOnThread, "chainup audio", this);
    // Run this way, opening_ stays null while opened_ becomes 1, and the next Adopt picks the
    // result up.
    if (!opening_) OpenOnThread(this);  // no thread to spare: here, then
}

int SdlAudio::OpenOnThread(void* self) {
    auto& audio = *static_cast<SdlAudio*>(self);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        audio.result_ = {0, SDL_GetError()};
    } else {
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = kBlockSamples;
        wanted.callback = &SdlAudio::Fill;
        wanted.userdata = self;
        // SDL converts to what the device takes. The device opens paused, so the mixer is not
        // read until the thread that plays lets it.
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        audio.result_ = {device, device == 0 ? SDL_GetError() : ""};
        // Balances the SDL_InitSubSystem above, because Close returns early when there is no
        // device.
        if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_AtomicSet(&audio.opened_, 1);
    return 0;
}

void SdlAudio::Adopt(bool wait) {
    // Both are checked because an opening done without a thread leaves opening_ null but opened_
    // set.
    if (!opening_ && SDL_AtomicGet(&opened_) == 0) return;  // no opening under way
    if (!wait && SDL_AtomicGet(&opened_) == 0) return;
    if (opening_) SDL_WaitThread(opening_, nullptr);
    opening_ = nullptr;
    SDL_AtomicSet(&opened_, 0);
    device_ = result_.device;
    noDevice_ = device_ == 0;
    if (noDevice_) Log::Info("No sound: no audio device (" + result_.problem + ")");
    else if (!mixer_.Idle()) SDL_PauseAudioDevice(device_, 0);  // what was played meanwhile
}

bool SdlAudio::WaitUntilOpen() {
    Adopt(true);
    return !noDevice_;
}

void SdlAudio::Close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

// Runs on SDL's audio thread. device_ is already set by then, because the device starts paused and
// is let go only after Adopt has stored it. The length comes in bytes: 2048 of them are 512 mono
// samples.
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
    // The silence counts from the first Poll that finds the device paused, not from the end of the
    // last sound. With quietSeconds_ at 0 that same Poll closes it.
    if (!quietSince_) quietSince_ = now;
    if (std::chrono::duration<double>(now - *quietSince_).count() < quietSeconds_) return;
    Close();
    quietSince_.reset();
}

template <typename Edit>
void SdlAudio::ChangeMixer(Edit edit) {
    Adopt(false);
    quietSince_.reset();
    if (device_ == 0) {
        edit(mixer_);  // no audio thread reads it
        // Once an opening has found no device, noDevice_ rules out further attempts.
        if (!opening_ && !noDevice_ && !mixer_.Idle()) StartOpening();
        return;
    }
    SDL_LockAudioDevice(device_);
    edit(mixer_);
    // Read before unlocking, since Fill uses the mixer on the audio thread.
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
