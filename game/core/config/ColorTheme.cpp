/*
 * Builds the tile materials from the theme asset, then one colour list per look in the same order
 * as those materials. The materials' own colours serve as the Dark palette and as the default for
 * the other looks, which the optional Looks object then replaces one by one.
 */
#include "game/core/config/ColorTheme.h"

namespace game {

namespace {

std::vector<engine::Color> LookPalette(const engine::SettingsAsset& looks, std::string_view name, std::size_t size) {
    std::vector<engine::Color> colors;
    for (const std::string& hex : looks.ReadStringList(name)) {
        const std::optional<engine::Color> color = engine::Color::FromHex(hex);
        // Relies on Fail throwing, since the colour is dereferenced right after.
        if (!color)
            looks.Fail(name, "expected colours \"#RRGGBB\" or \"#RRGGBBAA\", not " + engine::SettingsAsset::Quote(hex));
        colors.push_back(*color);
    }
    // Palettes are matched to materials by position, so a shorter or longer list is refused.
    if (colors.size() != size)
        looks.Fail(name, "expected one colour for each of the " + std::to_string(size) + " TileMaterials");
    return colors;
}

}  // namespace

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
    std::vector<engine::Color>& designed = theme.lookTileColors[static_cast<std::size_t>(Look::Dark)];
    for (const auto& material : theme.TileMaterials) designed.push_back(material->color);
    // Starts at 1 because slot 0 is taken to be Dark's, already filled through the reference
    // above.
    for (std::size_t i = 1; i < kLooks.size(); ++i) theme.lookTileColors[i] = designed;
    if (!asset.Has("Looks")) return theme;
    const engine::SettingsAsset looks = asset.ReadObject("Looks");
    // A Dark entry under Looks is ignored: that palette comes from TileMaterials.
    for (Look look : kLooks)
        if (look != Look::Dark && looks.Has(NameOf(look)))
            theme.lookTileColors[static_cast<std::size_t>(look)] = LookPalette(looks, NameOf(look), designed.size());
    return theme;
}

}  // namespace game
