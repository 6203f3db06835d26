/*
 * Exercises the loading of the settings assets: that names and shipped files match, that an asset
 * is loaded once and kept until ResetAll, and that bad content stops LoadAll with a one-line
 * SettingsError naming file and field. The tests that change assets work on the fixture's
 * temporary copy. The table-driven ones follow one cycle per case: keep the shipped text, write
 * the altered asset, call LoadAll, put the text back, call ResetAll. Both last steps matter,
 * because a leftover file or an asset still held in memory would decide the next case's outcome.
 */
#include "game/core/config/Configuration.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/SettingsError.h"
#include "game/core/config/AssetsConfiguration.h"
#include "game/core/config/AudioConfiguration.h"
#include "game/core/config/EditorConfiguration.h"
#include "game/core/config/GUIConfiguration.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/core/config/LevelsConfiguration.h"
#include "tests/game/core/config/ConfigurationFixture.h"

using namespace game;

namespace {

class ConfigurationTest : public testing_support::ConfigurationFixture {};

// A kind whose declared name has no shipped file stops the game at start-up; a shipped file that no
// kind names is a setting nobody reads. The colour theme is named by Assets.json instead.
TEST(ConfigurationAssetNameTest, EveryKindNamesAShippedFileAndEveryShippedFileIsRead) {
    // Reads the shipped folder itself and loads no configuration, so this test needs neither the
    // fixture nor its copy.
    const std::string folder = std::string(CHAINUP_RESOURCES_DIR) + "/_Configuration";
    std::ifstream assets(folder + "/" + std::string(AssetsConfiguration::kAssetName) + ".json");
    // A fatal check, because parsing the unopened stream further down would throw a JSON error
    // that says nothing about the missing file.
    ASSERT_TRUE(assets) << "no " << AssetsConfiguration::kAssetName << ".json in " << folder;

    // A new configuration kind has to be added to this list by hand; until then its shipped file
    // makes the two sets differ.
    std::set<std::string> read = {
        std::string(AssetsConfiguration::kAssetName),
        std::string(AudioConfiguration::kAssetName),
        std::string(EditorConfiguration::kAssetName),
        std::string(GUIConfiguration::kAssetName),
        std::string(GameplayConfiguration::kAssetName),
        std::string(LevelsConfiguration::kAssetName),
        nlohmann::json::parse(assets).at("ColorTheme").get<std::string>(),
    };
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The set below keeps only the stem, so without this check a file such as "Audio.txt"
        // would pass for the Audio asset.
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
        shipped.insert(entry.path().stem().string());
    }
    // Comparing whole sets covers both directions: a name without a file and a file without a name
    // each make them unequal.
    EXPECT_EQ(read, shipped);
}

TEST_F(ConfigurationTest, InstanceLoadsOnceAndKeepsTheAsset) {
    const auto first = LevelsConfiguration::instance();
    EXPECT_EQ(first->Width, 5);
    // The file now says 6, yet the asset in memory must go on saying 5. Only ResetAll makes the
    // next instance() call read the file again.
    WriteAsset("Levels", R"({"AllLevels": [], "LevelRepeatStartIndex": 0, "Width": 6, "Height": 7})");
    EXPECT_EQ(LevelsConfiguration::instance(), first);
    EXPECT_EQ(LevelsConfiguration::instance()->Width, 5);

    Configuration::ResetAll();
    EXPECT_EQ(LevelsConfiguration::instance()->Width, 6);
}

TEST_F(ConfigurationTest, SetInstanceReplacesTheAsset) {
    // Built in memory with a Width that the asset file does not have, so reading 2 back shows that
    // no file was loaded over it. The fixture's destructor drops it again through ResetAll.
    auto levels = std::make_shared<LevelsConfiguration>();
    levels->Width = 2;
    LevelsConfiguration::SetInstance(levels);
    EXPECT_EQ(LevelsConfiguration::instance()->Width, 2);
}

TEST_F(ConfigurationTest, AMissingAssetFailsUntilItShips) {
    std::filesystem::remove(AssetFile("Gameplay"));
    // The failed load must not be remembered: once the file is back, the next instance() call has
    // to succeed without a ResetAll in between.
    EXPECT_THROW(GameplayConfiguration::instance(), engine::SettingsError);
    std::filesystem::copy(std::string(CHAINUP_RESOURCES_DIR) + "/_Configuration/Gameplay.json", AssetFile("Gameplay"));
    EXPECT_EQ(GameplayConfiguration::instance()->NumberToMerge, 2);
}

// One broken asset and the start of the message it must cause. `name` and `reported` differ where
// the fault shows up in another file: a 2 x 1 board in Levels is reported against Gameplay's
// NumberToMerge, and a theme name in Assets without a file is reported as that missing file.
struct BadAsset {
    const char* name;  // the asset to overwrite, or to delete when json is null
    const char* json;
    const char* expected;  // the message after the file name of `reported`
    const char* reported;  // the asset the message names
};

TEST_F(ConfigurationTest, EveryBadAssetStopsLoadingWithOneLineNamingFileAndField) {
    // Several entries break one rule while leaving out later fields, so they also fix which
    // problem is reported first: with NumberToMerge 0 and no MergeTime at all, the message is
    // about NumberToMerge. The size cases test the product as well as the sides: 16 x 9 has both
    // sides within 16 but makes 144 cells, over the limit of 128. For two levels the last valid
    // repeat index is 1, so 2 is refused, while an empty level list goes with index 0.
    const BadAsset cases[] = {
        {"Levels", R"({"AllLevels": [], "LevelRepeatStartIndex": 0, "Width": 0, "Height": 7})",
         R"(field "Width": expected an integer from 1 to 16)", "Levels"},
        {"Levels", R"({"AllLevels": [], "LevelRepeatStartIndex": 0, "Width": 5, "Height": 17})",
         R"(field "Height": expected an integer from 1 to 16)", "Levels"},
        {"Levels", R"({"AllLevels": [], "LevelRepeatStartIndex": 0, "Width": 16, "Height": 9})",
         R"(field "Width": expected a board of at most 128 cells, not 16 x 9)", "Levels"},
        {"Levels", R"({"AllLevels": [], "LevelRepeatStartIndex": -1, "Width": 5, "Height": 7})",
         R"(field "LevelRepeatStartIndex": expected an integer >= 0)", "Levels"},
        {"Levels", nullptr, "missing settings asset", "Levels"},
        {"Levels", R"({"AllLevels": [], "LevelRepeatStartIndex": 0, "Width": 1, "Height": 1})",
         R"(field "Width": expected a board of at least 2 cells, not 1 x 1)", "Levels"},
        {"Levels", R"({"AllLevels": ["A", "B"], "LevelRepeatStartIndex": 2, "Width": 5, "Height": 7})",
         R"(field "LevelRepeatStartIndex": expected an integer from 0 to 1)", "Levels"},
        // The shipped NumberToMerge of 2 needs a group of 3, which a board of 2 cells never holds.
        {"Levels", R"({"AllLevels": [], "LevelRepeatStartIndex": 0, "Width": 2, "Height": 1})",
         R"(field "NumberToMerge": expected an integer below the board's 2 cells (Width x Height in )", "Gameplay"},
        {"Gameplay", R"({"PreloadLevelOnStartup": false, "NumberToMerge": 2, "MergeTime": -0.1})",
         R"(field "MergeTime": expected a number from 0 to 10)", "Gameplay"},
        {"Gameplay", R"({"PreloadLevelOnStartup": false, "NumberToMerge": 0})",
         R"(field "NumberToMerge": expected an integer from 1 to 3)", "Gameplay"},
        {"Gameplay", R"({"PreloadLevelOnStartup": "no"})", R"(field "PreloadLevelOnStartup": expected true or false)",
         "Gameplay"},
        {"Gameplay", R"({"PreloadLevelOnStartup": false, "NumberToMerge": 2, "MergeTime": 0.1})",
         R"(field "MergeSpeedCurve": missing)", "Gameplay"},
        {"Gameplay",
         R"({"PreloadLevelOnStartup": false, "NumberToMerge": 2, "MergeTime": 0.1,
             "MergeSpeedCurve": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}],
             "InnerSlideTime": 0.1, "OuterSlideTime": -1})",
         R"(field "OuterSlideTime": expected a number from 0 to 10)", "Gameplay"},
        {"Gameplay",
         R"({"PreloadLevelOnStartup": false, "NumberToMerge": 2, "MergeTime": 0.1,
             "MergeSpeedCurve": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}],
             "InnerSlideTime": 0.1, "OuterSlideTime": 0.3, "MaxNumberSpawnSubtractor": 2, "ShakeRefusedTaps": 1})",
         R"(field "ShakeRefusedTaps": expected true or false)", "Gameplay"},
        {"ColorTheme", R"({"NodeTemplate": "Node", "TileTemplate": "Tile", "TileMaterials": []})",
         R"(field "TileMaterials": expected at least one material)", "ColorTheme"},
        {"ColorTheme",
         R"({"NodeTemplate": "Node", "TileTemplate": "Tile", "TileMaterials": [{"name": "A", "color": "#GGGGGG"}]})",
         R"(field "TileMaterials[0].color": expected a colour "#RRGGBB" or "#RRGGBBAA")", "ColorTheme"},
        {"ColorTheme",
         R"({"NodeTemplate": "Node", "TileTemplate": "Tile", "TileMaterials": [{"name": "A", "color": "#102030"}],
             "Looks": {"highContrast": ["#102030", "#203040"]}})",
         R"(field "Looks.highContrast": expected one colour for each of the 1 TileMaterials)", "ColorTheme"},
        {"ColorTheme",
         R"({"NodeTemplate": "Node", "TileTemplate": "Tile", "TileMaterials": [{"name": "A", "color": "#102030"}],
             "Looks": {"light": ["red"]}})",
         R"(field "Looks.light": expected colours "#RRGGBB" or "#RRGGBBAA", not "red")", "ColorTheme"},
        {"ColorTheme", nullptr, "missing settings asset", "ColorTheme"},
        {"Assets", R"({"ColorTheme": "NoSuchTheme"})", "missing settings asset", "NoSuchTheme"},
        // Only assets in the settings folder, and every message stays one line.
        {"Assets", R"({"ColorTheme": "../_Configuration/ColorTheme"})",
         R"(field "ColorTheme": expected the name of a settings asset, not "../_Configuration/ColorTheme")", "Assets"},
        {"Assets", R"({"ColorTheme": "Color\nTheme"})",
         R"(field "ColorTheme": expected the name of a settings asset, not "Color\nTheme")", "Assets"},
        {"Assets", R"({"ColorTheme": ""})", R"(field "ColorTheme": expected the name of a settings asset, not "")",
         "Assets"},
        {"GUI", R"({"AllGUIScreens": [{"Template": "S", "GUIScreenType": "Sh\nop"}]})",
         R"(field "AllGUIScreens[0].GUIScreenType": expected the name of a screen type, not "Sh\nop")", "GUI"},
        {"GUI", R"({"AllGUIScreens": [{"Template": "S", "GUIScreenType": "Shop"}]})",
         R"(field "AllGUIScreens[0].GUIScreenType": expected the name of a screen type, not "Shop")", "GUI"},
        {"GUI", R"({"AllGUIScreens": [], "hidePopusTime": -2})",
         R"(field "hidePopusTime": expected a number from 0 to 10)", "GUI"},
        {"Audio", R"({"_clipsArray_4": "click"})", R"(field "_clipsArray_4": expected a list of strings)", "Audio"},
        {"Editor", "not json", "invalid JSON: ", "Editor"},
    };
    for (const BadAsset& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + (c.json ? c.json : "(deleted)"));
        // Read before the asset is overwritten or deleted, since this text is what puts it back
        // after the case.
        const std::string shipped = folder.Read("_Configuration/" + std::string(c.name) + ".json");
        if (c.json) {
            WriteAsset(c.name, c.json);
        } else {
            std::filesystem::remove(AssetFile(c.name));
        }
        try {
            // Loads all the kinds, not just the altered one, because some faults only appear when
            // two assets are checked against each other.
            Configuration::LoadAll();
            // Records a failure without leaving the function, so the asset is still put back and
            // the remaining cases run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::SettingsError& error) {
            const std::string message = error.what();
            // rfind with position 0 can match only at the very start, giving 0 for a matching
            // prefix and npos otherwise. The prefix form lets an entry leave out the changing tail
            // of a message, such as the parser's text after "invalid JSON: ".
            EXPECT_EQ(message.rfind(AssetFile(c.reported) + ": " + c.expected, 0), 0u) << message;
            // Matters for the cases whose JSON holds the escape \n: parsing turns it into a real
            // line break, and the message has to show it escaped again.
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        WriteAsset(c.name, shipped);
        // Kinds that loaded before the failing one may still be in memory; without the reset the
        // next case could be judged on them and not on its own file.
        Configuration::ResetAll();
    }
}

// The shipped asset with the number at `pointer` replaced by `value`, written as given, so that
// numbers JSON cannot hold (1e400) can be written too.
std::string WithNumber(const std::string& shipped, const char* pointer, const std::string& value) {
    auto document = nlohmann::json::parse(shipped);
    // The value goes in as a marker string first, since a JSON document in memory has no way to
    // hold 1e400. The pointer must name an existing field: this operator creates a missing member,
    // so a misspelt pointer would add a field and leave the intended one unchanged.
    document[nlohmann::json::json_pointer(pointer)] = "@number@";
    std::string text = document.dump(2);
    // The quotes are replaced along with the marker, which turns the string into a bare number:
    // "MergeTime": "@number@" becomes "MergeTime": -1e400. The shipped text must not contain the
    // marker itself, as only the first occurrence is replaced.
    text.replace(text.find("\"@number@\""), std::string("\"@number@\"").size(), value);
    return text;
}

// One number to change in a shipped asset. `value` is text so that it reaches the file exactly as
// spelled; `expected` stays empty in the cases that are meant to load.
struct NumberCase {
    const char* asset;
    const char* pointer;
    const char* value;
    std::string expected;  // the message after "<file>: ", or its start
};

class NumberRangeTest : public ConfigurationTest {
protected:
    // The message LoadAll stops with, or "loaded".
    std::string LoadWithNumber(const NumberCase& c) {
        // Because the other fields keep their shipped values, the outcome depends on the one
        // number, including any rule that ties it to another field.
        const std::string shipped = folder.Read("_Configuration/" + std::string(c.asset) + ".json");
        WriteAsset(c.asset, WithNumber(shipped, c.pointer, c.value));
        std::string outcome = "loaded";
        try {
            Configuration::LoadAll();
        } catch (const engine::SettingsError& error) {
            // The message is kept and not returned from here, so that the restoring steps below
            // run after a failure as well as after a success.
            outcome = error.what();
        }
        WriteAsset(c.asset, shipped);
        Configuration::ResetAll();
        return outcome;
    }
};

// Asset and JSON pointer of the durations that share the range 0 to 10. Both range tests expand
// this table, so a row added here is tested just outside and exactly at both ends.
const char* const kTimes[][2] = {
    {"Gameplay", "/MergeTime"},
    {"Gameplay", "/InnerSlideTime"},
    {"Gameplay", "/OuterSlideTime"},
    {"GUI", "/winPanelDelay"},
    {"GUI", "/winPanelWithExplosivesDelay"},
    {"GUI", "/showScreenTime"},
    {"GUI", "/hideScreenTime"},
    {"GUI", "/showPopupTime"},
    {"GUI", "/hidePopusTime"},
};

TEST_F(NumberRangeTest, EveryNumberOutsideItsRangeStopsLoadingNamingTheField) {
    // Two kinds of refusal meet here. A number that fits its type but not its range gets the
    // field's own "expected" text, while 1e400 is too large for a double and is refused by the
    // parser; even then the message must name the field. Those entries stop at "at line " because
    // the position depends on the layout of the file.
    std::vector<NumberCase> cases = {
        {"Gameplay", "/NumberToMerge", "0", R"(field "NumberToMerge": expected an integer from 1 to 3)"},
        {"Gameplay", "/NumberToMerge", "4", R"(field "NumberToMerge": expected an integer from 1 to 3)"},
        {"Gameplay", "/MaxNumberSpawnSubtractor", "-5",
         R"(field "MaxNumberSpawnSubtractor": expected an integer from 0 to 64)"},
        {"Gameplay", "/MaxNumberSpawnSubtractor", "-2147483648",
         R"(field "MaxNumberSpawnSubtractor": expected an integer from 0 to 64)"},
        {"Gameplay", "/MaxNumberSpawnSubtractor", "65",
         R"(field "MaxNumberSpawnSubtractor": expected an integer from 0 to 64)"},
        {"Gameplay", "/MergeSpeedCurve/0/outTangent", "1e6",
         R"(field "MergeSpeedCurve[0].outTangent": expected a number from -1000 to 1000)"},
        {"Gameplay", "/MergeSpeedCurve/1/time", "-3e38",
         R"(field "MergeSpeedCurve[1].time": expected a number from -1000 to 1000)"},
        {"Gameplay", "/MergeSpeedCurve/1/value", "1e400",
         R"(field "MergeSpeedCurve[1].value": number out of range 1e400 at line )"},
        {"Gameplay", "/MergeTime", "-1e400", R"(field "MergeTime": number out of range -1e400 at line )"},
        {"Levels", "/Width", "1e400", R"(field "Width": number out of range 1e400 at line )"},
        {"GUI", "/SafeAreaPadding/left", "-1", R"(field "SafeAreaPadding.left": expected an integer from 0 to 4096)"},
        {"GUI", "/SafeAreaPadding/bottom", "4097",
         R"(field "SafeAreaPadding.bottom": expected an integer from 0 to 4096)"},
    };
    for (const auto& [asset, pointer] : kTimes) {
        // Skipping the leading slash turns the pointer into the field name, "/MergeTime" into
        // "MergeTime". This works only for top-level fields; a nested one would need dots and
        // brackets, as in "MergeSpeedCurve[0].outTangent".
        const std::string expected = "field \"" + std::string(pointer + 1) + "\": expected a number from 0 to 10";
        for (const char* value : {"-0.001", "10.001"}) {
            cases.push_back({asset, pointer, value, expected});
        }
    }
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + c.pointer + " = " + c.value);
        const std::string message = LoadWithNumber(c);
        EXPECT_EQ(message.rfind(AssetFile(c.asset) + ": " + c.expected, 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST_F(NumberRangeTest, TheEndsOfEveryRangeLoad) {
    // The ranges include their ends, but each value must also get along with the shipped rest:
    // Width 16 with the shipped Height of 7 makes 112 cells, within 128, and Height 1 with Width 5
    // leaves 5 cells, more than the NumberToMerge of 2.
    std::vector<NumberCase> cases = {
        {"Gameplay", "/NumberToMerge", "1"},
        {"Gameplay", "/NumberToMerge", "3"},
        {"Gameplay", "/MaxNumberSpawnSubtractor", "0"},
        {"Gameplay", "/MaxNumberSpawnSubtractor", "64"},
        {"Gameplay", "/MergeSpeedCurve/0/inTangent", "-1000"},
        {"Gameplay", "/MergeSpeedCurve/1/time", "1000"},
        {"Levels", "/Width", "16"},
        {"Levels", "/Height", "1"},
        {"GUI", "/SafeAreaPadding/top", "4096"},
        {"GUI", "/SafeAreaPadding/right", "0"},
        {"Gameplay", "/InnerSlideTime", "1e-400"},  // rounds to 0
    };
    for (const auto& [asset, pointer] : kTimes) {
        for (const char* value : {"0", "10"}) cases.push_back({asset, pointer, value, ""});
    }
    for (const NumberCase& c : cases) {
        // Comparing the outcome text, not a flag, makes a failing case print the message that
        // stopped it.
        EXPECT_EQ(LoadWithNumber(c), "loaded") << c.asset << c.pointer << " = " << c.value;
    }
}

// WCAG contrast of white on the colour.
double ContrastWithWhite(engine::Color color) {
    // Undoes the sRGB encoding of a channel from 0 to 1, as luminance is a weighted sum of linear
    // light; weighting the encoded values would give wrong ratios.
    const auto linear = [](float c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    // White has luminance 1, hence the numerator 1 + 0.05. Black gives 1.05 / 0.05 = 21 and white
    // gives 1. A grey with channels of 0.5 has a luminance of about 0.214 and so a contrast of
    // about 3.98.
    return 1.05 / (luminance + 0.05);
}

// Pins the shipped values, so changing one of these settings on purpose means changing this test
// too.
TEST_F(ConfigurationTest, TheShippedAssetsLoadWithTheirValues) {
    Configuration::LoadAll();

    const auto& levels = *LevelsConfiguration::instance();
    EXPECT_EQ(levels.Width, 5);
    EXPECT_EQ(levels.Height, 7);
    EXPECT_TRUE(levels.AllLevels.empty());

    const auto& gameplay = *GameplayConfiguration::instance();
    EXPECT_FALSE(gameplay.PreloadLevelOnStartup);
    EXPECT_EQ(gameplay.NumberToMerge, 2);
    EXPECT_FLOAT_EQ(gameplay.MergeTime, 0.15f);
    EXPECT_FLOAT_EQ(gameplay.InnerSlideTime, 0.08f);
    EXPECT_FLOAT_EQ(gameplay.OuterSlideTime, 0.3f);
    EXPECT_EQ(gameplay.MaxNumberSpawnSubtractor, 2);
    EXPECT_FLOAT_EQ(gameplay.MergeSpeedCurve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(gameplay.MergeSpeedCurve.Evaluate(1), 1);
    // A straight line from 0 to 1 would give exactly 0.5 here, and the strict comparison rejects
    // it.
    EXPECT_GT(gameplay.MergeSpeedCurve.Evaluate(0.5f), 0.5f);  // eases out

    const ColorTheme& theme = *AssetsConfiguration::instance()->ColorTheme;
    EXPECT_EQ(theme.NodeTemplate, "Node");
    EXPECT_EQ(theme.TileTemplate, "Tile");
    ASSERT_GE(theme.TileMaterials.size(), 12u);
    // Sets drop duplicates, so the size checks after the loop fail as soon as two materials share
    // a name or a colour.
    std::set<std::string> names, colours;
    for (std::size_t i = 0; i < theme.TileMaterials.size(); ++i) {
        const engine::Material& material = *theme.TileMaterials[i];
        names.insert(material.name);
        // Colours are compared as 8-bit channels, so two that differ only by less than a step
        // count as the same, and so do two that differ only in alpha.
        colours.insert(std::to_string(material.color.R8()) + "," + std::to_string(material.color.G8()) + "," +
                       std::to_string(material.color.B8()));
        EXPECT_GE(ContrastWithWhite(material.color), 3.0) << material.name;
    }
    EXPECT_EQ(names.size(), theme.TileMaterials.size());
    EXPECT_EQ(colours.size(), theme.TileMaterials.size());

    const auto& gui = *GUIConfiguration::instance();
    EXPECT_EQ(gui.GetGUIScreen(GUIScreenType::Gameplay), "GameplayScreen");
    EXPECT_EQ(gui.GetGUIScreen(GUIScreenType::GameoverLose), "GameoverLoseScreen");
    EXPECT_EQ(gui.GetGUIScreen(GUIScreenType::Tutorial), "TutorialScreen");
    EXPECT_EQ(gui.GetGUIScreen(GUIScreenType::Menu), "MenuScreen");
    // Together with the four different templates looked up above, this count shows that the list
    // has no further entry.
    EXPECT_EQ(gui.AllGUIScreens.size(), 4u);
    EXPECT_FLOAT_EQ(gui.winPanelDelay, 1.5f);
    EXPECT_EQ(gui.privacyPolicyURL, "https://chainup.example/privacy");
}

}  // namespace
