#pragma once
// The final score, or with isBest the best score, on the game-over screen. It is written once, when
// the game-over state is entered, and keeps those values when the score is reset right after.
#include "engine/scene/Component.h"
#include "game/core/GameState.h"

namespace engine {
class TextLabel;
}

namespace game {

class ScoreTextLose : public engine::Component {
public:
    static constexpr const char* ScoreFormat = "Your score: {0}";
    static constexpr const char* BestFormat = "Best score: {0}";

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
