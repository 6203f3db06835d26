/*
 * Writes a GUI asset as JSON and reads it back through the shared GUIConfiguration instance. It
 * checks how a screen is looked up by its kind and what happens to fields that the JSON does not
 * mention. Both tests write their asset before they first ask for the instance.
 */
#include "game/core/config/GUIConfiguration.h"

#include <gtest/gtest.h>

#include "tests/game/core/config/ConfigurationFixture.h"

using game::GUIConfiguration;
using game::GUIScreenType;

namespace {

class GUIConfigurationTest : public testing_support::ConfigurationFixture {};

TEST_F(GUIConfigurationTest, GetGUIScreenGivesTheFirstEntryOfTheKind) {
    WriteAsset("GUI", R"({"AllGUIScreens": [
        {"Template": "Lose", "GUIScreenType": "GameoverLose"},
        {"Template": "PlayA", "GUIScreenType": "Gameplay"},
        {"Template": "PlayB", "GUIScreenType": "Gameplay"}]})");
    const GUIConfiguration& gui = *GUIConfiguration::instance();
    EXPECT_EQ(gui.GetGUIScreen(GUIScreenType::Gameplay), "PlayA");
    EXPECT_EQ(gui.GetGUIScreen(GUIScreenType::GameoverLose), "Lose");
    // A kind with no entry in the list gives an empty optional, not an error or some other screen.
    EXPECT_EQ(gui.GetGUIScreen(GUIScreenType::Reshuffle), std::nullopt);
}

TEST_F(GUIConfigurationTest, FieldsLeftOutKeepTheirDefaults) {
    WriteAsset("GUI", R"({"AllGUIScreens": [], "showPopupTime": 0.2, "AdsEnabled": true,
                          "SafeAreaPadding": {"left": 1, "right": 2, "top": 3, "bottom": 4}})");
    const GUIConfiguration& gui = *GUIConfiguration::instance();
    EXPECT_FLOAT_EQ(gui.showPopupTime, 0.2f);
    EXPECT_TRUE(gui.AdsEnabled);
    EXPECT_EQ(gui.SafeAreaPadding.bottom, 4);
    EXPECT_EQ(gui.SafeAreaPadding.left, 1);
    EXPECT_FLOAT_EQ(gui.showScreenTime, 0.7f);
    EXPECT_FLOAT_EQ(gui.winPanelWithExplosivesDelay, 1.5f);
    EXPECT_FALSE(gui.ForceSafeAreaForIphone);
    // Compared with a default-constructed object, so the test need not repeat the default text.
    EXPECT_EQ(gui.privacyPolicyURL, GUIConfiguration{}.privacyPolicyURL);
}

}  // namespace
