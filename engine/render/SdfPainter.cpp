#include "engine/render/SdfPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float Coverage(float distance, float feather) { return std::clamp(0.5f - distance / feather, 0.0f, 1.0f); }

}  // namespace

void SdfPainter::Fill(const Distance& shape, Color color, float feather) {
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) {
            const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            image_.Blend(x, y, color, Coverage(d, feather));
        }
}

void SdfPainter::FillOutlined(const Distance& shape, Color fill, Color outline, float width, float feather) {
    Fill(shape, outline, feather);
    Fill([&shape, width](Vector2 p) { return shape(p) + width; }, fill, feather);
}

float SdfPainter::CircleDistance(Vector2 p, Vector2 centre, float radius) {
    return Vector2::Distance(p, centre) - radius;
}

float SdfPainter::BoxDistance(Vector2 p, Vector2 centre, Vector2 halfSize, float cornerRadius) {
    const float qx = std::abs(p.x - centre.x) - halfSize.x + cornerRadius;
    const float qy = std::abs(p.y - centre.y) - halfSize.y + cornerRadius;
    const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
    return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
}

float SdfPainter::CapsuleDistance(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a, ba = b - a;
    const float t = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return (pa - ba * t).Magnitude() - radius;
}

// Distance to the nearest edge, negative inside by the even-odd rule.
float SdfPainter::PolygonDistance(Vector2 p, std::span<const Vector2> v) {
    float nearest = Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        nearest = std::min(nearest, Dot(b, b));
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
}

}  // namespace engine
