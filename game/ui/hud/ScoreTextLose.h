#pragma once
// The final score, or with isBest the best score, on the game-over screen. It is written once, when
// the game-over state is entered, and keeps those values when the score is reset right after.
#include "game/ui/hud/ScoreLabel.h"

namespace game {

class ScoreTextLose : public ScoreLabel {
public:
    static constexpr const char* kScoreFormat = "Your score: {0}";
    static constexpr const char* kBestFormat = "Best score: {0}";

    ScoreTextLose() : ScoreLabel(kKind) {}

private:
    static constexpr Kind kKind{
        "ScoreTextLose", kScoreFormat, kBestFormat,
        [](GameState entered) { return entered == GameState::GameOverWin || entered == GameState::GameOverLose; },
        false};
};

}  // namespace game
