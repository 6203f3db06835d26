#pragma once
// Keeps an interface label readable on small screens. When its canvas would draw its lines
// under kMinLineHeight pixels, the font grows to that height and the label's box with it: at
// least one line tall, and, for a box fitted around one line of text, as much wider as the font
// grew. A box that rests under another (keepBelow: same parent, same anchor, centred pivots)
// moves down out of it. Checked every frame but refitted only when the canvas's scale has
// changed, so a resized window keeps it and a still one costs a comparison; at the reference
// size and larger nothing changes.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
class UIText;
}  // namespace engine

namespace game {

class ReadableText : public engine::Component {
public:
    // A 12 px line is a 10 px em in the bundled bold face, about the smallest type desktop
    // interfaces use (9 pt at 96 dpi): capitals and digits about 7.5 px high, their counters
    // still open. Smaller, "Best" and the taps label smear into blobs.
    static constexpr float kMinLineHeight = 12;

    // Template settings.
    bool boxFitsOneLine = false;
    engine::RectTransform* keepBelow = nullptr;

    // Takes `rect` as the box that holds the text, its size and place as they stand as the
    // design: a label stretched over a panel names the panel, when the template is built, so
    // that labels sharing a box agree on it. Without one, the label's own rectangle at waking.
    void Hold(engine::RectTransform& rect);
    void Fit();

protected:
    void Awake() override;
    void OnEnable() override { Fit(); }
    void Update() override;

private:
    float CanvasScale();
    float AboveBottom() const;

    engine::UIText* label = nullptr;
    const engine::Canvas* canvas = nullptr;
    float fittedScale = 0;  // the canvas scale of the last fit; 0 before the first
    float fittedAboveBottom = 0;
    engine::RectTransform* box = nullptr;
    float designFontSize = 0;
    engine::Vector2 designSize{};
    engine::Vector2 designPosition{};
};

}  // namespace game
