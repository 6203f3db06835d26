/*
 * Checks that number formatting replaces each exact "{0}" and leaves other text alone, including
 * "{1}" and an unclosed "{0". INT_MIN is covered because negating it would overflow an int.
 */
#include "game/ui/hud/TextFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(TextFormatTest, EveryPlaceholderTakesTheNumberInDecimal) {
    struct Case {
        const char* format;
        int value;
        std::string text;
    };
    const Case cases[]{
        {"{0}", 0, "0"},
        {"Best: {0}", 1250, "Best: 1250"},
        {"x{0}", -3, "x-3"},
        {"{0} and {0}", 7, "7 and 7"},
        {"no placeholder", 5, "no placeholder"},
        {"{1} {0", 5, "{1} {0"},
        {"{0}", INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::FormatNumber(c.format, c.value), c.text) << c.format;
}

}  // namespace
