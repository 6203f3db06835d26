#pragma once
// One score label: the text label on its object shows the score or, with isBest, the best score, in
// the formats of its kind. It is filled in when the game enters one of its kind's states and, if its
// kind follows the score, rewritten on every change after that.
#include "engine/scene/Component.h"
#include "game/core/Events.h"
#include "game/core/GameState.h"

namespace engine {
class TextLabel;
}

namespace game {

class ScoreLabel : public engine::Component {
public:
    struct Kind {
        const char* name;  // names the component in the message about a missing text label
        const char* scoreFormat;
        const char* bestFormat;
        bool (*fillsIn)(GameState entered);
        bool followsScore;  // listens to ScoreChanged as well
    };

    bool isBest = false;  // template setting

    void LoadScore(const event::GameStateChanged& change);
    void UpdateScore(const event::ScoreChanged& changed);

protected:
    explicit ScoreLabel(const Kind& kind) : kind(kind) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Kind& kind;
    engine::TextLabel* text = nullptr;
};

}  // namespace game
