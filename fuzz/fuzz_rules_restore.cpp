// A hostile saved game straight into the rules model, as the game restores one, then taps: no
// scene, no file, so a second covers thousands of inputs where the scene's restore covers a
// handful. The bytes pick the settings (any the settings files accept), the seed, the budget, the
// saved tiles (cells on the board, off it or repeated; numbers from below 1 to the save's bound)
// and the scores (to the save's bounds), then up to 64 taps anywhere. Fails when a turn disagrees with its own
// check, a refused tap changes the game, a copy plays a tap otherwise than the original, or a
// board is left with a hole, a budget below zero or a lowered best score.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/core/SaveBounds.h"
#include "game/rules/Game.h"

namespace {

using game::rules::Board;
using game::rules::Cell;
using game::rules::Game;
using game::rules::PlacedTile;
using game::rules::Refusal;
using game::rules::Settings;
using game::rules::Story;

constexpr int kMaxBoardSide = 16;  // what the levels' settings accept
constexpr int kMaxTaps = 64;
constexpr std::array kEdgeNumbers{
    0, -1, 1, 2, game::kMaxTileNumber, game::kMaxTileNumber - 1, game::kMaxSavedScore, INT_MIN};

// Mostly small, now and then at an edge; never beyond what a save file may hold.
int Number(FuzzedDataProvider& bytes, int low, int high, int bound) {
    if (bytes.ConsumeIntegralInRange(0, 7) != 0) return bytes.ConsumeIntegralInRange(low, high);
    return std::clamp(bytes.PickValueInArray(kEdgeNumbers), -bound, bound);
}

Settings HostileSettings(FuzzedDataProvider& bytes) {
    Settings settings;
    settings.width = bytes.ConsumeIntegralInRange(1, kMaxBoardSide);
    const int tallest = std::min(kMaxBoardSide, Board::kMaxCells / settings.width);
    settings.height = bytes.ConsumeIntegralInRange(settings.width == 1 ? 2 : 1, tallest);
    const int cells = settings.width * settings.height;
    settings.numberToMerge = bytes.ConsumeIntegralInRange(1, std::min(3, cells - 1));
    settings.maxNumberSpawnSubtractor = bytes.ConsumeIntegralInRange(0, 64);
    return settings;
}

// Mostly on the board, now and then just off it or far away.
Cell AnyCell(FuzzedDataProvider& bytes, const Settings& settings) {
    switch (bytes.ConsumeIntegralInRange(0, 15)) {
        case 0: return {-1, bytes.ConsumeIntegralInRange(0, settings.height - 1)};
        case 1: return {bytes.ConsumeIntegralInRange(0, settings.width - 1), settings.height};
        case 2: return {bytes.ConsumeIntegral<int>(), bytes.ConsumeIntegral<int>()};
        default:
            return {bytes.ConsumeIntegralInRange(0, settings.width - 1),
                    bytes.ConsumeIntegralInRange(0, settings.height - 1)};
    }
}

std::vector<PlacedTile> HostileTiles(FuzzedDataProvider& bytes, const Settings& settings) {
    std::vector<PlacedTile> tiles(bytes.ConsumeIntegralInRange(0, Board::kMaxCells + 8));
    const bool inOrder = bytes.ConsumeBool();  // a whole board as the game saves it
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int index = static_cast<int>(i);
        tiles[i].cell = inOrder ? Cell{index % settings.width, index / settings.width} : AnyCell(bytes, settings);
        tiles[i].number = Number(bytes, 1, 12, game::kMaxTileNumber);
    }
    return tiles;
}

bool Full(const Board& board) {
    for (int i = 0; i < board.Size(); ++i)
        if (board.Number(i) < 1) return false;
    return true;
}

bool AnyTapTaken(const Game& game) {
    const Board& board = game.board();
    for (int i = 0; i < board.Size(); ++i)
        if (game.Check(board.CellOf(i)) == Refusal::None) return true;
    return false;
}

void CheckRestored(const Game& game, const std::vector<PlacedTile>& tiles, int taps) {
    fuzz::Require(game.board().Width() == game.GameSettings().width, "the board has the settings' width");
    fuzz::Require(game.board().Height() == game.GameSettings().height, "the board has the settings' height");
    fuzz::Require(Full(game.board()), "a restored board has a hole or a number below 1");
    fuzz::Require(game.Lost() == (taps <= 0), "a restored game is lost exactly when its budget is spent");
    fuzz::Require(game.TapsLeft() >= 0, "a restored budget below zero");
    if (game.Restorable(tiles) && !game.Lost())
        fuzz::Require(AnyTapTaken(game), "a restorable board without a tap to take");
}

Story story, copyStory;

void Tap(Game& game, Cell cell) {
    const Game before = game;
    Game copy = game;
    const Refusal checked = game.Check(cell);
    const game::rules::TurnResult result = game.Play(cell, &story);
    const game::rules::TurnResult copyResult = copy.Play(cell, &copyStory);
    fuzz::Require(result.refusal == checked, "a turn refused otherwise than its check said");
    fuzz::Require(copy == game && copyResult.points == result.points && copyResult.merges == result.merges,
                  "a copy played the tap otherwise");
    fuzz::Require(story.Size() == copyStory.Size() && std::equal(story.begin(), story.end(), copyStory.begin()),
                  "a copy told the tap otherwise");
    if (!result.Accepted()) {
        fuzz::Require(game == before && story.Empty(), "a refused tap changed the game");
        return;
    }
    fuzz::Require(Full(game.board()), "a turn left a hole or a number below 1");
    fuzz::Require(game.TapsLeft() >= 0, "a turn left a budget below zero");
    fuzz::Require(game.BestScore() >= before.BestScore(), "a turn lowered the best score");
    fuzz::Require(!game.Lost() || (game.TapsLeft() == 0 && game.Score() == 0), "a lost game keeps taps or a score");
    fuzz::Require(result.lost == game.Lost(), "the turn's loss and the game's disagree");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    const Settings settings = HostileSettings(bytes);
    Game game(settings, bytes.ConsumeIntegral<std::uint64_t>());  // a saved board means the tutorial is done
    const int taps = Number(bytes, -10, 10, game::kMaxSavedTaps);
    const std::vector<PlacedTile> tiles = HostileTiles(bytes, settings);
    const int score = std::max(0, Number(bytes, 0, 5000, game::kMaxSavedScore));
    const int best = std::max(0, Number(bytes, 0, 10000, game::kMaxSavedScore));
    try {
        game.Restore(tiles, taps);
        CheckRestored(game, tiles, taps);
        game.SetScores(score, best);
        for (int i = 0; i < kMaxTaps && bytes.remaining_bytes() > 0; ++i) Tap(game, AnyCell(bytes, settings));
    } catch (const std::exception& error) {
        fuzz::Fail(std::string("exception: ") + error.what());
    }
    return 0;
}
