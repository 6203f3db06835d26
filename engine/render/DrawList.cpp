/*
 * Records a frame as commands whose order is the drawing order. Triangles and text keep their data
 * in shared buffers and their commands hold a start and a count, while rectangles, sprites and
 * clips carry everything in the command. A vertex has to be added before its triangles, since
 * AddVertex returns the index that AddTriangle takes.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

// The clear colour is left alone, so it carries over to the next frame.
void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    text_.clear();
}

std::uint32_t DrawList::AddVertex(Vector2 position, Color color, Vector2 uv) {
    vertices_.push_back({position, color, uv});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Consecutive triangles share one command, so a backend draws them in one call.
    if (commands_.empty() || commands_.back().kind != DrawCommand::Kind::Triangles)
        commands_.push_back(
            {.kind = DrawCommand::Kind::Triangles, .first = static_cast<std::uint32_t>(indices_.size())});
    indices_.insert(indices_.end(), {a, b, c});
    // Two triangles in a row give one command with count 6. Any other command between them, a clip
    // included, makes the second start its own, which keeps the order intact.
    commands_.back().count += 3;
}

void DrawList::AddText(std::string_view text, Vector2 origin, float lineHeight, Color color) {
    if (text.empty()) return;
    // The start is read from text_ before the append below; the other way round it would point
    // past the run.
    commands_.push_back({.kind = DrawCommand::Kind::Text,
                         .first = static_cast<std::uint32_t>(text_.size()),
                         .count = static_cast<std::uint32_t>(text.size()),
                         .origin = origin,
                         .lineHeight = lineHeight,
                         .color = color});
    text_.append(text);
}

void DrawList::AddRoundedRect(Rect pixels, float radius, Color color) {
    // The negated form also rejects a NaN size, which a test for width <= 0 would let through.
    if (!(pixels.width > 0 && pixels.height > 0)) return;
    const float r = radius > 0 ? std::min(radius, std::min(pixels.width, pixels.height) / 2) : 0;  // NaN: 0
    commands_.push_back({.kind = DrawCommand::Kind::RoundedRect, .color = color, .rect = pixels, .radius = r});
}

void DrawList::ClipTo(Rect pixels) { commands_.push_back({.kind = DrawCommand::Kind::Clip, .rect = pixels}); }

void DrawList::Unclip() { commands_.push_back({.kind = DrawCommand::Kind::Unclip}); }

void DrawList::AddSprite(Rect pixels, Rect uv, Color color) {
    if (!(pixels.width > 0 && pixels.height > 0)) return;
    commands_.push_back({.kind = DrawCommand::Kind::Sprite, .color = color, .rect = pixels, .uv = uv});
}

}  // namespace engine
