#pragma once
// The look of the board: the node and tile template names and the tile palette. Number n takes
// palette entry (n - 1) modulo its size. Tiles point at these materials and never copy them, so
// painting another look's colours into them recolours every tile at once. "Looks" gives the
// other looks' palettes, as many colours each ({"highContrast": ["#RRGGBB", ...]}); a look it
// leaves out keeps the designed colours.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/storage/SettingsAsset.h"
#include "game/core/Look.h"

namespace game {

class ColorTheme {
public:
    std::string FilePath;  // the asset it was read from, for messages about its fields
    std::string NodeTemplate;
    std::string TileTemplate;
    std::vector<std::shared_ptr<engine::Material>> TileMaterials;  // never empty once loaded

    // Each look's colours for TileMaterials, in their order.
    const std::vector<engine::Color>& TileColorsOf(Look look) const {
        return lookTileColors[static_cast<std::size_t>(look)];
    }

    static ColorTheme FromAsset(const engine::SettingsAsset& asset);

private:
    std::array<std::vector<engine::Color>, kLooks.size()> lookTileColors;
};

}  // namespace game
