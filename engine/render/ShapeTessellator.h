#pragma once
// Turns shapes into draw-list triangles. Filled shapes are convex outlines drawn as a fan with a
// one-pixel feathered rim (fully opaque inside, transparent outside), so their edges come out
// anti-aliased even on a renderer without multisampling. Curves get as many segments as their
// size in pixels needs to stay within a fraction of a pixel of the true arc. A scratch outline
// buffer is kept between calls.
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"

namespace engine {

struct StripPoint {
    Vector2 position;  // pixels
    float halfWidth;   // pixels
    Color color;
};

class ShapeTessellator {
public:
    // `whiteUV`: an atlas coordinate that samples pure white, for untextured shapes.
    explicit ShapeTessellator(Vector2 whiteUV) : whiteUV_(whiteUV) {}

    // A convex outline in pixels, in either winding; repeated points are tolerated.
    void ConvexPolygon(DrawList& list, std::span<const Vector2> outline, Color color);
    // `local` and `radius` in the affine map's local units.
    void RoundedRect(DrawList& list, const Affine2D& map, Rect local, float radius, Color color);
    void Circle(DrawList& list, const Affine2D& map, Vector2 centre, float radius, Color color);
    // A regular polygon with a vertex pointing up.
    void RegularPolygon(DrawList& list, const Affine2D& map, Vector2 centre, float radius, int sides, Color color);
    // A quad over `local` showing the atlas region `uv` (normalised), tinted.
    void TexturedQuad(DrawList& list, const Affine2D& map, Rect local, Rect uv, Color color);
    // A ribbon through the points, each as wide and coloured as it says.
    void Strip(DrawList& list, std::span<const StripPoint> points);

private:
    void AddOutlinePoint(Vector2 p);
    void FillOutline(DrawList& list, Color color);  // fills outline_

    Vector2 whiteUV_;
    std::vector<Vector2> outline_;
    std::vector<Vector2> normals_;
};

}  // namespace engine
