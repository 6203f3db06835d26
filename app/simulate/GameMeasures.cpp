#include "app/simulate/GameMeasures.h"

#include <algorithm>

#include "game/core/EventBus.h"
#include "game/board/GridNode.h"
#include "game/core/Message.h"
#include "game/play/ScoreManager.h"

namespace chainup::simulate {

using game::EventBus;
using game::Message;

GameMeasures::GameMeasures(int startingBest) {
    measures_.bestNumber = startingBest;
    EventBus::Subscribe(Message::OnGridUpdate, this, &GameMeasures::OnGridUpdate);
    EventBus::Subscribe(Message::OnCombo, this, &GameMeasures::OnCombo);
    EventBus::Subscribe(Message::OnMergeComplete, this, &GameMeasures::OnMergeComplete);
    EventBus::Subscribe(Message::OnNewBiggestNumber, this, &GameMeasures::OnNewBiggestNumber);
}

GameMeasures::~GameMeasures() {
    EventBus::Unsubscribe(Message::OnGridUpdate, this, &GameMeasures::OnGridUpdate);
    EventBus::Unsubscribe(Message::OnCombo, this, &GameMeasures::OnCombo);
    EventBus::Unsubscribe(Message::OnMergeComplete, this, &GameMeasures::OnMergeComplete);
    EventBus::Unsubscribe(Message::OnNewBiggestNumber, this, &GameMeasures::OnNewBiggestNumber);
}

Measures GameMeasures::Current() const {
    Measures current = measures_;
    current.score = game::ScoreManager::Score();
    return current;
}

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

}  // namespace chainup::simulate
