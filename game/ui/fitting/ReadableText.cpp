/*
 * Fits a label's font and box to the canvas scale, working from the design values recorded by Hold
 * and Awake. Update compares the scale and the lower edge of the box above with those of the last
 * fit, and calls Fit when either differs.
 */
#include "game/ui/fitting/ReadableText.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace game {

void ReadableText::Hold(engine::RectTransform& rect) {
    box = &rect;
    designSize = rect.sizeDelta;
    designPosition = rect.anchoredPosition;
}

void ReadableText::Awake() {
    label = GetComponent<engine::UIText>();
    // A box named earlier through Hold wins over the label's own rectangle.
    if (!box)
        if (auto* own = GetComponent<engine::RectTransform>()) Hold(*own);
    if (!label || !box)
        throw std::logic_error("ReadableText on \"" + gameObject().name() + "\" needs a UIText and a box");
    designFontSize = label->fontSize;
}

float ReadableText::CanvasScale() {
    if (!canvas) canvas = gameObject().GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

float ReadableText::AboveBottom() const {
    return keepBelow ? keepBelow->anchoredPosition.y - keepBelow->sizeDelta.y / 2 : 0;
}

// The box above may be refitted after this one in the same frame: follow it too.
void ReadableText::Update() {
    if (CanvasScale() != fittedScale || AboveBottom() != fittedAboveBottom) Fit();
}

// Each fit starts from the design values, so repeated fits do not add up. A design font of 16 at
// scale 0.5 becomes 12 / 0.5 = 24, a growth of 1.5, and a one-line box 40 wide becomes 60.
void ReadableText::Fit() {
    if (!label || designFontSize <= 0) return;
    const float scale = CanvasScale();
    if (scale <= 0) return;
    fittedScale = scale;
    label->fontSize = std::max(designFontSize, kMinLineHeight / scale);
    const float growth = label->fontSize / designFontSize;
    box->sizeDelta = {boxFitsOneLine ? designSize.x * growth : designSize.x, std::max(designSize.y, label->fontSize)};
    fittedAboveBottom = AboveBottom();
    // The box can only be pushed below its design place, never above it.
    if (keepBelow) box->anchoredPosition.y = std::min(designPosition.y, fittedAboveBottom - box->sizeDelta.y / 2);
}

}  // namespace game
