#pragma once
// The rich-text tags of label texts, split into runs: <color=#RRGGBB> (or #RRGGBBAA) … </color>
// tints a stretch (tags nest), <sprite name="…"> puts a sprite of the atlas inline. Text that
// looks like a tag but is none of these is shown as it stands, so a stray '<' loses nothing; a
// </color> with no colour open is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct RichTextRun {
    std::string text;            // empty for a sprite
    std::optional<Color> color;  // empty: the label's own colour
    std::string sprite;          // the inline sprite's name; empty for text

    bool isSprite() const { return !sprite.empty(); }
    bool operator==(const RichTextRun&) const = default;
};

class RichText {
public:
    RichText() = delete;

    static std::vector<RichTextRun> Parse(std::string_view source);
};

}  // namespace engine
