#pragma once
// Paints shapes given by signed distance functions (negative inside, in pixels) into an image,
// with coverage taken from the distance at each pixel centre: edges come out anti-aliased, and
// a wider feather gives soft edges. Our own small rasteriser for the sprite art.
#include <functional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RgbaImage.h"

namespace engine {

class SdfPainter {
public:
    using Distance = std::function<float(Vector2 p)>;

    explicit SdfPainter(RgbaImage& image) : image_(image) {}

    // `feather`: pixels over which the edge fades, centred on the outline.
    void Fill(const Distance& shape, Color color, float feather = 1.0f);
    // The shape with an outline band of `width` inside its edge.
    void FillOutlined(const Distance& shape, Color fill, Color outline, float width, float feather = 1.0f);

    static float CircleDistance(Vector2 p, Vector2 centre, float radius);
    static float BoxDistance(Vector2 p, Vector2 centre, Vector2 halfSize, float cornerRadius);
    static float CapsuleDistance(Vector2 p, Vector2 a, Vector2 b, float radius);
    static float PolygonDistance(Vector2 p, std::span<const Vector2> vertices);

private:
    RgbaImage& image_;
};

}  // namespace engine
