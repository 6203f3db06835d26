#pragma once
// The taps-left counter: a star sprite and "{0} taps left". It shows the current count as soon as
// it is enabled, because a level announces its starting count before its gameplay screen exists,
// and follows every change after that. Negative counts are ignored.
#include "engine/scene/Component.h"
#include "game/core/Events.h"

namespace engine {
class TextLabel;
}

namespace game {

class TapsLeftUpdate : public engine::Component {
public:
    static constexpr const char* kFormat = "<sprite name=\"Star_0\">{0} taps left";

    void UpdateText(const event::TapsChanged& taps);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TextLabel* text = nullptr;
};

}  // namespace game
