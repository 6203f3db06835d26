/*
 * Maps one SDL event to at most one engine event, and to none when the game has no use for it.
 * Translate builds mouse and key events itself and passes fingers through Finger to the touch
 * filter, the only member kept between calls. The two position helpers scale to drawable pixels
 * and flip y, because SDL counts down from the top and the engine up from the bottom. The metrics
 * come with each call, so a resized window needs no reset here.
 */
#include "engine/backends/sdl/SdlEventTranslator.h"

namespace engine {

namespace {

// The window's sides are divisors and must not be 0. In a 540 x 960 window with a 1080 x 1920
// drawable the scale is 2, so point (100, 200) becomes (200, 1520).
Vector2 FromWindowPoint(int x, int y, const SdlWindowMetrics& m) {
    const float sx = static_cast<float>(m.pixelWidth) / static_cast<float>(m.windowWidth);
    const float sy = static_cast<float>(m.pixelHeight) / static_cast<float>(m.windowHeight);
    return {static_cast<float>(x) * sx, static_cast<float>(m.pixelHeight) - static_cast<float>(y) * sy};
}

// Needs no window size, since SDL gives fingers as fractions of it: in a 1080 x 1920 drawable
// (0.25, 0.75) becomes (270, 480).
Vector2 FromNormalised(float x, float y, const SdlWindowMetrics& m) {
    return {x * static_cast<float>(m.pixelWidth), (1 - y) * static_cast<float>(m.pixelHeight)};
}

// Dividing by a double keeps the fraction: 1500 gives 1.5.
double Seconds(Uint32 milliseconds) { return milliseconds / 1000.0; }

// The engine's order is left, right, middle, unlike SDL's left, middle, right. Other buttons, such
// as the side ones, get no index and Translate drops them.
std::optional<int> ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

// Our code for SDL's key, or none for a key the game does not know.
std::optional<int> KeyOf(SDL_Keycode key) {
    // These need a case because their SDL codes lie outside ASCII. Keypad Enter counts as Return,
    // and either Ctrl as the one control key.
    switch (key) {
        case SDLK_UP: return KeyUp;
        case SDLK_DOWN: return KeyDown;
        case SDLK_LEFT: return KeyLeft;
        case SDLK_RIGHT: return KeyRight;
        case SDLK_F11: return KeyF11;
        case SDLK_KP_ENTER: return KeyReturn;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return KeyControl;
        default: break;
    }
    // The printable ASCII ones, Return and Escape are the same in SDL.
    if (key > 0 && key < 128) return static_cast<int>(key);
    // A key such as F1 ends here: its SDL code is far above 127.
    return std::nullopt;
}

}  // namespace

std::optional<InputEvent> SdlEventTranslator::Finger(TouchFilter::Phase phase, const SDL_TouchFingerEvent& finger,
                                                     const SdlWindowMetrics& m) {
    return touches_.Filter(phase, finger.fingerId, FromNormalised(finger.x, finger.y, m), Seconds(finger.timestamp));
}

std::optional<InputEvent> SdlEventTranslator::Translate(const SDL_Event& sdl, const SdlWindowMetrics& m) {
    // Only the fields that belong to the event's kind are set below; the rest keep their defaults.
    InputEvent event;
    switch (sdl.type) {
        case SDL_MOUSEMOTION:
            if (sdl.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            event.kind = InputEvent::Kind::MouseMove;
            event.position = FromWindowPoint(sdl.motion.x, sdl.motion.y, m);
            event.time = Seconds(sdl.motion.timestamp);
            return event;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = ButtonIndex(sdl.button.button);
            if (sdl.button.which == SDL_TOUCH_MOUSEID || !button) return std::nullopt;
            event.kind = InputEvent::Kind::MouseButton;
            event.position = FromWindowPoint(sdl.button.x, sdl.button.y, m);
            event.down = sdl.type == SDL_MOUSEBUTTONDOWN;
            event.button = *button;
            event.time = Seconds(sdl.button.timestamp);
            return event;
        }
        case SDL_FINGERDOWN: return Finger(TouchFilter::Phase::Start, sdl.tfinger, m);
        case SDL_FINGERMOTION: return Finger(TouchFilter::Phase::Move, sdl.tfinger, m);
        case SDL_FINGERUP: return Finger(TouchFilter::Phase::End, sdl.tfinger, m);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<int> key = KeyOf(sdl.key.keysym.sym);
            if (sdl.key.repeat || !key) return std::nullopt;
            event.kind = InputEvent::Kind::Key;
            event.down = sdl.type == SDL_KEYDOWN;
            event.key = *key;
            event.time = Seconds(sdl.key.timestamp);
            return event;
        }
        default: return std::nullopt;
    }
}

}  // namespace engine
