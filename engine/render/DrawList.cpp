#include "engine/render/DrawList.h"

namespace engine {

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
        commands_.push_back({DrawCommand::Kind::Triangles, static_cast<std::uint32_t>(indices_.size()), 0, {}, 0, {}});
    indices_.insert(indices_.end(), {a, b, c});
    commands_.back().count += 3;
}

void DrawList::AddText(std::string_view text, Vector2 origin, float lineHeight, Color color) {
    if (text.empty()) return;
    commands_.push_back({DrawCommand::Kind::Text, static_cast<std::uint32_t>(text_.size()),
                         static_cast<std::uint32_t>(text.size()), origin, lineHeight, color});
    text_.append(text);
}

}  // namespace engine
