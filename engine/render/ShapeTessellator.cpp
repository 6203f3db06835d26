/*
 * Appends coloured or textured triangles to a DrawList. Filled shapes first collect their points,
 * in pixels, in outline_ through AddOutlinePoint; FillOutline then works out the edge normals and
 * emits the fan and its rim. outline_ and normals_ are scratch space overwritten by the next
 * filled shape, so one tessellator can't serve two threads at once. TexturedQuad and Strip bypass
 * them and write their vertices directly, without a feathered rim. Indices are offset by the
 * vertices already in the list, so shapes can follow one another in it.
 */
#include "engine/render/ShapeTessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFeather = 1.0f;       // pixels of the soft rim
constexpr float kMaxArcError = 0.1f;   // pixels between a segment and the true arc
constexpr float kMinPointGap = 0.01f;  // pixels; closer points count as one

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

Vector2 Normalized(Vector2 v) {
    const float length = v.Magnitude();
    return length > 0 ? v / length : Vector2{};
}

// Shoelace formula: the sign tells the winding, positive when the points turn from the x axis
// towards the y axis.
float SignedArea(std::span<const Vector2> outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

Vector2 OnCircle(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

// Segments for a quarter circle of this radius in pixels.
int QuarterSegments(float radiusPixels) {
    // One chord is close enough for so small an arc, and as the radius shrinks further the formula
    // below would leave the range of acos or divide by zero.
    if (radiusPixels <= kMaxArcError) return 1;
    // A chord spanning the angle step strays radius * (1 - cos(step / 2)) from its arc; this
    // solves for the allowed error. Radius 10 gives a step of about 0.283, and 5.55 rounds up to 6
    // segments.
    const float step = 2 * std::acos(1 - kMaxArcError / radiusPixels);
    return std::clamp(static_cast<int>(std::ceil(kPi / 2 / step)), 1, 64);
}

}  // namespace

void ShapeTessellator::ConvexPolygon(DrawList& list, std::span<const Vector2> outline, Color color) {
    outline_.clear();
    for (Vector2 p : outline) AddOutlinePoint(p);
    FillOutline(list, color);
}

void ShapeTessellator::FillOutline(DrawList& list, Color color) {
    // The outline closes on itself, so a last point on top of the first would make an edge too
    // short for a dependable normal.
    while (outline_.size() > 1 && Vector2::Distance(outline_.front(), outline_.back()) < kMinPointGap)
        outline_.pop_back();
    const std::size_t n = outline_.size();
    if (n < 3) return;
    const float area = SignedArea(outline_);
    if (std::abs(area) < 1e-4f) return;
    // (d.y, -d.x) points out of an outline with positive area; this sign turns it round for the
    // other winding.
    const float outward = area > 0 ? 1.0f : -1.0f;

    normals_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 d = Normalized(outline_[(i + 1) % n] - outline_[i]);
        normals_[i] = Vector2{d.y, -d.x} * outward;  // of the edge from point i to point i + 1
    }
    const Color clear = color.WithAlpha(0);
    const auto first = static_cast<std::uint32_t>(list.vertices().size());
    for (std::size_t i = 0; i < n; ++i) {
        // Miter of the two edges meeting here, so the rim keeps its width at corners.
        Vector2 miter = (normals_[(i + n - 1) % n] + normals_[i]) * 0.5f;
        // The average of two unit normals is as long as the cosine of half the angle between them,
        // so dividing by its square gives length 1 / cosine. At a right angle (0.5, 0.5) becomes
        // (1, 1), one unit along each normal. The floor of 0.01 caps the length at 10, so a sharp
        // tip can't shoot far out.
        const float length2 = Dot(miter, miter);
        if (length2 > 1e-6f) miter = miter / std::max(length2, 0.01f);
        list.AddVertex(outline_[i] - miter * (kFeather / 2), color, whiteUV_);
        list.AddVertex(outline_[i] + miter * (kFeather / 2), clear, whiteUV_);
    }
    // Point i owns two neighbouring vertices, 2i on the inside and 2i + 1 on the outside, counted
    // from first.
    auto inner = [first](std::size_t i) { return static_cast<std::uint32_t>(first + 2 * i); };
    auto outer = [first](std::size_t i) { return static_cast<std::uint32_t>(first + 2 * i + 1); };
    // The fan from point 0 stays within the outline only because the outline is convex.
    for (std::size_t i = 1; i + 1 < n; ++i) list.AddTriangle(inner(0), inner(i), inner(i + 1));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        list.AddTriangle(inner(i), inner(j), outer(j));
        list.AddTriangle(inner(i), outer(j), outer(i));
    }
}

void ShapeTessellator::AddOutlinePoint(Vector2 p) {
    if (outline_.empty() || Vector2::Distance(outline_.back(), p) >= kMinPointGap) outline_.push_back(p);
}

void ShapeTessellator::RoundedRect(DrawList& list, const Affine2D& map, Rect local, float radius, Color color) {
    const float r = std::clamp(radius, 0.0f, std::min(local.width, local.height) / 2);
    // The larger scale decides, so the more stretched axis still keeps to the arc error.
    const int segments = QuarterSegments(r * std::max(map.ScaleX(), map.ScaleY()));
    const Vector2 centres[4] = {{local.xMax() - r, local.yMax() - r},
                                {local.xMin() + r, local.yMax() - r},
                                {local.xMin() + r, local.yMin() + r},
                                {local.xMax() - r, local.yMin() + r}};
    outline_.clear();
    for (int corner = 0; corner < 4; ++corner)
        for (int s = 0; s <= segments; ++s) {
            // Each corner sweeps its own quarter turn: corner 1 at its middle step lies at 1.5 *
            // 90 = 135 degrees. With radius 0 the points of a corner coincide and AddOutlinePoint
            // keeps one, leaving a plain rectangle.
            const float angle =
                (static_cast<float>(corner) + static_cast<float>(s) / static_cast<float>(segments)) * kPi / 2;
            AddOutlinePoint(map.Apply(centres[corner] + OnCircle(r, angle)));
        }
    FillOutline(list, color);
}

void ShapeTessellator::Circle(DrawList& list, const Affine2D& map, Vector2 centre, float radius, Color color) {
    const int segments = 4 * QuarterSegments(radius * std::max(map.ScaleX(), map.ScaleY()));
    // At least eight sides, so that a tiny circle doesn't turn into a diamond.
    RegularPolygon(list, map, centre, radius, std::max(segments, 8), color);
}

void ShapeTessellator::RegularPolygon(DrawList& list, const Affine2D& map, Vector2 centre, float radius, int sides,
                                      Color color) {
    if (sides < 3 || radius <= 0) return;
    outline_.clear();
    for (int i = 0; i < sides; ++i)
        AddOutlinePoint(map.Apply(
            centre + OnCircle(radius, kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides))));
    FillOutline(list, color);
}

void ShapeTessellator::TexturedQuad(DrawList& list, const Affine2D& map, Rect local, Rect uv, Color color) {
    // SDL's software renderer samples very large textured triangles wrongly: cut a big quad into
    // cells no wider than kMaxCellPixels on screen.
    constexpr float kMaxCellPixels = 256;
    // Sides are measured after mapping, so the object's scale counts: 600 pixels across make 3
    // columns of 200.
    const Vector2 origin = map.Apply({local.xMin(), local.yMin()});
    const float widthPixels = (map.Apply({local.xMax(), local.yMin()}) - origin).Magnitude();
    const float heightPixels = (map.Apply({local.xMin(), local.yMax()}) - origin).Magnitude();
    const int columns = std::max(1, static_cast<int>(std::ceil(widthPixels / kMaxCellPixels)));
    const int rows = std::max(1, static_cast<int>(std::ceil(heightPixels / kMaxCellPixels)));
    const auto first = static_cast<std::uint32_t>(list.vertices().size());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(columns);
            const float v = static_cast<float>(row) / static_cast<float>(rows);
            // Atlas rows run top to bottom while local y runs up.
            list.AddVertex(map.Apply({local.xMin() + local.width * u, local.yMin() + local.height * v}), color,
                           {uv.xMin() + uv.width * u, uv.yMax() - uv.height * v});
        }
    // Neighbouring cells share their vertices, so a row of the grid holds columns + 1 of them.
    const auto at = [&](int row, int column) {
        return first + static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            list.AddTriangle(at(row, column), at(row, column + 1), at(row + 1, column + 1));
            list.AddTriangle(at(row, column), at(row + 1, column + 1), at(row + 1, column));
        }
}

void ShapeTessellator::Strip(DrawList& list, std::span<const StripPoint> points) {
    if (points.size() < 2) return;
    const auto first = static_cast<std::uint32_t>(list.vertices().size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its predecessor to its successor, which smooths the
        // bends; at either end the point stands in for the missing neighbour. If the two coincide
        // the direction is zero and both vertices fall on the point, pinching the ribbon there.
        const Vector2 ahead = points[std::min(i + 1, points.size() - 1)].position;
        const Vector2 behind = points[i == 0 ? 0 : i - 1].position;
        const Vector2 d = Normalized(ahead - behind);
        const Vector2 side = Vector2{-d.y, d.x} * points[i].halfWidth;
        list.AddVertex(points[i].position + side, points[i].color, whiteUV_);
        list.AddVertex(points[i].position - side, points[i].color, whiteUV_);
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        const std::uint32_t a = first + 2 * i;
        list.AddTriangle(a, a + 1, a + 3);
        list.AddTriangle(a, a + 3, a + 2);
    }
}

}  // namespace engine
