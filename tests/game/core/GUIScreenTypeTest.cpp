/*
 * Checks that each named screen type survives the trip to text and back, and how values and words
 * outside the name table are handled.
 */
#include "game/core/GUIScreenType.h"

#include <gtest/gtest.h>

using game::GUIScreenType;

namespace {

TEST(GUIScreenTypeTest, NamesRoundTripAndUnnamedValuesPrintAsNumbers) {
    for (const auto& [value, name] : game::kGUIScreenTypeNames) {
        EXPECT_EQ(game::ToString(value), name);
        EXPECT_EQ(game::ParseGUIScreenType(name), value);
    }
    EXPECT_EQ(static_cast<int>(GUIScreenType::Example), 9999);
    EXPECT_EQ(game::ToString(GUIScreenType::Tutorial), "Tutorial");
    EXPECT_EQ(game::ToString(static_cast<GUIScreenType>(42)), "42");
    EXPECT_EQ(game::ParseGUIScreenType("gameplay"), std::nullopt);
    // A number is not taken as a name, even though unnamed values print as one.
    EXPECT_EQ(game::ParseGUIScreenType("0"), std::nullopt);
}

}  // namespace
