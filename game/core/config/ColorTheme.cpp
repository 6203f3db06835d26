#include "game/core/config/ColorTheme.h"

namespace game {

ColorTheme ColorTheme::FromAsset(const engine::SettingsAsset& asset) {
    ColorTheme theme;
    theme.FilePath = asset.FilePath();
    theme.NodeTemplate = asset.ReadString("NodeTemplate");
    theme.TileTemplate = asset.ReadString("TileTemplate");
    for (const engine::SettingsAsset& entry : asset.ReadObjectList("TileMaterials")) {
        theme.TileMaterials.push_back(
            std::make_shared<engine::Material>(engine::Material{entry.ReadString("name"), entry.ReadColor("color")}));
    }
    if (theme.TileMaterials.empty()) asset.Fail("TileMaterials", "expected at least one material");
    return theme;
}

}  // namespace game
