#pragma once
// Flying combo labels: every merge shows "x{combo}" at the merge on screen and lets it drift up
// and to the right for a second, the whole label kept over the board at every window shape. The
// labels are a fixed set; with every one in flight, the label that has flown longest is taken
// over for the new combo.
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/Events.h"

namespace engine {
class Camera;
class GameObject;
class TextLabel;
}  // namespace engine

namespace game {

class ShowCombo : public engine::Component {
public:
    static constexpr const char* kFormat = "x{0}";

    // Template settings, parallel lists: comboLabels[i] is the label of comboObjects[i].
    std::vector<engine::GameObject*> comboObjects;
    std::vector<engine::TextLabel*> comboLabels;

    void DisplayCombo(const event::Combo& combo);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t NextLabel() const;
    // Screen pixels per interface unit of the label's canvas.
    static float ScaleOf(const engine::GameObject& label);
    // Half the label's size on the screen, in pixels.
    static engine::Vector2 HalfSizeOf(const engine::GameObject& label);

    engine::Ref<engine::Camera> cam;
    std::vector<std::optional<engine::Tween>> flights;
    std::vector<unsigned long long> launchOrder;
    unsigned long long launches = 0;
};

}  // namespace game
