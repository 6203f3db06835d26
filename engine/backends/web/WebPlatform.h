#pragma once
// Runs a scene in a browser page, on its canvas. The canvas's CSS box (the page makes it fill the
// viewport) times the device pixel ratio is the drawing size, which Screen reports, followed on
// every resize and rotation; the page's safe-area insets (env(safe-area-inset-*)) become
// Screen's safe area, and its prefers-reduced-motion Screen's reduced motion. Each animation
// frame of the browser:
//   1. while the page is hidden: no frame and no game time;
//   2. when nothing changes (see FrameDemand): no frame, and the canvas keeps its last picture;
//   3. otherwise one scene frame on the real clock (see FrameStep), drawn with WebGL.
// Touches and the mouse reach Input's queue (touches through TouchFilter), timed by the DOM
// events' own timeStamps; over the canvas the browser neither scrolls, zooms nor opens its
// long-press menu. The page turning hidden
// (visibilitychange, pagehide) pauses the scene, so the game saves, and copies the data folder
// back to the browser's storage (WebStorage); shown again, it resumes. Vibration becomes the
// Haptics and Web Audio the Audio for the platform's lifetime.
#include <memory>
#include <string>

#include "engine/backends/FrameDemand.h"
#include "engine/backends/TouchFilter.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Scene.h"

namespace engine {

class Audio;
class Haptics;
class RenderPass;
class WebRenderer2D;

class WebPlatform {
public:
    // Throws std::runtime_error when the canvas has no WebGL.
    explicit WebPlatform(Scene& scene, std::string canvasSelector = "#game");
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // Starts the frame loop on the browser's animation frames and returns at once.
    void Start();
    // One animation frame of the browser, at its timestamp.
    void Frame(double milliseconds);
    // The page was hidden (true) or shown again (false).
    void SetHidden(bool hidden);
    // Another tab of the game took over: pauses (so the game saves) for good, whatever the page
    // does next, so that this tab never writes over what the other one saves.
    void GiveAway();
    // A key by its DOM name; false for a key the game does not know: the page keeps it (F11,
    // the browser's own keys).
    bool QueueKey(const char* domKey, bool down, double milliseconds);

    long long framesPresented() const { return framesPresented_; }
    // Real milliseconds the last scene frame took, drawing included.
    double lastFrameCost() const { return lastFrameCost_; }
    const WebRenderer2D& renderer() const { return *renderer_; }

private:
    FrameDemand Demand(double owedSeconds) const;
    void UpdateScreen();
    void InstallInput();
    // `milliseconds`: the DOM event's timeStamp, the time its press or release lasts by.
    void QueueTouch(TouchFilter::Phase phase, long identifier, long cssX, long cssY, double milliseconds);
    void QueueMouse(int eventType, int button, long cssX, long cssY, double milliseconds);
    Vector2 ToPixels(long cssX, long cssY) const;

    Scene& scene_;
    std::string canvas_;
    std::unique_ptr<WebRenderer2D> renderer_;
    std::unique_ptr<RenderPass> pass_;
    std::shared_ptr<Haptics> previousHaptics_;
    std::shared_ptr<Audio> previousAudio_;
    TouchFilter touches_;
    double cssWidth_ = 1, cssHeight_ = 1;
    double lastFrameMilliseconds_ = -1;
    bool screenChanged_ = true;  // the first frame measures the page
    bool hidden_ = false;
    bool givenAway_ = false;
    bool eventsArrived_ = true;  // the first frame draws the canvas
    bool lastFrameBusy_ = false;
    bool renderersMoved_ = false;
    bool slept_ = false;
    long long framesPresented_ = 0;
    double lastFrameCost_ = 0;
};

}  // namespace engine
