#pragma once
// Small builders for the interface templates: a rectangle under a parent, with a text, a picture
// or a rounded panel on it. They keep the screen layouts readable as lists of parts.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class UIText;
}  // namespace engine

namespace game {
class ReadableText;
}

namespace game::scene::widgets {

// Where a rectangle hangs in its parent: an anchor point (0..1 on both axes), its offset from
// it and its size.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position{};
    engine::Vector2 size{100, 100};
};

inline constexpr engine::Vector2 kTop{0.5f, 1};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kBottom{0.5f, 0};

engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const Place& place);
// A child covering its parent exactly.
engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name);

engine::UIText& Text(engine::GameObject& object, const std::string& text, float fontSize, engine::Color color);
// Keeps the text on `object` readable on small screens, growing `box` (the object's own
// rectangle when null) around it; `oneLine` for a box fitted around a single line.
ReadableText& Readable(engine::GameObject& object, engine::GameObject* box = nullptr, bool oneLine = false);
engine::Image& Panel(engine::GameObject& object, engine::Color color, float cornerRadius);
engine::Image& Picture(engine::GameObject& object, const std::string& sprite, engine::Color color);

// The root of a screen template: a full-screen canvas with its fading group.
void ScreenRoot(engine::GameObject& root);

}  // namespace game::scene::widgets
