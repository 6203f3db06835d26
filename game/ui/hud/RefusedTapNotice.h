#pragma once
// One short line over the board that says why a tap was refused ("The highest number can't be
// tapped"), the first few times in a game: enough to learn the rule, then the shake alone says
// it. It shows for a moment and fades; a new game (the tutorial or a level's start) tells again.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/Events.h"
#include "game/core/GameState.h"
#include "game/play/TapRefusal.h"

namespace engine {
class CanvasGroup;
class UIText;
}  // namespace engine

namespace game {

class RefusedTapNotice : public engine::Component {
public:
    static constexpr int kTimesPerGame = 3;
    static constexpr float kShowSeconds = 1.6f;
    static constexpr float kFadeSeconds = 0.3f;

    // Template settings: the line (hidden at rest), its group (which fades) and its text.
    engine::Ref<engine::GameObject> line;
    engine::CanvasGroup* group = nullptr;
    engine::UIText* text = nullptr;

    void Tell(const event::TapRefused& refused);
    void OnGameStateChange(const event::GameStateChanged& change);
    int told() const { return toldThisGame; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();

    int toldThisGame = 0;
    std::optional<engine::Tween> fade;
};

}  // namespace game
