#include "app/simulate/GameMeasures.h"

#include <algorithm>

#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"

namespace chainup::simulate {

using game::EventBus;
using game::Message;

GameMeasures::GameMeasures(int startingBest) {
    measures_.bestNumber = startingBest;
    EventBus::Subscribe(Message::OnGridUpdate, this, &GameMeasures::OnGridUpdate);
    EventBus::Subscribe(Message::OnCombo, this, &GameMeasures::OnCombo);
    EventBus::Subscribe(Message::OnMergeComplete, this, &GameMeasures::OnMergeComplete);
    EventBus::Subscribe(Message::OnNewBiggestNumber, this, &GameMeasures::OnNewBiggestNumber);
    EventBus::Subscribe(Message::OnScoreChanged, this, &GameMeasures::OnScoreChanged);
}

GameMeasures::~GameMeasures() {
    EventBus::Unsubscribe(Message::OnGridUpdate, this, &GameMeasures::OnGridUpdate);
    EventBus::Unsubscribe(Message::OnCombo, this, &GameMeasures::OnCombo);
    EventBus::Unsubscribe(Message::OnMergeComplete, this, &GameMeasures::OnMergeComplete);
    EventBus::Unsubscribe(Message::OnNewBiggestNumber, this, &GameMeasures::OnNewBiggestNumber);
    EventBus::Unsubscribe(Message::OnScoreChanged, this, &GameMeasures::OnScoreChanged);
}

Measures GameMeasures::Current() const { return measures_; }

void GameMeasures::OnGridUpdate(game::GridNode*, int) { ++measures_.taps; }

void GameMeasures::OnCombo(int, engine::Vector3) { ++measures_.merges; }

void GameMeasures::OnMergeComplete(int merges, engine::Vector3) {
    if (merges == 0) ++measures_.eliminations;
    measures_.stars += merges;
    measures_.longestChain = std::max(measures_.longestChain, merges);
}

void GameMeasures::OnNewBiggestNumber(int number, bool newHighest) {
    if (newHighest) measures_.bestNumber = std::max(measures_.bestNumber, number);
}

// A lost game puts the score back to 0: the game's score is the highest it reached.
void GameMeasures::OnScoreChanged(int score, int) { measures_.score = std::max(measures_.score, score); }

}  // namespace chainup::simulate
