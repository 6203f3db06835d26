#pragma once
// The running score on the gameplay screen, or, with isBest, the best score. It fills itself in
// when the game enters Gameplay and follows every change of the score after that.
#include "engine/scene/Component.h"
#include "game/core/GameState.h"

namespace engine {
class TextLabel;
}

namespace game {

class ScoreText : public engine::Component {
public:
    static constexpr const char* ScoreFormat = "{0}";
    static constexpr const char* BestFormat = "Best: {0}";

    bool isBest = false;  // template setting

    void LoadScore(GameState currState, GameState preState);
    void UpdateScore(int score, int bestScore);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TextLabel* text = nullptr;
};

}  // namespace game
