#pragma once
// A small RGBA picture with 8-bit straight-alpha channels, rows from top to bottom: what the
// sprite art is painted into before it is packed into the atlas.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    // Every pixel `background`; transparent pixels keep its colour, so filtered edges never
    // darken towards black.
    RgbaImage(int w, int h, Color background);

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    // Paints `color` over the pixel with the given coverage in [0, 1].
    void Blend(int x, int y, Color color, float coverage);
    // Copies `image` in, byte for byte, its top left at (left, top); throws std::out_of_range
    // when it does not fit.
    void Paste(const RgbaImage& image, int left, int top);
};

}  // namespace engine
