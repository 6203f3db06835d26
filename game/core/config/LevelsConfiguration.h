#pragma once
// The board size, and the level list with its repeat rule (no level template is played yet).
#include <string>
#include <string_view>
#include <vector>

#include "game/core/config/ConfigurationKind.h"

namespace game {

class LevelsConfiguration : public ConfigurationKind<LevelsConfiguration> {
public:
    static constexpr std::string_view kAssetName = "Levels";  // _Configuration/Levels.json
    std::vector<std::string> AllLevels;                       // level template names
    int LevelRepeatStartIndex = 0;                            // an index into AllLevels, or 0 or more when it is empty
    int Width = 0;                                            // cells, 1 to 64
    int Height = 0;                                           // cells, 1 to 64; at least 2 cells in all

    static LevelsConfiguration FromAsset(const engine::SettingsAsset& asset);

    // The first AllLevels.size() levels in order, then the levels from LevelRepeatStartIndex on in
    // a cycle. Needs 0 <= LevelRepeatStartIndex < AllLevels.size() and levelProgress >= 0;
    // std::out_of_range otherwise.
    const std::string& GetReapitingLevel(int levelProgress) const;
};

}  // namespace game
