#pragma once
// The golden games: whole games recorded turn by turn from the game scene, which every player of
// the rules (the scene itself, the rules model) must reproduce exactly. The file, one line each:
//   game <policy> <seed> <tutorial|fresh>      a game: who chose its taps, its seed, how it starts
//   - <board> <taps> <score> <best> <state>    the state before the first tap
//   <column>,<row> <board> <taps> ...          a tap (row from the bottom) and the settled state
// A board is its rows from the top, '/' between them, each cell one base-36 digit (0 is empty).
// `CHAINUP_RECORD_GOLDEN=1 build/chainup_app_tests --gtest_filter='GoldenGames*'` records it afresh.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameDump.h"
#include "game/rules/Game.h"

namespace testing_support {

struct GoldenTurn {
    int column = -1;  // -1: the start, before any tap
    int row = -1;
    std::string board;
    int taps = 0;
    int score = 0;
    int best = 0;
    std::string state;
    bool operator==(const GoldenTurn&) const = default;
};

struct GoldenGame {
    std::string policy;
    std::uint64_t seed = 0;
    bool tutorial = false;  // starts on a first launch, else on a fresh board with the tutorial done
    std::vector<GoldenTurn> turns;
};

std::filesystem::path GoldenGamesPath();
std::vector<GoldenGame> ReadGoldenGames(const std::filesystem::path& path);
void WriteGoldenGames(const std::filesystem::path& path, const std::vector<GoldenGame>& games);
std::string BoardText(const chainup::Board& board);
std::string TurnText(const GoldenTurn& turn);
// The rules model's state as a golden turn, after the tap at (column, row), or at the start.
GoldenTurn TurnOf(const game::rules::Game& game, int column = -1, int row = -1);
// The model at a golden game's start, on the given settings.
game::rules::Game StartOf(const GoldenGame& golden, const game::rules::Settings& settings);

}  // namespace testing_support
