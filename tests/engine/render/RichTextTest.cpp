/*
 * Feeds marked-up strings to the rich text parser and compares the whole list of runs it returns.
 * A run is plain text, tinted text or a sprite, and the small builders below make the expected
 * ones. Tags the parser can't read are expected to stay in the text as written.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

// Written as bytes over 255 so that it can equal a colour parsed from the hex digits CF7026.
constexpr Color kOrange{0xCF / 255.0f, 0x70 / 255.0f, 0x26 / 255.0f};
constexpr Color kRed{1, 0, 0};

RichTextRun Text(std::string text) { return {std::move(text), std::nullopt, ""}; }
RichTextRun Tinted(std::string text, Color color) { return {std::move(text), color, ""}; }
RichTextRun Sprite(std::string name) { return {"", std::nullopt, std::move(name)}; }

struct Case {
    const char* name;
    std::string source;
    std::vector<RichTextRun> runs;
};

// GoogleTest finds this overload through the namespace of Case and shows the source string when a
// case fails, in place of raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << '"' << c.source << '"'; }

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, SplitsIntoRuns) { EXPECT_EQ(RichText::Parse(GetParam().source), GetParam().runs); }

// Closing a nested colour returns to the one around it, so c is red again and d has no tint. A
// dropped closing tag doesn't split the text: a and b come back as one run. Alpha 80 in hex is
// 128, hence 128 / 255. The case names become test names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        Case{"Plain", "1024", {Text("1024")}}, Case{"Empty", "", {}},
        Case{"TapsLabel", "<sprite name=\"Star_0\">5 taps left", {Sprite("Star_0"), Text("5 taps left")}},
        Case{"Caption",
             "Tap <color=#CF7026>x3</color> to increase the number",
             {Text("Tap "), Tinted("x3", kOrange), Text(" to increase the number")}},
        Case{"ColourWithAlpha", "<color=#FF000080>a</color>", {Tinted("a", kRed.WithAlpha(128 / 255.0f))}},
        Case{"NestedColours",
             "<color=#FF0000>a<color=#CF7026>b</color>c</color>d",
             {Tinted("a", kRed), Tinted("b", kOrange), Tinted("c", kRed), Text("d")}},
        Case{"UnclosedColourRunsToTheEnd", "<color=#FF0000>red", {Tinted("red", kRed)}},
        Case{"StrayCloseDropped", "a</color>b", {Text("ab")}},
        Case{"SpriteBetweenWords", "a<sprite name=\"Star_0\">b", {Text("a"), Sprite("Star_0"), Text("b")}},
        Case{"UnknownTagKept", "a <b>bold</b>", {Text("a <b>bold</b>")}},
        Case{"BadColourKept", "<color=#XYZ>x", {Text("<color=#XYZ>x")}},
        Case{"SpriteWithoutNameKept", "<sprite>x", {Text("<sprite>x")}},
        Case{"LoneAngleBrackets", "1 < 2 > 0 <", {Text("1 < 2 > 0 <")}},
        Case{"TagInsideBrokenTag", "<<color=#FF0000>x", {Text("<"), Tinted("x", kRed)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
