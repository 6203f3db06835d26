#include "game/ui/hud/ShowCombo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

namespace {
constexpr engine::Vector3 kDrift{100, 200, 0};  // interface units: the same share of the canvas at every size
constexpr float kFlightTime = 1.0f;
constexpr float kHalfCell = 0.5f;  // world units: cells sit one unit apart

// The board's cells on the screen, in pixels; empty before the grid exists.
engine::Rect BoardOnScreen(const engine::Camera& camera) {
    const GridManager* grid = GridManager::instance();
    if (!grid || grid->Nodes.empty()) return {};
    engine::Vector3 low = grid->Nodes.front()->Position(), high = low;
    for (const GridNode* node : grid->Nodes) {
        const engine::Vector3 p = node->Position();
        low = {std::min(low.x, p.x), std::min(low.y, p.y), p.z};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), p.z};
    }
    const engine::Vector3 a = camera.WorldToScreenPoint(low - engine::Vector3{kHalfCell, kHalfCell, 0});
    const engine::Vector3 b = camera.WorldToScreenPoint(high + engine::Vector3{kHalfCell, kHalfCell, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The centre nearest `point` that keeps a box of `half` size inside `area`; the area's centre on
// an axis where the box does not fit.
float ClampAxis(float point, float half, float low, float high) {
    if (high - low < 2 * half) return (low + high) / 2;
    return std::clamp(point, low + half, high - half);
}

engine::Vector3 KeepInside(engine::Vector3 point, engine::Vector2 half, const engine::Rect& area) {
    return {ClampAxis(point.x, half.x, area.xMin(), area.xMax()), ClampAxis(point.y, half.y, area.yMin(), area.yMax()),
            point.z};
}
}  // namespace

void ShowCombo::Awake() {
    if (comboObjects.empty() || comboObjects.size() != comboLabels.size())
        throw std::logic_error("ShowCombo on \"" + gameObject().name() + "\" needs one label for each combo object");
    cam = engine::Camera::main();
    flights.resize(comboObjects.size());
    launchOrder.resize(comboObjects.size());
}

void ShowCombo::OnEnable() { EventBus::Subscribe<&ShowCombo::DisplayCombo>(this); }

void ShowCombo::OnDisable() { EventBus::Unsubscribe<&ShowCombo::DisplayCombo>(this); }

void ShowCombo::DisplayCombo(const event::Combo& combo) {
    const std::size_t index = NextLabel();
    if (flights[index]) flights[index]->Kill();
    comboLabels[index]->text = FormatNumber(kFormat, combo.tilesMerged);
    engine::GameObject& label = *comboObjects[index];
    label.SetActive(true);
    engine::Vector3 start = cam ? cam->WorldToScreenPoint(combo.position) : combo.position;
    engine::Vector3 end = start + kDrift * ScaleOf(label);
    // Both ends inside the board keep the whole straight flight over it, clear of the HUD around it.
    if (const engine::Rect board = cam ? BoardOnScreen(*cam) : engine::Rect{}; board.width > 0) {
        const engine::Vector2 half = HalfSizeOf(label);
        start = KeepInside(start, half, board);
        end = KeepInside(end, half, board);
    }
    label.transform().SetPosition(start);
    launchOrder[index] = ++launches;
    flights[index] =
        engine::Tween::Move(label.transform(), end, kFlightTime).OnComplete([&label] { label.SetActive(false); });
}

float ShowCombo::ScaleOf(const engine::GameObject& label) {
    const auto* canvas = label.GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

engine::Vector2 ShowCombo::HalfSizeOf(const engine::GameObject& label) {
    const auto* rect = label.GetComponent<engine::RectTransform>();
    if (!rect) return {};
    const engine::Rect onScreen = rect->screenRect();
    return {onScreen.width / 2, onScreen.height / 2};
}

// The first free label in list order; with none free, the one launched first.
std::size_t ShowCombo::NextLabel() const {
    const auto free = std::find_if(comboObjects.begin(), comboObjects.end(),
                                   [](const engine::GameObject* object) { return !object->activeSelf(); });
    if (free != comboObjects.end()) return static_cast<std::size_t>(free - comboObjects.begin());
    return static_cast<std::size_t>(std::min_element(launchOrder.begin(), launchOrder.end()) - launchOrder.begin());
}

}  // namespace game
