// The menu, the settings and keyboard play, driven as the script runner drives them: buttons
// pressed by their text, keys pressed by name.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/InputEvent.h"
#include "engine/services/CountingHaptics.h"
#include "engine/services/Haptics.h"
#include "engine/storage/PersistentData.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/PlayerSettings.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/play/KeyboardPlay.h"
#include "game/tutorial/Tutorial.h"
#include "tests/support/GameFixture.h"

using testing_support::GameFixture;
using testing_support::kNoGroupLevel;

namespace {

// Looks for the menu by name among the screens of a fresh dump. The dump is held in a local
// because the list below refers into it.
bool MenuOpen(GameFixture& game) {
    const auto dump = game.Session().Dump();
    const auto& screens = dump["screens"];
    return std::find(screens.begin(), screens.end(), "Menu") != screens.end();
}

TEST(MenuTest, TheMenuHoldsTheBoardUntilResumedFromItsButtonOrEscape) {
    GameFixture game({.saved = kNoGroupLevel});
    game.Session().Press("Menu");
    game.Settle();
    EXPECT_TRUE(MenuOpen(game));
    // The dump's input flag tells whether the board takes taps.
    EXPECT_FALSE(game.Session().Dump()["input"]);
    game.Session().Press("Resume");
    game.Settle();
    EXPECT_FALSE(MenuOpen(game));
    EXPECT_TRUE(game.Session().Dump()["input"]);

    // Escape depends on where the player is: with no menu it opens one, on the settings page it
    // goes back to the main page, and from there it closes the menu.
    game.Session().Key(engine::KeyEscape, false);
    EXPECT_TRUE(MenuOpen(game));
    game.Session().Press("Settings");
    game.Session().Key(engine::KeyEscape, false);  // a page back
    EXPECT_TRUE(MenuOpen(game));
    game.Session().Key(engine::KeyEscape, false);
    game.Settle();
    EXPECT_FALSE(MenuOpen(game));
    // The board kept its turn through it all.
    EXPECT_EQ(game.CurrentBoard(), kNoGroupLevel.board);
}

TEST(MenuTest, ANewGameAsksFirstAndKeepsTheBestScore) {
    GameFixture game({.saved = kNoGroupLevel});
    // The key goes straight to the question, without the main page first. Cancel then leads to the
    // main page, which is why Resume can be pressed next.
    game.Session().Key(engine::KeyN, false);
    game.Session().Press("Cancel");
    game.Session().Press("Resume");
    game.Settle();
    EXPECT_EQ(game.CurrentBoard(), kNoGroupLevel.board);

    game.Session().Press("Menu");
    game.Session().Press("New game");
    game.Session().Press("Start a new game");
    game.Settle();
    const auto dump = game.Session().Dump();
    EXPECT_EQ(dump["state"], "Gameplay");
    EXPECT_NE(game.CurrentBoard(), kNoGroupLevel.board);
    // A new game starts with its own taps and a score of 0; the best score alone is carried over
    // from the save.
    EXPECT_EQ(dump["taps"], 5);
    EXPECT_EQ(dump["score"], 0);
    EXPECT_EQ(dump["best"], kNoGroupLevel.bestScore);
    // The given-up board is not what comes back after a restart.
    const chainup::Board fresh = game.CurrentBoard();
    game.Restart();
    // The fresh board had no tap yet, so it must have been saved when the new game started.
    EXPECT_EQ(game.CurrentBoard(), fresh);
}

TEST(MenuTest, HowToPlayReplaysTheTutorialAndGivesBackTheSavedGameUntouched) {
    GameFixture game({.saved = kNoGroupLevel});
    game.Session().Press("Menu");
    game.Session().Press("How to play");
    game.Session().Press("Play the tutorial");
    game.Settle();
    ASSERT_EQ(game.Session().Dump()["state"], "Tutorial");
    // The replay must bring back the tutorial's pointing hand too, not just its board.
    EXPECT_NE(game::Tutorial::instance()->hand(), nullptr);
    // Taken once the tutorial is on, so the comparisons below cover its turns alone.
    const std::string saved = GameFixture::SaveBytes();
    // Four taps on this cell finish the tutorial. The bytes are compared after each one, so a
    // failure names the turn that wrote to the save.
    for (int turn = 0; turn < 4; ++turn) {
        game.Tap(1, 0);
        game.Settle();
        EXPECT_EQ(GameFixture::SaveBytes(), saved) << "turn " << turn;
    }
    game.Settle();
    const auto dump = game.Session().Dump();
    EXPECT_EQ(dump["state"], "Gameplay");
    EXPECT_EQ(game.CurrentBoard(), kNoGroupLevel.board);
    EXPECT_EQ(dump["taps"], kNoGroupLevel.taps);
    EXPECT_EQ(dump["score"], kNoGroupLevel.score);
    EXPECT_EQ(dump["best"], kNoGroupLevel.bestScore);
    // And the game goes on, the rules in step: the next tap is saved as usual.
    game.Tap(2, 3);
    game.Settle();
    // Shows that saving, held back during the tutorial, works again afterwards.
    EXPECT_NE(GameFixture::SaveBytes(), saved);
    game.Kill();
    // Boards are indexed by row and then column, the reverse of Tap's arguments: this is the cell
    // tapped above, and its new number came through the kill.
    EXPECT_EQ(game.CurrentBoard()[3][2], 2);
}

TEST(MenuTest, SettingsSwitchAtOnceAndSurviveARestart) {
    GameFixture game({.saved = kNoGroupLevel});
    // The test keeps its own pointer to the counter, to read it after the game has used it.
    auto haptics = std::make_shared<engine::CountingHaptics>();
    engine::Haptics::SetCurrent(haptics);
    game.Session().Press("Menu");
    game.Session().Press("Settings");
    // Buttons are found by their text, so pressing each by its "on" label also checks that the
    // switch starts on.
    for (const char* label : {"Sound effects: on", "Music: on", "Vibration: on", "Shake refused taps: on"})
        game.Session().Press(label);
    const auto buttons = game.Session().Dump()["buttons"];
    for (const char* label : {"Sound effects: off", "Music: off", "Vibration: off", "Shake refused taps: off"})
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), label), buttons.end()) << label;
    // Two presses: from the settings to the main page, and from there back to the board, which
    // takes no taps while the menu is open.
    game.Session().Key(engine::KeyEscape, false);
    game.Session().Key(engine::KeyEscape, false);
    game.Settle();
    game.Tap(2, 3);
    game.Settle();
    // This tap is taken by the board, so the zero comes from the switch and not from a refusal.
    EXPECT_EQ(haptics->LightCount(), 0u);

    game.Restart();
    // Sound and music are kept with the progress and the other two with the settings, so the
    // restart has to bring back both.
    EXPECT_FALSE(game::GameManager::instance()->Progress.sfxOn);
    EXPECT_FALSE(game::GameManager::instance()->Progress.musicOn);
    EXPECT_FALSE(game::GameSettings::VibrationOn());
    EXPECT_FALSE(game::GameSettings::ShakeOn());
}

TEST(MenuTest, ASettingsFileThatHoldsNoSettingsIsKeptAsideAndTheDefaultsStand) {
    GameFixture game;
    const std::string path = game::PlayerSettings::FilePath();
    // Three ways to be unusable: text that does not parse, JSON that is not an object, and a known
    // key with a value of the wrong type.
    for (const char* content : {"not json", "[1]", R"({"vibration": 3})"}) {
        std::ofstream(path) << content;
        EXPECT_EQ(game::PlayerSettings::Read(), game::PlayerSettings{}) << content;
        EXPECT_FALSE(std::filesystem::exists(path)) << content;
    }
    // A numbered name shows that a later refused file is put beside an earlier one rather than
    // over it.
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt.2"));
    // A key the game does not know is passed over, and the known one beside it still applies.
    std::ofstream(path) << R"({"shakeRefusedTaps": false, "later": "ignored"})";
    EXPECT_FALSE(game::PlayerSettings::Read().shakeRefusedTaps);
}

TEST(MenuTest, ArrowKeysRingATileAndSpaceTapsIt) {
    // The board a touch leaves, as the measure for the keys below. Both games start from the same
    // save and the same default seed, so their refills agree as well.
    chainup::Board tapped;
    {
        GameFixture game({.saved = kNoGroupLevel});
        game.Tap(2, 3);
        game.Settle();
        tapped = game.CurrentBoard();
    }
    GameFixture game({.saved = kNoGroupLevel});
    // The first key only shows the ring, on the middle cell; then left, right back, and tap.
    for (int key : {engine::KeyDown, engine::KeyLeft, engine::KeyRight, engine::KeySpace})
        game.Session().Key(key, false);
    game.Settle();
    EXPECT_EQ(game.CurrentBoard(), tapped);
    // The ring stops at the board's edge, on a 6: the highest number, refused.
    for (int i = 0; i < 9; ++i) game.Session().Key(engine::KeyLeft, false);
    const auto* keyboard = game.Session().scene().FindFirstObjectOfType<game::KeyboardPlay>();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->RingShown());
    // Nine presses are more than the columns to the left, so the ring has stopped at column 0.
    // With five columns around the origin that is x = 0 - 2 = -2, and the middle row is y = 3 - 3
    // = 0.
    EXPECT_EQ(keyboard->Focus(), (engine::Vector3{-2, 0, 0}));
    game.Session().Key(engine::KeyReturn, false);
    game.Settle();
    // The tap with the space key cost one; the refused one on the 6 cost nothing.
    EXPECT_EQ(game.Session().Dump()["taps"], kNoGroupLevel.taps - 1);

    game.Session().Key(engine::KeyQ, true);
    // Quitting is recorded as a request, so the session is still there to be asked.
    EXPECT_TRUE(game.Session().QuitRequested());
}

}  // namespace
