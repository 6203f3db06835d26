#pragma once
// The menu over the game, one page at a time: the main page (Resume, New game, Daily board, How
// to play, Best games, Settings, About), the question before a new game, the daily board's
// results, how to play with the keys, the best games, the settings' switches and look, and the
// about page. While it is open the board takes no taps (every way out of it goes through Resume),
// and opening it saves what a pause of the app saves.
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "game/flow/GameSettings.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class GameMenu : public engine::Component {
public:
    enum class Page { Main, ConfirmNewGame, Daily, HowToPlay, BestGames, Settings, About, Count };
    static constexpr std::array<GameSettings::Switch, 4> kSwitches{
        GameSettings::Switch::SoundEffects, GameSettings::Switch::Music, GameSettings::Switch::Vibration,
        GameSettings::Switch::Shake};

    // Template settings: each page's root, the label of each switch, in kSwitches' order, and
    // the look's button.
    std::array<engine::GameObject*, static_cast<int>(Page::Count)> pages{};
    std::array<engine::UIText*, kSwitches.size()> switchLabels{};
    // The daily page's results, and its button that plays today's board or leaves it.
    engine::UIText* dailyNote = nullptr;
    engine::GameObject* dailyAction = nullptr;
    engine::UIText* dailyActionLabel = nullptr;
    engine::UIText* lookLabel = nullptr;

    // Opens the menu at `page`, or shows that page of the open one.
    static void Open(Page page = Page::Main);
    // Escape: a page back, or closed from the main page; opens the menu when none is open.
    static void Back();

    void ShowPage(Page page);
    void Resume();
    void StartNewGame();
    void PlayTutorial();
    // Today's board, or back to the game it holds when it is on.
    void PlayOrLeaveDaily();
    void Toggle(GameSettings::Switch which);
    void NextLook();

    static std::string SwitchLabel(GameSettings::Switch which, bool on);
    static std::string LookLabel(Look look);
    static std::string AboutText();

protected:
    void OnEnable() override;

private:
    void RefreshSwitches();
    void RefreshDaily();

    Page shown = Page::Main;
};

}  // namespace game
