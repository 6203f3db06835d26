/*
 * Tallies one game by listening to its events. The constructor subscribes a handler for each kind
 * of event and the destructor takes the same handlers off again; in between, the handlers update
 * one shared Measures record, which Current hands out as a copy.
 */
#include "app/simulate/GameMeasures.h"

#include <algorithm>

#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"

namespace chainup::simulate {

using game::EventBus;

GameMeasures::GameMeasures(int startingBest) {
    // The starting number is a floor: a game that makes no higher one still reports it.
    measures_.bestNumber = startingBest;
    EventBus::Subscribe<&GameMeasures::OnGridUpdate>(this);
    EventBus::Subscribe<&GameMeasures::OnCombo>(this);
    EventBus::Subscribe<&GameMeasures::OnMergeComplete>(this);
    EventBus::Subscribe<&GameMeasures::OnNewBiggestNumber>(this);
    EventBus::Subscribe<&GameMeasures::OnScoreChanged>(this);
}

GameMeasures::~GameMeasures() {
    // The bus was given this object's address, so a handler added to the constructor needs its
    // counterpart here, or events could reach a destroyed object.
    EventBus::Unsubscribe<&GameMeasures::OnGridUpdate>(this);
    EventBus::Unsubscribe<&GameMeasures::OnCombo>(this);
    EventBus::Unsubscribe<&GameMeasures::OnMergeComplete>(this);
    EventBus::Unsubscribe<&GameMeasures::OnNewBiggestNumber>(this);
    EventBus::Unsubscribe<&GameMeasures::OnScoreChanged>(this);
}

Measures GameMeasures::Current() const { return measures_; }

void GameMeasures::OnGridUpdate(const game::event::TapAccepted&) { ++measures_.taps; }

void GameMeasures::OnCombo(const game::event::Combo&) { ++measures_.merges; }

void GameMeasures::OnMergeComplete(const game::event::ChainComplete& chain) {
    // Chains of 3, 0 and 2 merges give 1 elimination, 5 stars and a longest chain of 3.
    if (chain.merges == 0) ++measures_.eliminations;
    measures_.stars += chain.merges;
    measures_.longestChain = std::max(measures_.longestChain, chain.merges);
}

void GameMeasures::OnNewBiggestNumber(const game::event::NewBiggestNumber& biggest) {
    if (biggest.newHighest) measures_.bestNumber = std::max(measures_.bestNumber, biggest.number);
}

// A lost game puts the score back to 0: the game's score is the highest it reached.
void GameMeasures::OnScoreChanged(const game::event::ScoreChanged& changed) {
    measures_.score = std::max(measures_.score, changed.score);
}

}  // namespace chainup::simulate
