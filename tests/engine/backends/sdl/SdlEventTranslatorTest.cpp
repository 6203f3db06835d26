/*
 * Feeds single SDL events through a translator and compares the outcome with an engine input
 * event, or with nothing where the event must be dropped. The builders fill only the union members
 * a case needs, a table pairs each event with its expectation, and one parameterised body runs
 * them all against the same high-DPI window. A new translator serves each case, so no state
 * carries over: that is why a finger lifted without having gone down comes out as nothing.
 */
#include "engine/backends/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

// A 540 x 960 point window drawn at twice the pixels, as on a high-DPI screen.
constexpr SdlWindowMetrics kHighDpi{540, 960, 1080, 1920};

// The position is in window points from the top left, as SDL reports it. `which` is
// SDL_TOUCH_MOUSEID on the mouse events SDL makes from touches.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// The name ends up in the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Case {
    const char* name;
    SDL_Event event;
    std::optional<InputEvent> expected;
};

// What the case expects, so that test lists read "ignored", "key 104 down" or "pointer at (200, 120)".
void PrintTo(const Case& c, std::ostream* out) {
    if (!c.expected) *out << "ignored";
    else if (c.expected->kind == InputEvent::Kind::Key)
        *out << "key " << c.expected->key << (c.expected->down ? " down" : " up");
    else *out << "pointer at (" << c.expected->position.x << ", " << c.expected->position.y << ")";
}

class SdlEventTranslatorTest : public ::testing::TestWithParam<Case> {};

TEST_P(SdlEventTranslatorTest, Translates) {
    SDL_Event event = GetParam().event;
    // SDL counts milliseconds, so this has to come out as the 61.25 seconds checked last.
    event.common.timestamp = 61250;  // each kind keeps it at the same place
    const auto actual = SdlEventTranslator().Translate(event, kHighDpi);
    const auto& expected = GetParam().expected;
    // Fatal, because a mismatch would let the lines below read an empty optional.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected) return;
    EXPECT_EQ(actual->kind, expected->kind);
    EXPECT_FLOAT_EQ(actual->position.x, expected->position.x);
    EXPECT_FLOAT_EQ(actual->position.y, expected->position.y);
    EXPECT_EQ(actual->down, expected->down);
    EXPECT_EQ(actual->button, expected->button);
    EXPECT_EQ(actual->key, expected->key);
    EXPECT_DOUBLE_EQ(actual->time, 61.25);
}

// Expected positions are pixels counted up from the bottom: the point (100, 900) doubles to (200,
// 1800), and 1920 - 1800 gives 120.
INSTANTIATE_TEST_SUITE_P(
    Events, SdlEventTranslatorTest,
    ::testing::Values(
        Case{"LeftPressInPixelsFromTheBottom", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 900),
             InputEvent{InputEvent::Kind::MouseButton, {200, 120}, true, 0, 0}},
        Case{"RightRelease", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0),
             InputEvent{InputEvent::Kind::MouseButton, {0, 1920}, false, 1, 0}},
        Case{"Motion", Motion(270, 480), InputEvent{InputEvent::Kind::MouseMove, {540, 960}, false, 0, 0}},
        Case{"MousePressMadeFromATouch", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID),
             std::nullopt},
        Case{"MotionMadeFromATouch", Motion(1, 1, SDL_TOUCH_MOUSEID), std::nullopt},
        Case{"ExtraMouseButton", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1), std::nullopt},
        // A finger is the left button (which fingers count: TouchFilter's test).
        Case{"FingerDown", Finger(SDL_FINGERDOWN, 0.25f, 0.75f),
             InputEvent{InputEvent::Kind::MouseButton, {270, 480}, true, 0, 0}},
        Case{"FingerUpOfNoFingerDown", Finger(SDL_FINGERUP, 0, 1), std::nullopt},
        Case{"KeyDown", Key(SDL_KEYDOWN, SDLK_h), InputEvent{InputEvent::Kind::Key, {}, true, 0, KeyH}},
        Case{"EscapeUp", Key(SDL_KEYUP, SDLK_ESCAPE), InputEvent{InputEvent::Kind::Key, {}, false, 0, KeyEscape}},
        Case{"KeyRepeat", Key(SDL_KEYDOWN, SDLK_h, 1), std::nullopt},
        Case{"KeyWithoutOurCode", Key(SDL_KEYDOWN, SDLK_F1), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
