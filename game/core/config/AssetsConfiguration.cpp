#include "game/core/config/AssetsConfiguration.h"

#include <algorithm>

namespace game {

namespace {

// A file name in the settings folder: a path could reach any JSON file on the disk.
bool IsAssetName(const std::string& name) {
    const auto plain = [](unsigned char c) { return c >= 0x20 && c != 0x7F && c != '/' && c != '\\'; };
    return !name.empty() && std::all_of(name.begin(), name.end(), plain);
}

}  // namespace

AssetsConfiguration AssetsConfiguration::FromAsset(const engine::SettingsAsset& asset) {
    AssetsConfiguration config;
    const std::string themeName = asset.ReadString("ColorTheme");
    if (!IsAssetName(themeName)) {
        asset.Fail("ColorTheme",
                   "expected the name of a settings asset, not " + engine::SettingsAsset::Quote(themeName));
    }
    config.ColorTheme =
        std::make_shared<const game::ColorTheme>(game::ColorTheme::FromAsset(engine::SettingsAsset::Load(themeName)));
    return config;
}

}  // namespace game
