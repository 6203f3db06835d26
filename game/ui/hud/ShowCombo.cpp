#include "game/ui/hud/ShowCombo.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

namespace {
constexpr engine::Vector3 kDrift{100, 200, 0};  // screen pixels
constexpr float kFlightTime = 1.0f;
}  // namespace

void ShowCombo::Awake() {
    if (comboObjects.empty() || comboObjects.size() != comboLabels.size())
        throw std::logic_error("ShowCombo on \"" + gameObject().name() + "\" needs one label for each combo object");
    cam = engine::Camera::main();
    flights.resize(comboObjects.size());
    launchOrder.resize(comboObjects.size());
}

void ShowCombo::OnEnable() { EventBus::Subscribe(Message::OnCombo, this, &ShowCombo::DisplayCombo); }

void ShowCombo::OnDisable() { EventBus::Unsubscribe(Message::OnCombo, this, &ShowCombo::DisplayCombo); }

void ShowCombo::DisplayCombo(int combo, engine::Vector3 position) {
    const std::size_t index = NextLabel();
    if (flights[index]) flights[index]->Kill();
    comboLabels[index]->text = FormatNumber(kFormat, combo);
    engine::GameObject& label = *comboObjects[index];
    label.SetActive(true);
    const engine::Vector3 start = cam ? cam->WorldToScreenPoint(position) : position;
    label.transform().SetPosition(start);
    launchOrder[index] = ++launches;
    flights[index] = engine::Tween::Move(label.transform(), start + kDrift, kFlightTime).OnComplete([&label] {
        label.SetActive(false);
    });
}

// The first free label in list order; with none free, the one launched first.
std::size_t ShowCombo::NextLabel() const {
    const auto free = std::find_if(comboObjects.begin(), comboObjects.end(),
                                   [](const engine::GameObject* object) { return !object->activeSelf(); });
    if (free != comboObjects.end()) return static_cast<std::size_t>(free - comboObjects.begin());
    return static_cast<std::size_t>(std::min_element(launchOrder.begin(), launchOrder.end()) - launchOrder.begin());
}

}  // namespace game
