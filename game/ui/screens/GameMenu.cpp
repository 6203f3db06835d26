/*
 * Runs the in-game menu: its pages, the daily board, the settings switches and the look. Open and
 * Back find the menu through GUIManager's list of open screens. Enabling the menu pauses the
 * player's input, and Resume is the counterpart that lifts the pause and closes the screen.
 * Actions that leave the menu call Resume first and then hand over to GameManager. Settings live
 * in GameSettings, and the labels are written again from it after each change.
 */
#include "game/ui/screens/GameMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/time/LocalClock.h"
#include "engine/ui/UIText.h"
#include "game/flow/GameManager.h"
#include "game/play/PlayerInput.h"
#include "game/ui/screens/GUIManager.h"
#include "game/ui/screens/GUIScreen.h"

namespace game {

namespace {

GameMenu* FindOpen() {
    // A menu that is fading out has already left this list, so Open makes a new one instead of
    // reusing it.
    for (GUIScreen* screen : GUIManager::instance()->AllOpenedUIScreens())
        if (screen->GUIScreenType == GUIScreenType::Menu) return screen->gameObject().GetComponent<GameMenu>();
    return nullptr;
}

}  // namespace

void GameMenu::Open(Page page) {
    GameMenu* menu = FindOpen();
    if (!menu) {
        GUIScreen* screen = GUIManager::instance()->GetGUIScreen(GUIScreenType::Menu, true, true);
        // Null when the menu has no template; Open then does nothing more.
        menu = screen ? screen->gameObject().GetComponent<GameMenu>() : nullptr;
    }
    if (menu) menu->ShowPage(page);
}

void GameMenu::Back() {
    // Back has three results: no menu opens one, the main page resumes the game, and another page
    // returns to the main page.
    GameMenu* menu = FindOpen();
    if (!menu) Open();
    else if (menu->shown == Page::Main) menu->Resume();
    else menu->ShowPage(Page::Main);
}

void GameMenu::OnEnable() {
    PlayerInput::instance()->SetPaused(true);
    GameManager::instance()->PauseForMenu();
    RefreshSwitches();
}

void GameMenu::ShowPage(Page page) {
    shown = page;
    // The order of pages must match the values of Page, since entry i is shown when Page has the
    // value i. Null entries are skipped.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<Page>(i) == page);
    if (page == Page::Daily) RefreshDaily();
}

// The board takes taps again at once, not once the fade is over.
void GameMenu::Resume() {
    PlayerInput::instance()->SetPaused(false);
    GUIManager::instance()->RemoveGUIScreen(GUIScreenType::Menu);
}

void GameMenu::StartNewGame() {
    Resume();
    GameManager::instance()->NewGame();
}

void GameMenu::PlayTutorial() {
    Resume();
    GameManager::instance()->ReplayTutorial();
}

void GameMenu::PlayOrLeaveDaily() {
    GameManager& game = *GameManager::instance();
    // Checked before Resume, so a refused click leaves the menu open and the input paused.
    if (!game.CanPlayDaily()) return;
    Resume();
    // One button serves both ways; RefreshDaily words its label by the same PlayingDaily test.
    if (game.PlayingDaily()) game.LeaveDaily();
    else game.PlayDaily();
}

// Read when the page opens: the date may have turned since the last time.
void GameMenu::RefreshDaily() {
    const GameManager& game = *GameManager::instance();
    if (dailyNote)
        dailyNote->text = "One board a day, the same for every player.\n\n" +
                          (game.CanPlayDaily() ? game.DailyResults().Note(engine::LocalClock::Today())
                                               : std::string("Play the tutorial to its end first."));
    if (dailyActionLabel) dailyActionLabel->text = game.PlayingDaily() ? "Back to my game" : "Play today's board";
    // The button is hidden under the same condition that makes PlayOrLeaveDaily return early.
    if (dailyAction) dailyAction->SetActive(game.CanPlayDaily());
}

void GameMenu::Toggle(GameSettings::Switch which) {
    GameSettings::instance()->Toggle(which);
    RefreshSwitches();
}

void GameMenu::NextLook() {
    // The game:: prefix is needed: inside the class, plain NextLook finds this method, which takes
    // no argument.
    GameSettings::instance()->ChangeLook(game::NextLook(GameSettings::instance()->LookInUse()));
    RefreshSwitches();
}

void GameMenu::RefreshSwitches() {
    // Label i belongs to kSwitches[i], so the two lists must keep the same order.
    for (std::size_t i = 0; i < kSwitches.size(); ++i)
        if (switchLabels[i])
            switchLabels[i]->text = SwitchLabel(kSwitches[i], GameSettings::instance()->IsOn(kSwitches[i]));
    if (lookLabel) lookLabel->text = LookLabel(GameSettings::instance()->LookInUse());
}

std::string GameMenu::SwitchLabel(GameSettings::Switch which, bool on) {
    const char* name = "";
    switch (which) {
        case GameSettings::Switch::SoundEffects: name = "Sound effects"; break;
        case GameSettings::Switch::Music: name = "Music"; break;
        case GameSettings::Switch::Vibration: name = "Vibration"; break;
        case GameSettings::Switch::Shake: name = "Shake refused taps"; break;
    }
    // Music switched off gives "Music: off".
    return std::string(name) + (on ? ": on" : ": off");
}

std::string GameMenu::LookLabel(Look look) {
    switch (look) {
        case Look::Dark: return "Look: dark";
        case Look::Light: return "Look: light";
        case Look::HighContrast: return "Look: high contrast";
    }
    // Reached only by a value outside the three looks, which is shown as dark.
    return "Look: dark";
}

std::string GameMenu::AboutText() {
    // Starting from a std::string lets + join the pieces, as two character literals cannot be
    // added.
    return std::string("Chain Up ") + CHAINUP_VERSION +
           "\nAll rights reserved.\nText in DejaVu Sans, under its free font licence.";
}

}  // namespace game
