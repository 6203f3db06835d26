#pragma once
// Runs a scene in a desktop window. The window is portrait, resizable and high-DPI aware, and
// opens where SdlWindowPlace chooses (a given size, the remembered place, or the fitted size).
// The scene draws at the drawable's pixel size, which Screen reports. Each turn of the loop:
//   1. SDL events: pointer and keys go to Input's queue; focus lost or minimised pauses the
//      scene (OnApplicationPause(true)), focus regained and shown again resumes it; window close
//      and the quit signals (SIGTERM, SIGINT, SIGHUP: see QuitSignals) ask to quit;
//   2. on a quit request: OnApplicationQuit (so the game saves), and the loop ends;
//   3. while minimised or hidden: no frame and no game time; the loop sleeps until an event;
//   4. when nothing changes (see FrameDemand): no frame; the loop sleeps until the scene's next
//      timed event or an event, whichever comes first;
//   5. otherwise one scene frame on the real clock (input actions, Start, Update, sequences,
//      tweens and delayed calls, then the render pass draws and presents), and a wait for the
//      frame's slot: Application's target frame rate when set, otherwise the display's refresh
//      rate (a display reporting 0 Hz counts as 60). Vertical sync is off.
// A quit signal ends a sleep at once (SdlQuitSignalWake), so a still or minimised window sleeps
// with no deadline and wakes for nothing; under drivers whose wait would poll, see SdlEventWait.
// The window and renderer: see SdlWindow. A rumble device, when present, becomes the Haptics for the platform's
// lifetime, and SDL's audio (SdlAudio) the Audio, polled at every turn of the loop.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/backends/FrameDemand.h"
#include "engine/backends/QuitSignals.h"
#include "engine/backends/WindowFit.h"
#include "engine/backends/sdl/SdlError.h"
#include "engine/backends/sdl/SdlEventWait.h"
#include "engine/backends/sdl/SdlWindowPlace.h"
#include "engine/scene/Scene.h"

// Only pointers to SDL's types are held here, so that including this header needs no SDL.
struct SDL_Window;
struct SDL_WindowEvent;

namespace engine {

class Audio;
class Haptics;
class SdlAudio;
class RenderPass;
class SdlEventTranslator;
class SdlLibrary;
class SdlQuitSignalWake;
class SdlRenderer2D;
class SdlWindow;

struct SdlPlatformOptions {
    std::string title = "Chain Up";
    std::optional<WindowSize> size;        // window points, centred; wins over the rest
    std::optional<WindowRect> remembered;  // where the player left the window last time
};

class SdlPlatform {
public:
    // Throws SdlError when no window or renderer can be made, or the font is missing.
    explicit SdlPlatform(Scene& scene, const SdlPlatformOptions& options = {});
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Runs frames until a quit request; the scene has heard OnApplicationQuit when this returns.
    void Run();
    // Ends Run after the current frame, as closing the window would.
    void RequestQuit() { quitRequested_ = true; }

    SDL_Window* window() const;
    // Where the window is now, to be remembered; none while minimised, maximised or full screen.
    std::optional<WindowRect> Placement() const;
    // Frames run by Run so far, each drawn and presented.
    long long framesPresented() const { return framesPresented_; }
    // The frame rate the loop is capped at now.
    static int FrameRateCap();

private:
    void PumpEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void ToggleFullScreen();
    void UpdatePause();
    FrameDemand Demand(double owedSeconds);
    void SleepUntilEvent(std::optional<double> seconds) const;
    void UpdateScreen();
    void InstallHaptics();
    void InstallAudio();
    void SettlePlacement();

    Scene& scene_;
    QuitSignals quitSignals_;
    std::unique_ptr<SdlLibrary> library_;
    std::unique_ptr<SdlQuitSignalWake> signalWake_;   // after the library: it pushes SDL events
    SdlEventWait eventWait_;                          // after the library: it asks SDL for the video driver
    std::unique_ptr<SdlEventTranslator> translator_;  // it follows the fingers
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlRenderer2D> renderer2D_;
    std::unique_ptr<RenderPass> pass_;
    std::shared_ptr<Haptics> previousHaptics_;
    std::shared_ptr<SdlAudio> audio_;
    std::shared_ptr<Audio> previousAudio_;
    std::optional<SdlWindowPlace::Opening> settling_;  // until the window's frame is known
    std::optional<std::chrono::steady_clock::time_point> settleStart_;
    bool hapticsStarted_ = false;
    bool quitRequested_ = false;
    bool unfocused_ = false;
    bool hidden_ = false;
    bool paused_ = false;
    bool eventsArrived_ = true;  // the first frame draws the window
    bool lastFrameBusy_ = false;
    bool renderersMoved_ = false;
    long long framesPresented_ = 0;
};

}  // namespace engine
