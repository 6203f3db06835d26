#include "tools/icons/IconArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SdfPainter.h"
#include "engine/render/SpriteArt.h"

namespace chainup_icons {

namespace {

// As the board draws a tile, in parts of the icon's width.
constexpr float kBodySize = 0.9f;
constexpr float kBodyCornerRadius = 0.18f;
constexpr float kStarSize = 0.78f;
// A maskable icon is cut to any shape down to a circle of 80% of its width: the star keeps inside.
constexpr float kMaskableStarSize = 0.56f;

// The star sprite's colour at a point given in parts of the sprite, filtered between its pixels.
engine::Color SampleStar(const engine::RgbaImage& star, float u, float v) {
    const float x = u * static_cast<float>(star.width) - 0.5f;
    const float y = v * static_cast<float>(star.height) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int px, int py) {
        return star.At(std::clamp(px, 0, star.width - 1), std::clamp(py, 0, star.height - 1));
    };
    // Mixed with alpha weights, so the transparent pixels' colour never bleeds into the edge.
    engine::Color sum{0, 0, 0, 0};
    const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    const engine::Color texels[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
    for (int i = 0; i < 4; ++i) {
        const float w = weights[i] * texels[i].a;
        sum.r += texels[i].r * w;
        sum.g += texels[i].g * w;
        sum.b += texels[i].b * w;
        sum.a += w;
    }
    if (sum.a <= 0) return {0, 0, 0, 0};
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a};
}

// The star over the tile, scaled from the sprite by area: each icon pixel averages the sprite
// samples it covers, so small icons keep the star's shape without its pixels flickering.
void PaintStar(engine::RgbaImage& icon, float share) {
    const engine::RgbaImage star = engine::SpriteArt::Star();
    const float size = static_cast<float>(icon.width);
    const float starSize = size * share;
    const float origin = (size - starSize) / 2;
    const int samples = std::max(1, static_cast<int>(std::ceil(static_cast<float>(star.width) / starSize)));
    const float step = 1.0f / static_cast<float>(samples);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            engine::Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step;
                    const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step;
                    // Past the sprite's border the clamped samples are its transparent margin.
                    const engine::Color c = SampleStar(star, (px - origin) / starSize, (py - origin) / starSize);
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            }
            if (sum.a <= 0) continue;
            const float coverage = sum.a / static_cast<float>(samples * samples);
            icon.Blend(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a}, coverage);
        }
    }
}

}  // namespace

engine::RgbaImage PaintIcon(int size, engine::Color tileColor) {
    engine::RgbaImage icon(std::max(size, 1), std::max(size, 1), tileColor.WithAlpha(0));
    const float width = static_cast<float>(icon.width);
    const engine::Vector2 centre{width / 2, width / 2};
    const engine::Vector2 half{width * kBodySize / 2, width * kBodySize / 2};
    engine::SdfPainter(icon).Fill(
        [&](engine::Vector2 p) { return engine::SdfPainter::BoxDistance(p, centre, half, width * kBodyCornerRadius); },
        tileColor.WithAlpha(1));
    PaintStar(icon, kStarSize);
    return icon;
}

engine::RgbaImage PaintMaskableIcon(int size, engine::Color tileColor) {
    engine::RgbaImage icon(std::max(size, 1), std::max(size, 1), tileColor.WithAlpha(1));
    PaintStar(icon, kMaskableStarSize);
    return icon;
}

}  // namespace chainup_icons
