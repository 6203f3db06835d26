/*
 * Checks that start-up refuses configuration whose template names cannot be built or do not fit
 * their use. A test edits the JSON assets in the fixture's folder, then Check loads the
 * configuration and turns the outcome into a string: the error's message, or "passed". The edit
 * has to come before Check, because LoadAll is what takes in the files. Expected messages begin
 * with the asset's path and name the offending field.
 */
#include "game/scene/TemplateNames.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/storage/SettingsError.h"
#include "game/core/config/Configuration.h"
#include "tests/game/core/config/ConfigurationFixture.h"

namespace {

class TemplateNamesTest : public testing_support::ConfigurationFixture {
protected:
    // The shipped asset with the string at `pointer` replaced by `value`.
    void WriteWithString(const std::string& asset, const char* pointer, const char* value) {
        // The rest of the document is kept, so the replaced string is the sole difference from
        // what the folder held. The pointer must name an existing entry: the JSON library would
        // otherwise create it, and the test would check a field of its own making.
        auto document = nlohmann::json::parse(folder.Read("_Configuration/" + asset + ".json"));
        document[nlohmann::json::json_pointer(pointer)] = value;
        WriteAsset(asset, document.dump(2));
    }
    void WriteScreens(const char* screens) {
        auto document = nlohmann::json::parse(folder.Read("_Configuration/GUI.json"));
        // Replaces the whole list, so a test can leave out a screen type or append an entry; the
        // other fields of the asset stay.
        document["AllGUIScreens"] = nlohmann::json::parse(screens);
        WriteAsset("GUI", document.dump(2));
    }

    // The message the start-up check stops with, or "passed".
    std::string Check() {
        // Loading stands outside the try, so an error raised by LoadAll fails the test instead of
        // being taken for the check's message.
        game::Configuration::LoadAll();
        try {
            game::scene::CheckTemplateNames();
        } catch (const engine::SettingsError& error) {
            return error.what();
        }
        return "passed";
    }
};

TEST_F(TemplateNamesTest, TheShippedNamesPassAndLeaveNoSceneBehind) {
    EXPECT_EQ(Check(), "passed");
    // The check must clear away whatever scene it used, or the game would start with one already
    // current.
    EXPECT_EQ(engine::Scene::Current(), nullptr);
}

TEST_F(TemplateNamesTest, AnUnknownNameStopsStartUpNamingFileAndField) {
    struct Case {
        const char* asset;
        const char* pointer;
        const char* value;
        const char* expected;  // the message after "<file>: "
    };
    // The value "Two\nlines" holds a real line break, while the raw string expects a backslash and
    // an n: the message escapes it and stays on one line. "node" fails although "Node" exists, so
    // names are matched by case.
    const Case cases[] = {
        {"GUI", "/AllGUIScreens/1/Template", "Nope", R"(field "AllGUIScreens[1].Template": no template named "Nope")"},
        {"GUI", "/AllGUIScreens/0/Template", "", R"(field "AllGUIScreens[0].Template": no template named "")"},
        {"GUI", "/AllGUIScreens/0/Template", "Two\nlines",
         R"(field "AllGUIScreens[0].Template": no template named "Two\nlines")"},
        {"ColorTheme", "/NodeTemplate", "node", R"(field "NodeTemplate": no template named "node")"},
        {"ColorTheme", "/TileTemplate", "Tiles", R"(field "TileTemplate": no template named "Tiles")"},
        // Names that exist but build something else fail at the first use just the same.
        {"ColorTheme", "/NodeTemplate", "Tile", R"(field "NodeTemplate": the template "Tile" is not a board cell)"},
        {"ColorTheme", "/TileTemplate", "Node", R"(field "TileTemplate": the template "Node" is not a tile)"},
        {"GUI", "/AllGUIScreens/2/Template", "Star",
         R"(field "AllGUIScreens[2].Template": the template "Star" is not a Tutorial screen)"},
        {"GUI", "/AllGUIScreens/1/Template", "GameplayScreen",
         R"(field "AllGUIScreens[1].Template": the template "GameplayScreen" is not a GameoverLose screen)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        // The text is kept so that the asset can be put back after the check. Otherwise the next
        // case would start with two faults and might report the earlier one.
        const std::string shipped = folder.Read("_Configuration/" + std::string(c.asset) + ".json");
        WriteWithString(c.asset, c.pointer, c.value);
        EXPECT_EQ(Check(), AssetFile(c.asset) + ": " + c.expected);
        WriteAsset(c.asset, shipped);
        // The loaded configuration is dropped as well, so that the next case starts from the files
        // and not from this case's values.
        game::Configuration::ResetAll();
    }
}

TEST_F(TemplateNamesTest, EveryScreenTheGameOpensNeedsATemplate) {
    // With no entry of the missing type there is no index to name, so the message points at the
    // list itself.
    WriteScreens(R"([{"Template": "GameplayScreen", "GUIScreenType": "Gameplay"},
                     {"Template": "TutorialScreen", "GUIScreenType": "Tutorial"}])");
    EXPECT_EQ(Check(), AssetFile("GUI") + R"(: field "AllGUIScreens": no screen of type GameoverLose)");
}

TEST_F(TemplateNamesTest, EveryEntryIsCheckedEvenOneThatIsNeverOpened) {
    // The fourth entry repeats the Gameplay type, which the first already provides, yet its name
    // is still looked up. Its index counts from zero, hence [3].
    WriteScreens(R"([{"Template": "GameplayScreen", "GUIScreenType": "Gameplay"},
                     {"Template": "GameoverLoseScreen", "GUIScreenType": "GameoverLose"},
                     {"Template": "TutorialScreen", "GUIScreenType": "Tutorial"},
                     {"Template": "Spare", "GUIScreenType": "Gameplay"}])");
    EXPECT_EQ(Check(), AssetFile("GUI") + R"(: field "AllGUIScreens[3].Template": no template named "Spare")");
}

}  // namespace
