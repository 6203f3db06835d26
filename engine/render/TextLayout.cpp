#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

std::string_view TrimTrailingSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The end of the word starting at `from`, with the spaces that follow it.
std::size_t WordEnd(std::string_view s, std::size_t from) {
    std::size_t end = from;
    while (end < s.size() && s[end] == ' ') ++end;  // leading spaces ride with the word before
    while (end < s.size() && s[end] != ' ') ++end;
    while (end < s.size() && s[end] == ' ') ++end;
    return end;
}

}  // namespace

void TextLayout::Build(const std::vector<RichTextRun>& runs, const Style& style, TextMetrics& metrics) {
    metrics_ = &metrics;
    Place(runs, style);
    if (wrapped_) Balance(runs, style);
    Align();
}

// Greedy wrapping fills the first lines and can leave a lone word on the last; the narrowest
// width that keeps the same number of lines evens them out. Fewer lines never come from a
// narrower width, so the search halves the span between a width too narrow and one that fits,
// starting from the widest line (a word wider than the wrap stands alone, beyond it).
void TextLayout::Balance(const std::vector<RichTextRun>& runs, const Style& style) {
    const std::size_t lineCount = lines_.size();
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    float fits = std::min(widest, style.wrapWidth);  // the greedy layout again
    float tooNarrow = 0;
    while (fits - tooNarrow > kBalanceTolerance) {
        const float width = (fits + tooNarrow) / 2;
        Place(runs, WithWrapWidth(style, width));
        (lines_.size() > lineCount ? tooNarrow : fits) = width;
    }
    Place(runs, WithWrapWidth(style, fits));
}

TextLayout::Style TextLayout::WithWrapWidth(Style style, float wrapWidth) {
    style.wrapWidth = wrapWidth;
    return style;
}

void TextLayout::Place(const std::vector<RichTextRun>& runs, const Style& style) {
    style_ = style;
    wrapped_ = false;
    pieces_.clear();
    lines_.clear();
    lines_.push_back({0, 0});
    for (const RichTextRun& run : runs) {
        if (run.isSprite()) {
            const float size = style_.lineHeight;
            if (style_.wrapWidth > 0 && lines_.back().width > 0 && lines_.back().width + size > style_.wrapWidth)
                WrapLine();
            AddPiece({}, run.sprite, Color{1, 1, 1, style_.color.a}, size);
            continue;
        }
        const Color color = run.color ? run.color->WithAlpha(run.color->a * style_.color.a) : style_.color;
        std::string_view rest = run.text;
        for (std::size_t br = rest.find('\n'); br != std::string_view::npos; br = rest.find('\n')) {
            PlaceSegment(rest.substr(0, br), color);
            NewLine();
            rest.remove_prefix(br + 1);
        }
        PlaceSegment(rest, color);
    }
}

void TextLayout::PlaceSegment(std::string_view segment, Color color) {
    if (segment.empty()) return;
    if (style_.wrapWidth > 0) {
        PlaceWrapped(segment, color);
        return;
    }
    AddPiece(segment, {}, color, metrics_->MeasureText(segment, style_.lineHeight));
}

// Greedy: words join the current line while they fit; a word wider than a whole line stands alone.
void TextLayout::PlaceWrapped(std::string_view segment, Color color) {
    std::size_t spanStart = 0;
    for (std::size_t wordStart = 0; wordStart < segment.size();) {
        const std::size_t wordEnd = WordEnd(segment, wordStart);
        const std::string_view candidate = TrimTrailingSpaces(segment.substr(spanStart, wordEnd - spanStart));
        const float fits = style_.wrapWidth - lines_.back().width;
        const bool lineHasContent = lines_.back().width > 0 || wordStart > spanStart;
        if (lineHasContent && metrics_->MeasureText(candidate, style_.lineHeight) > fits) {
            const std::string_view done = TrimTrailingSpaces(segment.substr(spanStart, wordStart - spanStart));
            if (!done.empty()) AddPiece(done, {}, color, metrics_->MeasureText(done, style_.lineHeight));
            WrapLine();
            spanStart = wordStart;
            while (spanStart < segment.size() && segment[spanStart] == ' ') ++spanStart;
        }
        wordStart = wordEnd;
    }
    const std::string_view last = segment.substr(std::min(spanStart, segment.size()));
    if (!last.empty()) AddPiece(last, {}, color, metrics_->MeasureText(last, style_.lineHeight));
}

void TextLayout::AddPiece(std::string_view text, std::string_view sprite, Color color, float width) {
    pieces_.push_back({text, sprite, color, {lines_.back().width, 0}, width});
    lines_.back().width += width;
}

void TextLayout::NewLine() { lines_.push_back({pieces_.size(), 0}); }

void TextLayout::WrapLine() {
    wrapped_ = true;
    NewLine();
}

void TextLayout::Align() {
    const float lineHeight = style_.lineHeight;
    const float top = static_cast<float>(lines_.size()) * lineHeight / 2;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        const float shift = style_.alignment == TextAlignment::Left     ? 0
                            : style_.alignment == TextAlignment::Center ? -line.width / 2
                                                                        : -line.width;
        const std::size_t end = l + 1 < lines_.size() ? lines_[l + 1].firstPiece : pieces_.size();
        const float bottom = top - static_cast<float>(l + 1) * lineHeight;
        for (std::size_t p = line.firstPiece; p < end; ++p)
            pieces_[p].position = {pieces_[p].position.x + shift, bottom};
    }
}

}  // namespace engine
