#include "game/core/config/AssetsConfiguration.h"

namespace game {

AssetsConfiguration AssetsConfiguration::FromAsset(const engine::SettingsAsset& asset) {
    AssetsConfiguration config;
    const std::string themeName = asset.ReadString("ColorTheme");
    config.ColorTheme = std::make_shared<const game::ColorTheme>(game::ColorTheme::FromAsset(engine::SettingsAsset::Load(themeName)));
    return config;
}

}  // namespace game
