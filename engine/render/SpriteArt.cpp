/*
 * Paints the sprites pixel by pixel and packs them into an atlas. Star, Hand and
 * TutorialBackground describe their shapes as distance functions and let SdfPainter blend them,
 * later fills covering earlier ones; Background and Circle compute each pixel and set it directly.
 * Every painter starts from its own new image and returns it, so they can run in any order.
 * BuildAtlas files the results under the names that sprites are looked up by.
 */
#include "engine/render/SpriteArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/SdfPainter.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr Color kGold{1.0f, 0.80f, 0.22f};
constexpr Color kGoldLight{1.0f, 0.93f, 0.58f};
constexpr Color kGoldEdge{0.82f, 0.50f, 0.08f};
constexpr Color kHandOutline{0.22f, 0.24f, 0.30f, 0.85f};

// Star points alternate between the outer and inner radius, the first pointing straight up
// (image rows grow downwards).
std::array<Vector2, 10> StarOutline(Vector2 centre, float outer, float inner) {
    std::array<Vector2, 10> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float radius = i % 2 == 0 ? outer : inner;
        points[i] = centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
    }
    return points;
}

// Cubic ease from 0 to 1 with zero slope at both edges, so a fade starts and stops without a
// visible ring. The edges must differ.
float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

RgbaImage SpriteArt::Star() {
    constexpr float kRounding = 4;
    RgbaImage image(128, 128, kGold.WithAlpha(0));
    SdfPainter painter(image);
    // The outline is built 4 pixels small and the distance below is reduced by the same 4, which
    // grows it back with rounded tips: 56 + 4 = 60 pixels from the centre. The bounds are grown
    // likewise, or the tips would be cut off.
    const auto body = StarOutline({64, 67}, 60 - kRounding, 27 - kRounding);
    const auto shine = StarOutline({60, 60}, 30, 13);
    painter.FillOutlined([&](Vector2 p) { return SdfPainter::PolygonDistance(p, body) - kRounding; }, kGold, kGoldEdge,
                         5, 1.0f, SdfPainter::Around(body, kRounding));
    // The wide feather melts the highlight into the gold, fading from 5 pixels inside its outline
    // to 5 outside.
    painter.Fill([&](Vector2 p) { return SdfPainter::PolygonDistance(p, shine); }, kGoldLight.WithAlpha(0.75f), 10,
                 SdfPainter::Around(shine));
    return image;
}

// Pointing up: the index finger stretched, the other fingers folded over the palm, the thumb
// to the left. Each part has its own outline, so the folded fingers read as separate.
RgbaImage SpriteArt::Hand() {
    RgbaImage image(160, 160, Color{1, 1, 1, 0});
    SdfPainter painter(image);
    const Color white{1, 1, 1};
    const auto part = [&](const auto& shape, Rect bounds) {
        painter.FillOutlined(shape, white, kHandOutline, 4, 2.5f, bounds);
    };
    const auto capsule = [&](Vector2 a, Vector2 b, float radius) {
        const Vector2 ends[] = {a, b};
        part([=](Vector2 p) { return SdfPainter::CapsuleDistance(p, a, b, radius); }, SdfPainter::Around(ends, radius));
    };
    const auto box = [&](Vector2 centre, Vector2 halfSize, float cornerRadius) {
        const Vector2 corners[] = {centre - halfSize, centre + halfSize};
        part([=](Vector2 p) { return SdfPainter::BoxDistance(p, centre, halfSize, cornerRadius); },
             SdfPainter::Around(corners));
    };
    // Painting order is stacking order: the palm covers the base of the thumb, and the fingers
    // come after the palm so that their outlines show on top of it.
    capsule({54, 128}, {26, 100}, 14);    // thumb
    box({86, 120}, {44, 30}, 22);         // palm
    capsule({134, 104}, {134, 116}, 10);  // little finger
    capsule({115, 96}, {115, 110}, 12);   // ring finger
    capsule({93, 90}, {93, 106}, 13);     // middle finger
    capsule({64, 22}, {64, 108}, 15);     // index finger
    return image;
}

RgbaImage SpriteArt::TutorialBackground() {
    RgbaImage image(64, 64, Color{1, 1, 1, 0});
    SdfPainter(image).Fill(
        [](Vector2 p) {
            // The edge lies 6 pixels in from the image border and the feather reaches 5 beyond it,
            // so the fade ends before the border and isn't cut off.
            return SdfPainter::BoxDistance(p, {32, 32}, {26, 26}, 16);
        },
        Color{1, 1, 1}, 10);
    return image;
}

RgbaImage SpriteArt::Background() {
    constexpr int kHeight = 256;
    RgbaImage image(8, kHeight, Color{1, 1, 1});
    for (int y = 0; y < kHeight; ++y) {
        // Dividing by kHeight - 1 makes the last row land exactly on the end of the range: 1.0 at
        // the top, 0.8 at the bottom.
        const float shade = 1.0f - 0.2f * static_cast<float>(y) / (kHeight - 1);
        for (int x = 0; x < image.width; ++x) image.Set(x, y, Color{shade, shade, shade});
    }
    return image;
}

RgbaImage SpriteArt::Circle() {
    constexpr float kRadius = 31;
    RgbaImage image(64, 64, Color{1, 1, 1, 0});
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float r = Vector2::Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, {32, 32});
            // Opaque out to 10.85 pixels from the centre and clear from 31 on, just inside the
            // image's half width of 32.
            image.Set(x, y, Color{1, 1, 1, 1 - Smoothstep(kRadius * 0.35f, kRadius, r)});
        }
    return image;
}

SpriteAtlas SpriteArt::BuildAtlas() {
    SpriteAtlas atlas;
    // With the white block already in place, these five fit side by side on the first shelf,
    // ending at x = 438 of 512; Background, 256 high, sets its height.
    atlas.Add("Star_0", Star());
    atlas.Add("Hand", Hand());
    atlas.Add("TutorialBackground", TutorialBackground());
    atlas.Add("Background", Background());
    atlas.Add("Circle", Circle());
    return atlas;
}

}  // namespace engine
