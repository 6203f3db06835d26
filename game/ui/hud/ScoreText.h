#pragma once
// The running score on the gameplay screen, or, with isBest, the best score. It fills itself in
// when the game enters Gameplay and follows every change of the score after that.
#include "game/ui/hud/ScoreLabel.h"

namespace game {

class ScoreText : public ScoreLabel {
public:
    static constexpr const char* kScoreFormat = "{0}";
    static constexpr const char* kBestFormat = "Best: {0}";

    ScoreText() : ScoreLabel(kKind) {}

private:
    static constexpr Kind kKind{"ScoreText", kScoreFormat, kBestFormat,
                                [](GameState entered) { return entered == GameState::Gameplay; }, true};
};

}  // namespace game
