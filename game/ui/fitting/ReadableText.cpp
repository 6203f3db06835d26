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
    if (!box)
        if (auto* own = GetComponent<engine::RectTransform>()) Hold(*own);
    if (!label || !box)
        throw std::logic_error("ReadableText on \"" + gameObject().name() + "\" needs a UIText and a box");
    designFontSize = label->fontSize;
}

void ReadableText::Fit() {
    if (!label || designFontSize <= 0) return;
    const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (scale <= 0) return;
    label->fontSize = std::max(designFontSize, kMinLineHeight / scale);
    const float growth = label->fontSize / designFontSize;
    box->sizeDelta = {boxFitsOneLine ? designSize.x * growth : designSize.x, std::max(designSize.y, label->fontSize)};
    if (keepBelow) {
        const float aboveBottom = keepBelow->anchoredPosition.y - keepBelow->sizeDelta.y / 2;
        box->anchoredPosition.y = std::min(designPosition.y, aboveBottom - box->sizeDelta.y / 2);
    }
}

}  // namespace game
