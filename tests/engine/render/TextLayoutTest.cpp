#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "tests/engine/render/FakeRenderer.h"

namespace engine {
namespace {

// Every byte is 10 pixels wide at this line height.
constexpr float kLine = 20;

struct Laid {
    std::string text;
    float x, y, width;
};

std::vector<Laid> Layout(const std::string& source, TextAlignment alignment, float wrap = 0,
                         Color color = {1, 1, 1, 1}) {
    static TextLayout layout;  // reused, as the render pass reuses it
    static std::vector<RichTextRun> runs;
    testing_support::FakeRenderer metrics;
    runs = RichText::Parse(source);
    layout.Build(runs, {color, kLine, wrap, alignment}, metrics);
    std::vector<Laid> out;
    for (const TextPiece& p : layout.pieces())
        out.push_back({p.sprite.empty() ? std::string(p.text) : "[" + std::string(p.sprite) + "]", p.position.x,
                       p.position.y, p.width});
    return out;
}

void ExpectPieces(const std::vector<Laid>& actual, const std::vector<Laid>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].text, expected[i].text) << "piece " << i;
        EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << "piece " << i;
        EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << "piece " << i;
        EXPECT_FLOAT_EQ(actual[i].width, expected[i].width) << "piece " << i;
    }
}

TEST(TextLayoutTest, AlignsALineOnTheAnchorAndCentresItVertically) {
    ExpectPieces(Layout("abcd", TextAlignment::Center), {{"abcd", -20, -10, 40}});
    ExpectPieces(Layout("abcd", TextAlignment::Left), {{"abcd", 0, -10, 40}});
    ExpectPieces(Layout("abcd", TextAlignment::Right), {{"abcd", -40, -10, 40}});
}

TEST(TextLayoutTest, InlineSpriteIsOneLineHighAndSquare) {
    ExpectPieces(Layout("<sprite name=\"Star_0\">5 taps", TextAlignment::Center),
                 {{"[Star_0]", -40, -10, 20}, {"5 taps", -20, -10, 60}});
}

TEST(TextLayoutTest, BreaksLinesAtNewlinesAndAlignsEachLine) {
    ExpectPieces(Layout("ab\nabcd", TextAlignment::Center), {{"ab", -10, 0, 20}, {"abcd", -20, -20, 40}});
}

TEST(TextLayoutTest, WrapsBetweenWordsAcrossColourRuns) {
    // "Tap x5 to increase" at 10 px a byte in 100 px: "Tap x5 to" is 90 px, "increase" goes down.
    ExpectPieces(Layout("Tap <color=#CF7026>x5</color> to increase", TextAlignment::Left, 100),
                 {{"Tap ", 0, 0, 40}, {"x5", 40, 0, 20}, {" to", 60, 0, 30}, {"increase", 0, -20, 80}});
    // A word wider than the line stands alone, with no empty line before it.
    ExpectPieces(Layout("a abcdefghijkl", TextAlignment::Left, 50), {{"a", 0, 0, 10}, {"abcdefghijkl", 0, -20, 120}});
}

// The lines' texts, top to bottom, and the widest line's width.
struct Lines {
    std::vector<std::string> texts;
    float widest = 0;
};

Lines LinesOf(const std::vector<Laid>& pieces) {
    Lines lines;
    float y = 0, left = 0, right = 0;
    for (const Laid& piece : pieces) {
        if (lines.texts.empty() || piece.y != y) {
            lines.texts.emplace_back();
            y = piece.y;
            left = piece.x;
        }
        lines.texts.back() += piece.text;
        right = piece.x + piece.width;
        lines.widest = std::max(lines.widest, right - left);
    }
    return lines;
}

TEST(TextLayoutTest, WrappedLinesComeOutEven) {
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Greedy would leave "four" alone under 28 bytes.
        {"Tap the 1 to make a group of four", 300, {"Tap the 1 to make", "a group of four"}},
        // Three lines stay three, evened: greedy leaves "grow" alone.
        {"Tap the tile to increase the number by one and watch it grow",
         280,
         {"Tap the tile to", "increase the number by", "one and watch it grow"}},
        // Words of one length can only wrap one way: the lone word stays.
        {"aa bb cc dd ee ff gg", 80, {"aa bb cc", "dd ee ff", "gg"}},
        // Each paragraph of a forced break keeps its line, and only the wrapped one is evened.
        {"ab\nTap the 1 to make a group of four", 300, {"ab", "Tap the 1 to make", "a group of four"}},
        // A line that fits is not touched.
        {"Tap the 1", 300, {"Tap the 1"}},
    };
    for (const Case& c : cases) {
        const Lines lines = LinesOf(Layout(c.text, TextAlignment::Left, c.wrap));
        EXPECT_EQ(lines.texts, c.lines) << c.text;
        EXPECT_LE(lines.widest, c.wrap) << c.text;
    }
}

TEST(TextLayoutTest, EvenLinesStayCentredOnTheAnchor) {
    // 17 and 15 bytes: each line centred on its own width.
    ExpectPieces(Layout("Tap the 1 to make a group of four", TextAlignment::Center, 300),
                 {{"Tap the 1 to make", -85, 0, 170}, {"a group of four", -75, -20, 150}});
}

TEST(TextLayoutTest, ColoursAndSpritesFadeWithTheLabel) {
    static TextLayout layout;
    testing_support::FakeRenderer metrics;
    const auto runs = RichText::Parse("<color=#FF0000>a</color><sprite name=\"Star_0\">b");
    layout.Build(runs, {Color{0, 0, 1, 0.5f}, kLine, 0, TextAlignment::Center}, metrics);
    ASSERT_EQ(layout.pieces().size(), 3u);
    EXPECT_EQ(layout.pieces()[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(layout.pieces()[1].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(layout.pieces()[2].color, (Color{0, 0, 1, 0.5f}));
}

}  // namespace
}  // namespace engine
