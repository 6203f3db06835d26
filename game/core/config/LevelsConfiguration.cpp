/*
 * Reads the level list and board size, refusing boards that are too small or too large for the
 * rules, and maps a player's progress to a level name. Progress runs once through the whole list
 * and then cycles through its tail.
 */
#include "game/core/config/LevelsConfiguration.h"

#include <limits>
#include <stdexcept>

#include "game/rules/Board.h"

namespace game {

namespace {

constexpr int kMaxBoardSide = 16;
// A board of one cell has no legal tap: its only tile always shows the highest number.
constexpr int kMinBoardCells = 2;

// An empty list has no last index, so any start from 0 up is accepted at load.
int LastIndex(const std::vector<std::string>& list) {
    return list.empty() ? std::numeric_limits<int>::max() : static_cast<int>(list.size()) - 1;
}

}  // namespace

LevelsConfiguration LevelsConfiguration::FromAsset(const engine::SettingsAsset& asset) {
    LevelsConfiguration config;
    config.AllLevels = asset.ReadStringList("AllLevels");
    // AllLevels has to be read first, because its length sets the upper bound here.
    config.LevelRepeatStartIndex = asset.ReadInt("LevelRepeatStartIndex", 0, LastIndex(config.AllLevels));
    config.Width = asset.ReadInt("Width", 1, kMaxBoardSide);
    config.Height = asset.ReadInt("Height", 1, kMaxBoardSide);
    // Each side has been bounded by now, so the product is at most 256 and cannot overflow; 1 x 1
    // is what this refuses.
    if (config.Width * config.Height < kMinBoardCells) {
        asset.Fail("Width", "expected a board of at least " + std::to_string(kMinBoardCells) + " cells, not " +
                                std::to_string(config.Width) + " x " + std::to_string(config.Height));
    }
    // The rules keep a board in a value of fixed size.
    if (config.Width * config.Height > rules::Board::kMaxCells) {
        asset.Fail("Width", "expected a board of at most " + std::to_string(rules::Board::kMaxCells) + " cells, not " +
                                std::to_string(config.Width) + " x " + std::to_string(config.Height));
    }
    return config;
}

const std::string& LevelsConfiguration::GetReapitingLevel(int levelProgress) const {
    const auto count = static_cast<long long>(AllLevels.size());
    if (levelProgress < 0) throw std::out_of_range("GetReapitingLevel: level progress below 0");
    if (levelProgress < count) return AllLevels[static_cast<std::size_t>(levelProgress)];
    const long long start = LevelRepeatStartIndex;
    // Also catches an empty list, and keeps the divisor below at 1 or more.
    if (start < 0 || start >= count)
        throw std::out_of_range("GetReapitingLevel: LevelRepeatStartIndex outside AllLevels");
    // With 5 levels and a start of 2 the cycle is 3 long: progress 5 gives 2 + 3 % 3 = 2, and
    // progress 9 gives 2 + 7 % 3 = 3.
    return AllLevels[static_cast<std::size_t>(start + (levelProgress - start) % (count - start))];
}

}  // namespace game
