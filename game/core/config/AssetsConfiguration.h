#pragma once
// Points at the colour theme in use; Assets.json names its file ({"ColorTheme": "ColorTheme"}).
#include <memory>
#include <string_view>

#include "game/core/config/ColorTheme.h"
#include "game/core/config/ConfigurationKind.h"

namespace game {

class AssetsConfiguration : public ConfigurationKind<AssetsConfiguration> {
public:
    static constexpr std::string_view kAssetName = "Assets";  // _Configuration/Assets.json
    std::shared_ptr<const game::ColorTheme> ColorTheme;

    static AssetsConfiguration FromAsset(const engine::SettingsAsset& asset);
};

}  // namespace game
