/*
 * Joins one scene to a browser page: DOM events and animation frames come in; input events, screen
 * measurements, pauses and scene frames go out. The touch, mouse, key and resize callbacks do not
 * run the scene: they queue input or set screenChanged_ and eventsArrived_, and the next Frame
 * call acts on them. A change of visibility is handled at once in SetHidden, since a hidden page
 * may get no further frame. Frame runs the scene or skips it, and keeps the state its next
 * decision needs. The exported C functions at the end are the way back in for the JavaScript
 * listeners.
 */
#include "engine/backends/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/backends/FrameStep.h"
#include "engine/backends/web/WebAudio.h"
#include "engine/backends/web/WebHaptics.h"
#include "engine/backends/web/WebRenderer2D.h"
#include "engine/backends/web/WebStorage.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/present/RenderPass.h"
#include "engine/render/FrameActivity.h"
#include "engine/services/Audio.h"
#include "engine/services/Haptics.h"

namespace engine {

namespace {

constexpr int kBrowserRefreshRate = 60;  // animation frames follow the display; pages are not told its rate

void MakeContextCurrent(const char* canvas) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_FALSE;  // the tessellator feathers shape edges itself
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.majorVersion = 2;  // 32-bit indices
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas, &attributes);
    // A failed call gives zero or a negative code instead of a handle. The constructor gets here
    // before it replaces a service or installs a listener, so there is nothing of that to undo.
    if (context <= 0) throw std::runtime_error("this browser gives the page no WebGL 2");
    emscripten_webgl_make_context_current(context);
}

// The page's safe-area insets in CSS pixels (top, right, bottom, left), read from an element
// whose padding is env(safe-area-inset-*); zero where the page has none.
EM_JS(void, ReadSafeAreaInsets, (double* insets), {
    const probe = document.getElementById("safe-area");
    const style = probe ? getComputedStyle(probe) : null;
    const sides = [ "paddingTop", "paddingRight", "paddingBottom", "paddingLeft" ];
    for (let i = 0; i < sides.length; ++i) HEAPF64[(insets >> 3) + i] = style ? (parseFloat(style[sides[i]]) || 0) : 0;
});

// The system's reduced-motion setting, as the page's media query reports it.
EM_JS(int, PrefersReducedMotion, (), { return matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0; });

// pagehide has no html5.h callback: a phone may drop a hidden page without another event. (No
// arrow functions in EM_JS: this toolchain and clang-format both split "=>".)
EM_JS(void, ListenForPageHide, (void* platform), {
    addEventListener(
        "pagehide", function() { Module["_chainup_web_page_shown"](platform, 0); });
    addEventListener(
        "pageshow", function() { Module["_chainup_web_page_shown"](platform, document.hidden ? 0 : 1); });
    document.addEventListener(
        "contextmenu", function(event) { event.preventDefault(); });
});

// The browser's back gesture or button is the game's Escape: a history entry of the page's own
// takes it, and is put back each time.
EM_JS(void, ListenForBack, (void* platform), {
    history.pushState({chainup : true}, "");
    addEventListener(
        "popstate", function() {
            history.pushState({chainup : true}, "");
            Module["_chainup_web_back"](platform);
        });
});

// Our code for a DOM key name, or 0.
int KeyOf(const char* domKey) {
    static const std::pair<std::string_view, int> kNamed[] = {
        {"ArrowUp", KeyUp},   {"ArrowDown", KeyDown}, {"ArrowLeft", KeyLeft}, {"ArrowRight", KeyRight},
        {"Enter", KeyReturn}, {" ", KeySpace},        {"Escape", KeyEscape},  {"Control", KeyControl}};
    const std::string_view key(domKey);
    for (const auto& [name, code] : kNamed)
        if (key == name) return code;
    // Both cases of a letter share one code: "A" and "a" give 97, so Shift makes no difference. An
    // accented letter takes two or more bytes in UTF-8 and ends at KeyNone, as digits and "F11"
    // do.
    if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])))
        return std::tolower(static_cast<unsigned char>(key[0]));
    return KeyNone;
}

EM_BOOL OnAnimationFrame(double milliseconds, void* platform);

}  // namespace

// The order matters. The renderer compiles shaders and uploads a texture, so the context must be
// current first; the listeners come last, so a renderer that throws leaves no callback holding a
// dead `this`.
WebPlatform::WebPlatform(Scene& scene, std::string canvasSelector) : scene_(scene), canvas_(std::move(canvasSelector)) {
    MakeContextCurrent(canvas_.c_str());
    renderer_ = std::make_unique<WebRenderer2D>();
    UpdateScreen();
    scene_.AddFrameStartHook([] { Input::ProcessFrame(); });
    pass_ = std::make_unique<RenderPass>(scene_, *renderer_);
    pass_->Install();
    previousHaptics_ = Haptics::Current();
    Haptics::SetCurrent(std::make_shared<WebHaptics>());
    previousAudio_ = Audio::Current();
    Audio::SetCurrent(std::make_shared<WebAudio>());
    InstallInput();
}

WebPlatform::~WebPlatform() {
    emscripten_html5_remove_all_event_listeners();
    Haptics::SetCurrent(previousHaptics_);
    Audio::SetCurrent(previousAudio_);
    // The pass was built on *renderer_, so it goes first.
    pass_.reset();
    renderer_.reset();
}

void WebPlatform::Start() { emscripten_request_animation_frame_loop(OnAnimationFrame, this); }

void WebPlatform::SetHidden(bool hidden) {
    // visibilitychange and pagehide can both report the same hiding; only the first one pauses the
    // scene.
    if (hidden == hidden_ || givenAway_) return;
    hidden_ = hidden;
    // The pause must come before the copy: the game saves in answer to it, and Persist has to find
    // those files written.
    scene_.SendApplicationPause(hidden);
    if (hidden) WebStorage::Persist();
    eventsArrived_ = true;
}

void WebPlatform::GiveAway() {
    // Has to run before givenAway_ is set, or SetHidden's own guard would skip the pause and the
    // copy. From then on hidden_ cannot change, so Frame runs no more scene frames.
    SetHidden(true);
    givenAway_ = true;
}

void WebPlatform::Frame(double milliseconds) {
    if (screenChanged_) UpdateScreen();
    // The first call has no earlier timestamp to subtract (-1 marks that), so it starts from its
    // own and owes zero seconds.
    if (hidden_ || lastFrameMilliseconds_ < 0) {
        lastFrameMilliseconds_ = milliseconds;  // the hidden time is no game time
        if (hidden_) return;
    }
    const double owed = std::max(0.0, (milliseconds - lastFrameMilliseconds_) / 1000);
    const FrameDemand demand = Demand(owed);
    // lastFrameMilliseconds_ stays put here, so skipped time adds up: after a frame at 1000 ms and
    // skips at 1016 and 1033, a call at 1050 owes 0.05 seconds. slept_ tells the step calculation
    // that frames were skipped.
    if (!demand.NeedsFrame()) {
        slept_ = true;
        return;
    }
    lastFrameMilliseconds_ = milliseconds;
    const auto next = scene_.NextWakeUp();
    // Scene time left until the next wake-up: one due at 12.5 with the clock at 12.0 gives 0.5.
    // With none scheduled the value is empty, which zero could not express.
    const std::optional<double> untilNext = next ? std::optional(*next - scene_.clock().time) : std::nullopt;
    const double began = emscripten_get_now();
    scene_.RunFrame(FrameStepSeconds(owed, slept_, untilNext));
    lastFrameCost_ = emscripten_get_now() - began;
    ++framesPresented_;
    lastFrameBusy_ = demand.Busy();
    // Cleared only once a frame has run, so an event that arrives while the page is hidden still
    // counts when it is shown again.
    eventsArrived_ = false;
    renderersMoved_ = FrameActivity::Take();
    slept_ = false;
}

FrameDemand WebPlatform::Demand(double owedSeconds) const {
    return FrameDemand::Of(scene_, renderersMoved_, eventsArrived_, lastFrameBusy_, owedSeconds);
}

void WebPlatform::UpdateScreen() {
    screenChanged_ = false;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth_, &cssHeight_);
    // A collapsed canvas measures zero, and ToPixels divides by these.
    cssWidth_ = std::max(cssWidth_, 1.0);
    cssHeight_ = std::max(cssHeight_, 1.0);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
    emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
    Screen::SetSize(width, height);
    Screen::SetRefreshRate(kBrowserRefreshRate);
    Screen::SetReducedMotion(PrefersReducedMotion() != 0);
    double insets[4] = {};  // CSS pixels: top, right, bottom, left
    ReadSafeAreaInsets(insets);
    const auto pixels = [ratio](double css) { return static_cast<float>(css * ratio); };
    const float left = pixels(insets[3]), bottom = pixels(insets[2]);
    // Counted from the bottom left. A 390 by 844 box at ratio 3 draws at 1170 by 2532; insets of
    // 47 above and 34 below become 141 and 102, so the safe area starts at y = 102 and is 2532 -
    // 102 - 141 = 2289 high.
    Screen::SetSafeArea({left, bottom, std::max(0.0f, static_cast<float>(width) - left - pixels(insets[1])),
                         std::max(0.0f, static_cast<float>(height) - bottom - pixels(insets[0]))});
    // Setting a canvas's size clears it, so a new picture is due even if the scene stands still.
    eventsArrived_ = true;
}

// DOM coordinates run down from the top, ours up from the bottom. The scale comes from the rounded
// drawing size, not the pixel ratio, so the canvas edges meet the screen edges. In a 400 by 800
// box drawn at 800 by 1600, (100, 200) becomes (200, 1600 - 400) = (200, 1200).
Vector2 WebPlatform::ToPixels(long cssX, long cssY) const {
    const double sx = Screen::width() / cssWidth_, sy = Screen::height() / cssHeight_;
    return {static_cast<float>(cssX * sx), static_cast<float>(Screen::height() - cssY * sy)};
}

void WebPlatform::QueueTouch(TouchFilter::Phase phase, long identifier, long cssX, long cssY, double milliseconds) {
    const auto event = touches_.Filter(phase, identifier, ToPixels(cssX, cssY), milliseconds / 1000);
    if (!event) return;
    Input::Queue(*event);
    eventsArrived_ = true;
}

bool WebPlatform::QueueKey(const char* domKey, bool down, double milliseconds) {
    const int key = KeyOf(domKey);
    if (key == KeyNone) return false;
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.down = down;
    event.key = key;
    event.time = milliseconds / 1000;
    Input::Queue(event);
    eventsArrived_ = true;
    return true;
}

void WebPlatform::QueueMouse(int eventType, int button, long cssX, long cssY, double milliseconds) {
    InputEvent event;
    event.position = ToPixels(cssX, cssY);
    event.time = milliseconds / 1000;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        event.kind = InputEvent::Kind::MouseMove;
    } else {
        event.kind = InputEvent::Kind::MouseButton;
        event.down = eventType == EMSCRIPTEN_EVENT_MOUSEDOWN;
        // The DOM numbers the middle button 1 and the right one 2; we number them the other way.
        event.button = button == 1 || button == 2 ? 3 - button : button;
    }
    Input::Queue(event);
    eventsArrived_ = true;
}

namespace {

EM_BOOL OnAnimationFrame(double milliseconds, void* platform) {
    static_cast<WebPlatform*>(platform)->Frame(milliseconds);
    return EM_TRUE;
}

}  // namespace

// The lambdas capture nothing because html5.h takes plain function pointers; `this` travels as the
// user data. Being written inside a member function, they can still reach private members.
void WebPlatform::InstallInput() {
    const char* canvas = canvas_.c_str();
    // Handled touches are not passed on: no scrolling, zooming or mouse events made up from them.
    const auto onTouch = [](int type, const EmscriptenTouchEvent* event, void* self) -> EM_BOOL {
        const auto phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? TouchFilter::Phase::Start
                           : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchFilter::Phase::Move
                           : type == EMSCRIPTEN_EVENT_TOUCHEND  ? TouchFilter::Phase::End
                                                                : TouchFilter::Phase::Cancel;
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            // The list also holds fingers that did not cause this event; without the test a
            // resting finger would be reported again at each new touch.
            if (touch.isChanged)
                static_cast<WebPlatform*>(self)->QueueTouch(phase, touch.identifier, touch.targetX, touch.targetY,
                                                            event->timestamp);
        }
        return EM_TRUE;
    };
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);
    const auto onMouse = [](int type, const EmscriptenMouseEvent* event, void* self) -> EM_BOOL {
        static_cast<WebPlatform*>(self)->QueueMouse(type, event->button, event->targetX, event->targetY,
                                                    event->timestamp);
        return EM_TRUE;
    };
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, onMouse);
    const auto onResize = [](int, const EmscriptenUiEvent*, void* self) -> EM_BOOL {
        // Only a mark: several resizes between two frames cost one measurement, at the start of
        // the next Frame.
        static_cast<WebPlatform*>(self)->screenChanged_ = true;
        return EM_FALSE;
    };
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onResize);
    const auto onVisibility = [](int, const EmscriptenVisibilityChangeEvent* event, void* self) -> EM_BOOL {
        static_cast<WebPlatform*>(self)->SetHidden(event->hidden);
        return EM_FALSE;
    };
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
    // A held key repeats nothing; the browser keeps the keys pressed with Ctrl, Alt or Meta.
    const auto onKey = [](int type, const EmscriptenKeyboardEvent* event, void* self) -> EM_BOOL {
        // Pressing Control itself already sets ctrlKey, hence the exception by name; without it
        // the game would not see that key go down.
        if (event->repeat || event->altKey || event->metaKey ||
            (event->ctrlKey && std::strcmp(event->key, "Control") != 0))
            return EM_FALSE;
        const bool handled =
            static_cast<WebPlatform*>(self)->QueueKey(event->key, type == EMSCRIPTEN_EVENT_KEYDOWN, event->timestamp);
        return handled ? EM_TRUE : EM_FALSE;
    };
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    ListenForPageHide(this);
    ListenForBack(this);
}

}  // namespace engine

// A back gesture has no release, so both halves of the key press are queued here; a press alone
// would leave Escape held. The C linkage and EMSCRIPTEN_KEEPALIVE keep the function under the name
// the JavaScript looks up.
extern "C" EMSCRIPTEN_KEEPALIVE void chainup_web_back(void* platform) {
    auto& web = *static_cast<engine::WebPlatform*>(platform);
    web.QueueKey("Escape", true, emscripten_get_now());
    web.QueueKey("Escape", false, emscripten_get_now());
}

// pageshow passes on document.hidden, so a page restored in the background stays paused.
extern "C" EMSCRIPTEN_KEEPALIVE void chainup_web_page_shown(void* platform, int shown) {
    static_cast<engine::WebPlatform*>(platform)->SetHidden(shown == 0);
}
