// How soon a sound reaches the device after the game plays it: SDL's audio thread on the disk
// driver (which paces its blocks as a sound card would), fed by the game's mixer with SdlAudio's
// format and block size, from a paused device as on a still board. Each iteration plays a click
// at a random moment and waits for the block that carries its first sample; the figures are the
// mean and the longest wait, in milliseconds, and the time SDL's audio takes to start and open the
// device again, which a sound after a long quiet spell waits besides.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <span>
#include <thread>

#include "engine/backends/sdl/SdlAudio.h"
#include "engine/services/AudioMixer.h"
#include "engine/services/Synth.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Probe {
    engine::AudioMixer mixer{engine::SdlAudio::kSampleRate};
    SDL_AudioDeviceID device = 0;
    Clock::time_point playedAt;
    std::atomic<bool> waiting = false;
    std::atomic<double> latency = 0;
};

void Fill(void* data, Uint8* stream, int bytes) {
    auto& probe = *static_cast<Probe*>(data);
    const std::span out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    probe.mixer.Mix(out);
    if (probe.waiting && std::any_of(out.begin(), out.end(), [](float s) { return s != 0; })) {
        probe.latency = std::chrono::duration<double, std::milli>(Clock::now() - probe.playedAt).count();
        probe.waiting = false;
    }
    if (probe.mixer.Idle()) SDL_PauseAudioDevice(probe.device, 1);
}

SDL_AudioDeviceID OpenDevice(Probe& probe) {
    SDL_AudioSpec wanted{};
    wanted.freq = engine::SdlAudio::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = engine::SdlAudio::kBlockSamples;
    wanted.callback = Fill;
    wanted.userdata = &probe;
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

void BM_SoundLatency(benchmark::State& state) {
    testing_support::TempFolder folder;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", folder.File("played.raw").c_str(), 1);
    engine::SoundClip click = engine::Silence(0.02f);
    engine::AddNote(click, {.frequency = 880, .duration = 0.02f, .attack = 0});
    click.samples[0] = 0.5f;  // the first sample already sounds
    Probe probe;
    const auto openStart = Clock::now();
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    probe.device = OpenDevice(probe);
    const double openMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - openStart).count();
    if (probe.device == 0) {
        state.SkipWithError("no disk audio device");
        return;
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> phase(0, 20);
    double total = 0, longest = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + phase(random)));
        SDL_LockAudioDevice(probe.device);
        probe.mixer.Play(click, 1.0f, 1.0f);
        probe.playedAt = Clock::now();
        probe.waiting = true;
        SDL_UnlockAudioDevice(probe.device);
        SDL_PauseAudioDevice(probe.device, 0);
        while (probe.waiting) std::this_thread::sleep_for(std::chrono::microseconds(100));
        total += probe.latency;
        longest = std::max(longest, probe.latency.load());
    }
    SDL_CloseAudioDevice(probe.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    state.counters["mean_ms"] = total / static_cast<double>(state.iterations());
    state.counters["longest_ms"] = longest;
    state.counters["start_and_open_ms"] = openMilliseconds;
}
BENCHMARK(BM_SoundLatency)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
