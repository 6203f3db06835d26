#pragma once
// The look of the board: the node and tile template names and the tile palette. Number n takes
// palette entry (n - 1) modulo its size. Tiles point at these materials and never copy them.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/storage/SettingsAsset.h"

namespace game {

class ColorTheme {
public:
    std::string FilePath;  // the asset it was read from, for messages about its fields
    std::string NodeTemplate;
    std::string TileTemplate;
    std::vector<std::shared_ptr<engine::Material>> TileMaterials;  // never empty once loaded

    static ColorTheme FromAsset(const engine::SettingsAsset& asset);
};

}  // namespace game
