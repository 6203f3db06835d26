#pragma once
// One frame's drawing, independent of any backend: coloured (optionally atlas-textured)
// triangles, text runs, axis-aligned rounded rectangles and upright sprites, in painter's order,
// optionally clipped to a rectangle.
// Rectangles and sprites are commands of their own so a backend can draw them by copying
// pictures instead of rasterising triangles. Pixels, origin at the bottom left. Clearing keeps
// every buffer's capacity, so a steady frame allocates nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct DrawVertex {
    Vector2 position;  // pixels
    Color color;
    Vector2 uv;  // normalised atlas coordinates; untextured shapes sample the atlas's white texel
};

struct DrawCommand {
    enum class Kind { Triangles, Text, RoundedRect, Sprite, Clip, Unclip };
    Kind kind = Kind::Triangles;
    std::uint32_t first = 0;  // Triangles: first index; Text: first character in the text storage
    std::uint32_t count = 0;  // Triangles: index count; Text: character count
    Vector2 origin;           // Text: bottom-left corner of the run's line box
    float lineHeight = 0;     // Text: pixels
    Color color;              // Text, RoundedRect, Sprite
    Rect rect;                // RoundedRect, Sprite, Clip: pixels
    float radius = 0;         // RoundedRect: corner radius in pixels, at most half the shorter side
    Rect uv;                  // Sprite: the atlas region, normalised, rows from the top
};

class DrawList {
public:
    // The largest corner radius, in pixels, worth a rounded-rectangle command: backends keep a
    // picture per radius, so larger corners go as triangles.
    static constexpr float kMaxCornerRadius = 128;

    void Clear();
    void SetClearColor(Color color) { clearColor_ = color; }
    Color clearColor() const { return clearColor_; }

    std::uint32_t AddVertex(Vector2 position, Color color, Vector2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddText(std::string_view text, Vector2 origin, float lineHeight, Color color);
    // A filled rectangle with round corners (a circle when square with half its side as radius);
    // the radius is clamped to [0, half the shorter side]. Empty rectangles add nothing.
    void AddRoundedRect(Rect pixels, float radius, Color color);
    // The atlas region `uv` (normalised) stretched over `pixels`, upright, tinted.
    void AddSprite(Rect pixels, Rect uv, Color color);
    // What follows draws only inside `pixels`, until Unclip() or the next ClipTo().
    void ClipTo(Rect pixels);
    void Unclip();

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::string_view TextOf(const DrawCommand& command) const {
        return std::string_view(text_).substr(command.first, command.count);
    }

private:
    Color clearColor_{0, 0, 0, 1};
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    std::string text_;
};

}  // namespace engine
