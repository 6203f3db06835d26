#pragma once
// One simulated game: a fresh board with the tutorial behind it, the rules' generator seeded with
// the game's own seed, played by a policy on the rules model alone, turn after turn. It ends when
// the game is lost, when no tile can be tapped, at the tap limit or on a quit signal. The same
// taps can then be played through the game scene (PlaySceneGame), which measures the game from
// the scene's own events: the scene is the reference, and the two rows agree.
#include <cstdint>
#include <functional>
#include <vector>

#include "app/GameSession.h"
#include "app/SessionDisplay.h"
#include "app/simulate/GameMeasures.h"
#include "app/simulate/Policy.h"
#include "app/simulate/TapTrace.h"
#include "game/rules/Game.h"

namespace chainup::simulate {

// The seed of game `index` of a run seeded with `runSeed`: any game can be replayed alone.
std::uint64_t GameSeed(std::uint64_t runSeed, int index);

struct GameSetup {
    std::uint64_t seed = 0;
    PolicyChoice policy;
    int maxTaps = 10'000;
};

// Empty saves in memory but for a record that says the tutorial is done, scores at zero, and
// the generators seeded: what a game's scene is then built on.
void PrepareFreshGame(std::uint64_t seed);

// Called after every turn with the tap just played and the game after it.
using TurnObserver = std::function<void(const Cell& tap, const game::rules::Game& game)>;
// Called after every settle of the scene with the tap just played.
using SettleObserver = std::function<void(const Cell& tap, GameSession& session)>;

// On the rules model, with the loaded settings. With a trace, each tap is added to it (its game
// index and policy left for the caller to fill).
Measures PlayGame(const GameSetup& setup, const TurnObserver& observer = {}, std::vector<TapRecord>* trace = nullptr);

// The taps played through the game scene, tap and settle, from the same fresh start. The data
// folder must already be set (PersistentData::SetPath); nothing is written in it. Throws
// SessionError when the scene refuses a tap.
Measures PlaySceneGame(const GameSetup& setup, const std::vector<Cell>& taps, const SettleObserver& observer = {},
                       const SessionDisplayMaker& display = {});

}  // namespace chainup::simulate
