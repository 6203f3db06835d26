#pragma once
// The game's icon, painted at any size from its own art: a tile's rounded body in a palette
// colour with the golden star sprite on it. Painted afresh for each size, so the tile's edges
// stay sharp at 16 pixels and at 512.
#include "engine/math/Color.h"
#include "engine/render/RgbaImage.h"

namespace chainup_icons {

// The sizes of the hicolor theme's application icons.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256, 512};

// The sizes the browser's manifest asks for (the home screen's and the splash screen's).
inline constexpr int kWebIconSizes[] = {192, 512};
inline constexpr int kWebMaskableIconSize = 512;

// A square picture `size` pixels wide (at least 1); transparent around the tile.
engine::RgbaImage PaintIcon(int size, engine::Color tileColor);
// The same art for a launcher that cuts icons to its own shape: the tile's colour to every edge
// and the star small enough to stay whole inside the central circle every shape keeps.
engine::RgbaImage PaintMaskableIcon(int size, engine::Color tileColor);

}  // namespace chainup_icons
