#pragma once
// Lays rich-text runs out in lines: text pieces and inline sprites (square, one line high) with
// their boxes relative to an anchor. Horizontally the anchor is the lines' left edge, centre or
// right edge, as aligned; vertically it is the middle of the block. Lines break at '\n' and,
// with a wrap width, between words; wrapped lines are balanced to even widths (the narrowest
// wrap that gives as many lines). The piece list is reused from one layout to the next.
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RichText.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextMetrics.h"

namespace engine {

struct TextPiece {
    std::string_view text;    // a view into the laid-out runs; empty for a sprite
    std::string_view sprite;  // the sprite's name; empty for text
    Color color;
    Vector2 position;  // bottom-left corner of the piece's box
    float width = 0;
};

class TextLayout {
public:
    struct Style {
        Color color;           // of runs without a colour tag; its alpha fades sprites too
        float lineHeight = 0;  // pixels
        float wrapWidth = 0;   // pixels; 0 or less: no wrapping
        TextAlignment alignment = TextAlignment::Center;
    };

    void Build(const std::vector<RichTextRun>& runs, const Style& style, TextMetrics& metrics);

    const std::vector<TextPiece>& pieces() const { return pieces_; }

private:
    struct Line {
        std::size_t firstPiece;
        float width;
    };

    static constexpr float kBalanceTolerance = 0.5f;  // pixels

    void Place(const std::vector<RichTextRun>& runs, const Style& style);
    void Balance(const std::vector<RichTextRun>& runs, const Style& style);
    static Style WithWrapWidth(Style style, float wrapWidth);
    void PlaceSegment(std::string_view segment, Color color);
    void PlaceWrapped(std::string_view segment, Color color);
    void AddPiece(std::string_view text, std::string_view sprite, Color color, float width);
    void NewLine();
    void WrapLine();  // a break the wrap width made, not the text
    void Align();

    Style style_;
    TextMetrics* metrics_ = nullptr;
    std::vector<TextPiece> pieces_;
    std::vector<Line> lines_;
    bool wrapped_ = false;
};

}  // namespace engine
