#pragma once
// Paints shapes given by signed distance functions (negative inside, in pixels) into an image,
// with coverage taken from the distance at each pixel centre: edges come out anti-aliased, and
// a wider feather gives soft edges. Our own small rasteriser for the sprite art.
// A shape is any callable float(Vector2); Fill takes it by its own type, so the per-pixel call
// inlines. Given the rectangle a shape lies within, Fill visits only the pixels close enough to
// it to be touched: for a true distance function the picture is the same as visiting them all.
#include <functional>
#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RgbaImage.h"

namespace engine {

class SdfPainter {
public:
    // A shape kept for later; Fill takes any callable directly.
    using Distance = std::function<float(Vector2 p)>;

    explicit SdfPainter(RgbaImage& image) : image_(image) {}

    // `feather`: pixels over which the edge fades, centred on the outline. `bounds`: where the
    // shape lies, in pixels; without it every pixel is visited.
    template <class Shape>
    void Fill(const Shape& shape, Color color, float feather = 1.0f, std::optional<Rect> bounds = std::nullopt);
    // The shape with an outline band of `width` inside its edge.
    template <class Shape>
    void FillOutlined(const Shape& shape, Color fill, Color outline, float width, float feather = 1.0f,
                      std::optional<Rect> bounds = std::nullopt);

    static float CircleDistance(Vector2 p, Vector2 centre, float radius);
    static float BoxDistance(Vector2 p, Vector2 centre, Vector2 halfSize, float cornerRadius);
    static float CapsuleDistance(Vector2 p, Vector2 a, Vector2 b, float radius);
    static float PolygonDistance(Vector2 p, std::span<const Vector2> vertices);
    // The smallest rectangle holding the points, grown by `outset` on every side.
    static Rect Around(std::span<const Vector2> points, float outset = 0);

private:
    // Pixels [x0, x1) x [y0, y1).
    struct PixelSpan {
        int x0, y0, x1, y1;
    };

    PixelSpan Reach(std::optional<Rect> bounds, float feather) const;
    void Paint(int x, int y, float distance, Color color, float feather);

    RgbaImage& image_;
};

template <class Shape>
void SdfPainter::Fill(const Shape& shape, Color color, float feather, std::optional<Rect> bounds) {
    const PixelSpan span = Reach(bounds, feather);
    for (int y = span.y0; y < span.y1; ++y)
        for (int x = span.x0; x < span.x1; ++x)
            Paint(x, y, shape(Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), color, feather);
}

template <class Shape>
void SdfPainter::FillOutlined(const Shape& shape, Color fill, Color outline, float width, float feather,
                              std::optional<Rect> bounds) {
    Fill(shape, outline, feather, bounds);
    Fill([&shape, width](Vector2 p) { return shape(p) + width; }, fill, feather, bounds);
}

}  // namespace engine
