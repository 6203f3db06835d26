// The looks, chosen from the settings as a player chooses them: the whole scene takes one at
// once, settings.json keeps it, and a value the game does not know there gives the dark one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIText.h"
#include "game/core/Look.h"
#include "game/core/PlayerSettings.h"
#include "game/core/config/AssetsConfiguration.h"
#include "game/flow/GameSettings.h"
#include "game/tiles/Tile.h"
#include "game/ui/looks/LookShades.h"
#include "tests/support/GameFixture.h"

using testing_support::GameFixture;
using testing_support::kNoGroupLevel;

namespace {

// Finds the first label with exactly this text. It throws when there is none, so the test fails
// naming the text it sought instead of following a null pointer.
const engine::UIText& TextSaying(const engine::Scene& scene, const std::string& text) {
    for (const engine::UIText* label : scene.FindObjectsOfType<engine::UIText>(true))
        if (label->text == text) return *label;
    throw std::runtime_error("no text says " + text);
}

// What the player sees of the look: the background, a label, every tile, the cells.
void ExpectShowing(GameFixture& game, game::Look look) {
    // Names the look in each failure below, since one test calls this helper several times.
    SCOPED_TRACE(std::string("the look ") + std::string(game::NameOf(look)));
    const engine::Scene& scene = game.Session().scene();
    EXPECT_EQ(engine::Camera::main()->backgroundColor, game::looks::kBackground.In(look));
    // Resume belongs to the main page while the callers stand on the settings page, so this also
    // checks that a page not on show is recoloured. The menu must have been opened before this
    // helper runs.
    EXPECT_EQ(TextSaying(scene, "Resume").color, game::looks::kText.In(look));
    const auto& palette = game::AssetsConfiguration::instance()->ColorTheme->TileColorsOf(look);
    int tiles = 0;
    for (const game::Tile* tile : scene.FindObjectsOfType<game::Tile>()) {
        // Numbers start at 1 for the palette, so a tile holding 0 has no entry in it.
        if (tile->Number == 0) continue;
        ++tiles;
        // Number 1 takes entry 0, and numbers past the end start over: with five colours, a 6
        // gives 5 % 5 = 0, the first one again.
        const engine::Color color = palette[(tile->Number - 1) % palette.size()];
        EXPECT_EQ(tile->Render->color(), color) << "a " << tile->Number;
        EXPECT_EQ(tile->vfxSelected->startColor, color) << "a " << tile->Number << "'s burst";
    }
    // All 5 x 7 cells must have been checked; without the count, a scene with no tiles would pass.
    EXPECT_EQ(tiles, 35);
}

// Returns the whole file, or an empty string when it cannot be opened, which then fails the search
// made in it.
std::string SettingsFile() {
    std::ifstream in(game::PlayerSettings::FilePath());
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LooksTest, TheLookChangesAtOnceFromTheSettingsAndSurvivesARestart) {
    GameFixture game({.saved = kNoGroupLevel});
    game.Session().Press("Menu");
    game.Session().Press("Settings");
    ExpectShowing(game, game::Look::Dark);
    // The button names the look in use and a press moves to the next one, so each label pressed
    // here also confirms the step before it.
    game.Session().Press("Look: dark");
    ExpectShowing(game, game::Look::Light);
    game.Session().Press("Look: light");
    ExpectShowing(game, game::Look::HighContrast);
    // Read while the game still runs: the choice is written when it is made, not at exit.
    EXPECT_NE(SettingsFile().find(R"("look":"highContrast")"), std::string::npos) << SettingsFile();

    // The menu of the next run is made afresh, and takes the kept look as it wakes.
    game.Restart();
    game.Session().Press("Menu");
    game.Session().Press("Settings");
    ExpectShowing(game, game::Look::HighContrast);
    // The last look leads round to the first.
    game.Session().Press("Look: high contrast");
    ExpectShowing(game, game::Look::Dark);
}

TEST(LooksTest, ALookTheGameDoesNotKnowGivesTheDarkOne) {
    GameFixture game;
    const std::string path = game::PlayerSettings::FilePath();
    struct Case {
        const char* content;
        game::Look look;
        bool keptAside;  // the whole file holds no settings
    };
    // A string that names no look costs the look alone, and the case of its letters counts. A
    // value that is not a string makes the whole file unusable.
    const Case cases[] = {
        {R"({"look": "light", "vibration": false})", game::Look::Light, false},
        {R"({"look": "highContrast", "vibration": false})", game::Look::HighContrast, false},
        {R"({"look": "sepia", "vibration": false})", game::Look::Dark, false},
        {R"({"look": "Light", "vibration": false})", game::Look::Dark, false},
        {R"({"look": "", "vibration": false})", game::Look::Dark, false},
        {R"({"look": 2, "vibration": false})", game::Look::Dark, true},
        {R"({"look": null, "vibration": false})", game::Look::Dark, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        std::ofstream(path) << c.content;
        const game::PlayerSettings settings = game::PlayerSettings::Read();
        EXPECT_EQ(settings.look, c.look);
        // Every case writes false and the default is true, so true here means that the whole file
        // was dropped.
        EXPECT_EQ(settings.vibration, c.keptAside) << "the other settings stand with the look's fallback";
        EXPECT_EQ(std::filesystem::exists(path), !c.keptAside);
    }

    // The cases above call Read directly; this one goes through a restart, to see the fallback
    // reach the running game and its camera.
    std::ofstream(path) << R"({"look": "sepia"})";
    game.Restart();
    EXPECT_EQ(game::GameSettings::instance()->LookInUse(), game::Look::Dark);
    EXPECT_EQ(engine::Camera::main()->backgroundColor, game::looks::kBackground.dark);
}

}  // namespace
