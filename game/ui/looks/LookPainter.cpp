/*
 * Applies one look to the tile materials, the tints and the tiles of the current scene.
 */
#include "game/ui/looks/LookPainter.h"

#include "engine/scene/Scene.h"
#include "game/core/config/AssetsConfiguration.h"
#include "game/tiles/Tile.h"
#include "game/ui/looks/LookTint.h"

namespace game {

void LookPainter::Paint(Look look) {
    // Set before any painting, since LookTint::Follow reads InUse to colour new objects.
    inUse = look;
    const ColorTheme& theme = *AssetsConfiguration::instance()->ColorTheme;
    const std::vector<engine::Color>& colors = theme.TileColorsOf(look);
    // TileMaterials must hold at least as many entries as the look has colours.
    for (std::size_t i = 0; i < colors.size(); ++i) theme.TileMaterials[i]->color = colors[i];
    const engine::Scene& scene = *engine::Scene::Current();
    for (LookTint* tint : scene.FindObjectsOfType<LookTint>(true)) tint->Paint(look);
    for (Tile* tile : scene.FindObjectsOfType<Tile>(true)) tile->RepaintEffects();
}

}  // namespace game
