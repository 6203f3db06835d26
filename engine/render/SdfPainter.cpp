/*
 * Turns distances into blended pixels and supplies the distance functions to feed it. Fill asks
 * Reach which pixels to visit, evaluates the shape at their centres and hands each result to
 * Paint, which blends by Coverage. The static functions touch no painter state, so a shape can
 * combine them freely; Around supplies matching bounds.
 */
#include "engine/render/SdfPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Half covered on the outline itself, fading linearly across the feather: with feather 10,
// distance -5 gives 1, 0 gives 0.5 and 5 gives 0.
float Coverage(float distance, float feather) { return std::clamp(0.5f - distance / feather, 0.0f, 1.0f); }

// A pixel coordinate clamped to [0, size]; NaN counts as 0.
int ToPixel(float v, int size) {
    if (!(v > 0)) return 0;
    return v < static_cast<float>(size) ? static_cast<int>(v) : size;
}

}  // namespace

// Past the bounds by half the feather a true distance gives no coverage; the extra pixel keeps
// rounding at the border from ever mattering.
SdfPainter::PixelSpan SdfPainter::Reach(std::optional<Rect> bounds, float feather) const {
    if (!bounds) return {0, 0, image_.width, image_.height};
    const float margin = std::max(feather, 0.0f) / 2 + 1;
    // Pixel x has its centre at x + 0.5, hence the half. Bounds from 10 to 20 with feather 1 give
    // a margin of 1.5, so pixels 8 to 21 are visited.
    const auto first = [margin](float low, int size) { return ToPixel(std::floor(low - margin - 0.5f), size); };
    const auto end = [margin](float high, int size) { return ToPixel(std::floor(high + margin - 0.5f) + 1, size); };
    return {first(bounds->xMin(), image_.width), first(bounds->yMin(), image_.height),
            end(bounds->xMax(), image_.width), end(bounds->yMax(), image_.height)};
}

void SdfPainter::Paint(int x, int y, float distance, Color color, float feather) {
    image_.Blend(x, y, color, Coverage(distance, feather));
}

Rect SdfPainter::Around(std::span<const Vector2> points, float outset) {
    if (points.empty()) return {};
    Vector2 low = points[0], high = points[0];
    for (const Vector2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x - outset, low.y - outset, high.x - low.x + 2 * outset, high.y - low.y + 2 * outset};
}

float SdfPainter::CircleDistance(Vector2 p, Vector2 centre, float radius) {
    return Vector2::Distance(p, centre) - radius;
}

float SdfPainter::BoxDistance(Vector2 p, Vector2 centre, Vector2 halfSize, float cornerRadius) {
    // Measured from the box shrunk by the corner radius; the final subtraction grows it back with
    // rounded corners.
    const float qx = std::abs(p.x - centre.x) - halfSize.x + cornerRadius;
    const float qy = std::abs(p.y - centre.y) - halfSize.y + cornerRadius;
    const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
    return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
}

float SdfPainter::CapsuleDistance(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a, ba = b - a;
    // Clamping the projection to the segment is what makes the ends round caps.
    const float t = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return (pa - ba * t).Magnitude() - radius;
}

// Distance to the nearest edge, negative inside by the even-odd rule.
float SdfPainter::PolygonDistance(Vector2 p, std::span<const Vector2> v) {
    // Squared distances are compared, leaving a single root for the end. Needs at least one
    // vertex.
    float nearest = Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        nearest = std::min(nearest, Dot(b, b));
        // The strict test puts a vertex level with p on one side only, so it isn't crossed twice,
        // and a horizontal edge never reaches the division.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
}

}  // namespace engine
