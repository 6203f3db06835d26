/*
 * Turns the safe area from pixels into anchor fractions of the screen, once at Start.
 */
#include "game/ui/fitting/SafeAreaPanel.h"

#include "engine/base/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SafeAreaPanel::Awake() { panel = GetComponent<engine::RectTransform>(); }

void SafeAreaPanel::Start() { ApplySafeArea(); }

// On a 1000 by 2000 screen, an area from y 100 with height 1800 gives vertical anchors 0.05 and
// 0.95. A zero screen size returns before the division.
void SafeAreaPanel::ApplySafeArea() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (!panel || width <= 0 || height <= 0) return;
    const engine::Rect area = engine::Screen::safeArea();
    panel->anchorMin = {area.x / width, area.y / height};
    panel->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}

}  // namespace game
