#include "game/core/config/LevelsConfiguration.h"

#include <stdexcept>

namespace game {

namespace {
constexpr int kMaxBoardSide = 64;
}

LevelsConfiguration LevelsConfiguration::FromAsset(const engine::SettingsAsset& asset) {
    LevelsConfiguration config;
    config.AllLevels = asset.ReadStringList("AllLevels");
    config.LevelRepeatStartIndex = asset.ReadInt("LevelRepeatStartIndex", 0);
    config.Width = asset.ReadInt("Width", 1, kMaxBoardSide);
    config.Height = asset.ReadInt("Height", 1, kMaxBoardSide);
    return config;
}

const std::string& LevelsConfiguration::GetReapitingLevel(int levelProgress) const {
    const auto count = static_cast<long long>(AllLevels.size());
    if (levelProgress < 0) throw std::out_of_range("GetReapitingLevel: level progress below 0");
    if (levelProgress < count) return AllLevels[static_cast<std::size_t>(levelProgress)];
    const long long start = LevelRepeatStartIndex;
    if (start < 0 || start >= count) throw std::out_of_range("GetReapitingLevel: LevelRepeatStartIndex outside AllLevels");
    return AllLevels[static_cast<std::size_t>(start + (levelProgress - start) % (count - start))];
}

}  // namespace game
