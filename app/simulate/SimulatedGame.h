#pragma once
// One simulated game: a fresh board with the tutorial behind it, the game's generator seeded
// with the game's own seed, saves kept in memory, played by a policy as the runner plays a
// script: tap, then settle. It ends when the game is lost, when no tile can be tapped, at the
// tap limit or on a quit signal.
#include <cstdint>
#include <functional>

#include "app/GameSession.h"
#include "app/SessionDisplay.h"
#include "app/simulate/GameMeasures.h"
#include "app/simulate/Policy.h"

namespace chainup::simulate {

// The seed of game `index` of a run seeded with `runSeed`: any game can be replayed alone.
std::uint64_t GameSeed(std::uint64_t runSeed, int index);

struct GameSetup {
    std::uint64_t seed = 0;
    PolicyKind policy = PolicyKind::Random;
    int maxTaps = 10'000;
};

// Empty saves in memory but for a record that says the tutorial is done, scores at zero, and
// the game's generator seeded: what a game's scene is then built on.
void PrepareFreshGame(std::uint64_t seed);

// Called after every settle with the tap just played.
using SettleObserver = std::function<void(const Cell& tap, GameSession& session)>;

// The data folder must already be set (PersistentData::SetPath); nothing is written in it.
Measures PlayGame(const GameSetup& setup, const SettleObserver& observer = {}, const SessionDisplayMaker& display = {});

}  // namespace chainup::simulate
