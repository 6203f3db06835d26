/*
 * Drives a scene from SDL's event queue and the steady clock. Each turn of Run pumps events into a
 * few flags and Input's queue, then uses those flags to quit, sleep or run one frame and wait for
 * its slot. Sleeping leaves the waking event in the queue, so the next pump is what acts on it.
 * The constructor also replaces the current Audio, and the Haptics if a device opens, and the
 * destructor puts the earlier ones back.
 */
#include "engine/backends/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include "engine/backends/FrameStep.h"
#include "engine/backends/QuitSignals.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlError.h"
#include "engine/backends/sdl/SdlEventTranslator.h"
#include "engine/backends/sdl/SdlEventWait.h"
#include "engine/backends/sdl/SdlHaptics.h"
#include "engine/backends/sdl/SdlLibrary.h"
#include "engine/backends/sdl/SdlQuitSignalWake.h"
#include "engine/backends/sdl/SdlRenderer2D.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/sdl/SdlWindowPlace.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/present/RenderPass.h"
#include "engine/render/FrameActivity.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/services/Audio.h"
#include "engine/services/Haptics.h"
#include "engine/storage/Log.h"
#include "engine/time/Application.h"

namespace engine {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr int kFallbackRefreshRate = 60;
// How long a window manager may take to tell the window's frame; without one, it is never told.
constexpr double kSettleSeconds = 2.0;

double SecondsSince(RealClock::time_point then) {
    return std::chrono::duration<double>(RealClock::now() - then).count();
}

}  // namespace

SdlPlatform::SdlPlatform(Scene& scene, const SdlPlatformOptions& options)
    : scene_(scene), library_(std::make_unique<SdlLibrary>(SDL_INIT_VIDEO)),
      signalWake_(std::make_unique<SdlQuitSignalWake>()), translator_(std::make_unique<SdlEventTranslator>()) {
    // The sprite art paints while SDL makes the window and its context, which mostly waits.
    auto atlas = std::async(std::launch::async, [] { SpriteAtlas::Default(); });
    const SdlWindowPlace::Opening opening = SdlWindowPlace::Choose(options.size, options.remembered);
    window_ = std::make_unique<SdlWindow>(options.title, opening.rect);
    SDL_SetWindowMinimumSize(window(), SdlWindowPlace::kMinimumSize.width, SdlWindowPlace::kMinimumSize.height);
    // From here on PumpEvents retries the placement each turn until SettlePlacement clears this.
    settling_ = opening;
    SettlePlacement();
    // Waits for the painting thread, and rethrows anything it threw, before the 2D renderer
    // uploads the same atlas.
    atlas.get();
    renderer2D_ = std::make_unique<SdlRenderer2D>(window_->renderer(), SdlRenderer2D::DefaultFontPath());
    UpdateScreen();
    // Run pumps events before it runs a frame, so input queued in this turn is there when the hook
    // fires.
    scene_.AddFrameStartHook([] { Input::ProcessFrame(); });
    pass_ = std::make_unique<RenderPass>(scene_, *renderer2D_);
    pass_->Install();
    InstallHaptics();
    InstallAudio();
}

SdlPlatform::~SdlPlatform() {
    // The earlier services return first, while the window and SDL are still up. The pass then goes
    // before the renderer it refers to, and the window, declared earlier than both, is destroyed
    // after them.
    if (previousAudio_) Audio::SetCurrent(previousAudio_);
    if (previousHaptics_) Haptics::SetCurrent(previousHaptics_);
    if (hapticsStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    pass_.reset();
    renderer2D_.reset();
}

SDL_Window* SdlPlatform::window() const { return window_->window(); }

std::optional<WindowRect> SdlPlatform::Placement() const { return SdlWindowPlace::Current(window()); }

int SdlPlatform::FrameRateCap() {
    // The result is above zero whatever the settings, which Run relies on when it divides by it:
    // with no target and an unknown refresh rate the cap is 60, a period of about 16.7 ms.
    if (Application::targetFrameRate() > 0) return Application::targetFrameRate();
    return Screen::refreshRate() > 0 ? Screen::refreshRate() : kFallbackRefreshRate;
}

void SdlPlatform::Run() {
    RealClock::time_point last = RealClock::now();
    RealClock::time_point slot = last;
    bool slept = false;  // on a still board, since the last frame
    while (true) {
        PumpEvents();
        // Tested right after the pump, so a quit request gets no further frame, and a hidden
        // window can still quit because this comes before its sleep.
        if (quitRequested_ || QuitSignals::Received() || Application::quitRequested()) break;
        if (hidden_) {
            SleepUntilEvent(std::nullopt);
            last = slot = RealClock::now();  // the hidden time is no game time
            slept = false;
            continue;
        }
        // Real time since the last frame began, sleeps included: after three still seconds it is
        // about 3, and `slept` tells FrameStepSeconds that the gap held a sleep.
        const double owed = SecondsSince(last);
        const FrameDemand demand = Demand(owed);
        if (!demand.NeedsFrame()) {
            SleepUntilEvent(demand.secondsToWakeUp);
            slept = true;
            continue;
        }
        last = RealClock::now();
        const auto next = scene_.NextWakeUp();
        // Scene time left until the next wake-up, taken before the frame runs: a wake-up at 12.5
        // with the clock at 12.0 gives 0.5.
        const std::optional<double> untilNext = next ? std::optional(*next - scene_.clock().time) : std::nullopt;
        scene_.RunFrame(FrameStepSeconds(owed, slept, untilNext));
        ++framesPresented_;
        lastFrameBusy_ = demand.Busy();
        // Cleared only after a frame has run, so an event seen in a turn that drew nothing still
        // counts in the next Demand.
        eventsArrived_ = false;
        renderersMoved_ = FrameActivity::Take();
        slept = false;

        const auto period =
            std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double>(1.0 / FrameRateCap()));
        // Slots advance by whole periods rather than from the end of each frame, so small delays
        // do not add up. At 60 frames a second, a frame 10 ms late skips its wait and the next
        // slot keeps its place; one 40 ms late exceeds the 16.7 ms period and the slots restart
        // from now. The same test resets them after a long sleep on a still board.
        slot += period;
        const RealClock::time_point now = RealClock::now();
        if (slot < now - period) slot = now;  // too far behind to catch up: start afresh
        std::this_thread::sleep_until(slot);
    }
    scene_.SendApplicationQuit();
}

FrameDemand SdlPlatform::Demand(double owedSeconds) {
    return FrameDemand::Of(scene_, renderersMoved_, eventsArrived_, lastFrameBusy_, owedSeconds);
}

// Leaves the event that ends the wait in the queue, for the next PumpEvents.
void SdlPlatform::SleepUntilEvent(std::optional<double> seconds) const { eventWait_.Wait(seconds); }

void SdlPlatform::PumpEvents() {
    // Comes first so that the window size and pixel size in `metrics` describe the same moment;
    // the translator is given both with every event.
    UpdateScreen();
    SdlWindowMetrics metrics;
    SDL_GetWindowSize(window(), &metrics.windowWidth, &metrics.windowHeight);
    metrics.pixelWidth = Screen::width();
    metrics.pixelHeight = Screen::height();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        eventsArrived_ = true;
        if (event.type == SDL_QUIT) quitRequested_ = true;
        else if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
        else if (event.type == SDL_APP_WILLENTERBACKGROUND) hidden_ = true;
        else if (event.type == SDL_APP_DIDENTERFOREGROUND) hidden_ = false;
        else if (auto input = translator_->Translate(event, metrics)) Input::Queue(*input);
    }
    if (Application::TakeFullScreenToggle()) ToggleFullScreen();
    if (settling_) SettlePlacement();
    audio_->Poll();
    // Runs once after the whole queue is drained, so the scene hears only the net result of the
    // batch.
    UpdatePause();
}

// The desktop's own size: no change of video mode.
void SdlPlatform::ToggleFullScreen() {
    // SDL's desktop flag contains the plain full screen bit as well, so any overlap means the
    // window is full screen now.
    const bool full = (SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Focus and visibility are tracked apart, because a window can be shown again without
        // regaining focus.
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
        case SDL_WINDOWEVENT_CLOSE: quitRequested_ = true; break;
        default: break;
    }
}

// Only where the events leave the window counts: a renderer that remakes the window hides and shows it.
void SdlPlatform::UpdatePause() {
    const bool paused = unfocused_ || hidden_;
    // The scene is told only of changes: losing focus and then being minimised sends one pause,
    // and the resume waits until both flags are clear.
    if (paused == paused_) return;
    paused_ = paused;
    scene_.SendApplicationPause(paused);
}

void SdlPlatform::UpdateScreen() {
    int width = 0, height = 0;
    // A failed query or an empty drawable leaves Screen at its last good size.
    if (SDL_GetRendererOutputSize(window_->renderer(), &width, &height) == 0 && width > 0 && height > 0)
        Screen::SetSize(width, height);
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window());
    // The order of the tests matters: `mode` has no value until SDL_GetCurrentDisplayMode
    // succeeds.
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    Screen::SetRefreshRate(known ? mode.refresh_rate : kFallbackRefreshRate);
}

// Haptics are a bonus: a machine whose haptic subsystem will not start keeps the default.
void SdlPlatform::InstallHaptics() {
    // Remembered apart from whether a device opens, since the destructor must balance a successful
    // start even when there is no device.
    hapticsStarted_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!hapticsStarted_) return;
    if (auto haptics = SdlHaptics::Open()) {
        previousHaptics_ = Haptics::Current();
        Haptics::SetCurrent(std::move(haptics));
    }
}

void SdlPlatform::InstallAudio() {
    // Sound devices come and go on the audio's own thread: nothing on screen changes for them.
    SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
    audio_ = SdlAudio::Open();
    previousAudio_ = Audio::Current();
    Audio::SetCurrent(audio_);
}

void SdlPlatform::SettlePlacement() {
    // The limit counts from the first call, made in the constructor. `settling_` must hold a value
    // here; once it is reset, PumpEvents stops calling.
    if (!settleStart_) settleStart_ = RealClock::now();
    if (SdlWindowPlace::Settle(window(), *settling_) || SecondsSince(*settleStart_) > kSettleSeconds) settling_.reset();
}

}  // namespace engine
