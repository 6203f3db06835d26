/*
 * Builds the menu as one card holding seven pages, each a stretched rectangle with a title and a
 * column of buttons, some with a text between. MenuPage files each page in menu.pages under its
 * enum value, and the buttons call back into GameMenu, often just to show another page. The
 * builders also leave label pointers in GameMenu and BestGamesPage, so that those components can
 * reach the words later. GameMenu has to exist before the pages, and the pages before the first
 * ShowPage.
 */
#include "game/scene/MenuScreen.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/play/KeyboardPlay.h"
#include "game/scene/ScreensLayout.h"
#include "game/scene/ScreensWidgets.h"
#include "game/ui/screens/BestGamesPage.h"
#include "game/ui/screens/GUIManager.h"
#include "game/ui/screens/GUIScreen.h"
#include "game/ui/screens/GameMenu.h"

namespace game::scene {

namespace {

using namespace layout;
using namespace widgets;
using Page = GameMenu::Page;

// The button's label, so a switch can say its state.
engine::UIText& MenuItem(engine::GameObject& page, int index, const std::string& label, std::function<void()> action) {
    // Rows run down from the card's centre: index 0 sits at 380, index 4 at 380 - 600 = -220,
    // index 6 at -520. At 124 high, row 6 ends at -582, inside the card's lower edge at -650; an
    // index of 7 would cross that edge.
    const float y = kMenuFirstButtonY - kMenuButtonStep * static_cast<float>(index);
    engine::GameObject& button = Element(page, "Item" + std::to_string(index), {kCentre, {0, y}, kMenuItemSize});
    Panel(button, kButtonColor, kMenuItemSize.y / 2);
    // GUIManager hears of the press before the action runs, so whatever the action opens or closes
    // comes after that call.
    button.AddComponent<engine::Button>().onClick.AddListener([action = std::move(action)] {
        GUIManager::instance()->ButtonOnClick();
        action();
    });
    engine::GameObject& text = Stretched(button, "Label");
    engine::UIText& shown = Text(text, label, kMenuItemFontSize, kTextColor);
    shown.wordWrap = false;
    // The label only fills the button, so the button is the box to grow; the panel and the label
    // then follow it together.
    Readable(text, &button, true);
    return shown;
}

// The page's enum value is its slot in menu.pages, so each value must be a valid index there. The
// heading's box ends at 490, clear of row 0, whose top edge is at 442.
engine::GameObject& MenuPage(engine::GameObject& card, GameMenu& menu, Page page, const std::string& title) {
    engine::GameObject& root = Stretched(card, "Page" + std::to_string(static_cast<int>(page)));
    engine::GameObject& heading = Element(root, "Title", {kCentre, {0, kMenuTitleY}, kLineSize});
    Text(heading, title, kTitleFontSize, kAccentColor);
    Readable(heading);
    menu.pages[static_cast<std::size_t>(page)] = &root;
    return root;
}

// The box is 560 high round y = 110, from 390 down to -170, and so lies over rows 0 to 3. Pages
// with a text start their buttons at index 4.
engine::UIText& PageText(engine::GameObject& page, const std::string& text) {
    engine::GameObject& object = Element(page, "Text", {kCentre, {0, kMenuTextY}, kMenuTextSize});
    engine::UIText& shown = Text(object, text, kMenuTextFontSize, kTextColor);
    Readable(object);
    return shown;
}

// The listeners hold menu by reference. That works because the buttons hang under the same root
// that carries the GameMenu component.
void BuildMainPage(engine::GameObject& card, GameMenu& menu) {
    engine::GameObject& page = MenuPage(card, menu, Page::Main, "Menu");
    MenuItem(page, 0, "Resume", [&menu] { menu.Resume(); });
    MenuItem(page, 1, "New game", [&menu] { menu.ShowPage(Page::ConfirmNewGame); });
    MenuItem(page, 2, "Daily board", [&menu] { menu.ShowPage(Page::Daily); });
    MenuItem(page, 3, "How to play", [&menu] { menu.ShowPage(Page::HowToPlay); });
    MenuItem(page, 4, "Best games", [&menu] { menu.ShowPage(Page::BestGames); });
    MenuItem(page, 5, "Settings", [&menu] { menu.ShowPage(Page::Settings); });
    MenuItem(page, 6, "About", [&menu] { menu.ShowPage(Page::About); });
}

void BuildConfirmPage(engine::GameObject& card, GameMenu& menu) {
    engine::GameObject& page = MenuPage(card, menu, Page::ConfirmNewGame, "New game?");
    PageText(page, "This board is given up.\nThe best score stays.");
    MenuItem(page, 4, "Start a new game", [&menu] { menu.StartNewGame(); });
    MenuItem(page, 5, "Cancel", [&menu] { menu.ShowPage(Page::Main); });
}

// The texts are the menu's to fill when the page opens.
void BuildDailyPage(engine::GameObject& card, GameMenu& menu) {
    engine::GameObject& page = MenuPage(card, menu, Page::Daily, "Daily board");
    menu.dailyNote = &PageText(page, "");
    menu.dailyActionLabel = &MenuItem(page, 4, "Play today's board", [&menu] { menu.PlayOrLeaveDaily(); });
    // MenuItem returns the label, a direct child of its button, so parent() is the whole button.
    // An object put between the two would make dailyAction point at the wrong one.
    menu.dailyAction = menu.dailyActionLabel->gameObject().parent();
    MenuItem(page, 5, "Back", [&menu] { menu.ShowPage(Page::Main); });
}

void BuildHowToPlayPage(engine::GameObject& card, GameMenu& menu) {
    engine::GameObject& page = MenuPage(card, menu, Page::HowToPlay, "How to play");
    PageText(page, std::string("Tap a tile to raise its number. Equal tiles side by side merge, and merges "
                               "chain.\n\n") +
                       KeyboardPlay::kKeys);
    MenuItem(page, 4, "Play the tutorial", [&menu] { menu.PlayTutorial(); });
    MenuItem(page, 5, "Back", [&menu] { menu.ShowPage(Page::Main); });
}

void BuildSettingsPage(engine::GameObject& card, GameMenu& menu) {
    engine::GameObject& page = MenuPage(card, menu, Page::Settings, "Settings");
    // Switches fill the rows from 0 and the look has row 4, so a fifth switch would land on top of
    // it.
    for (std::size_t i = 0; i < GameMenu::kSwitches.size(); ++i) {
        // Captured by value, as this variable is gone by the time the button is pressed.
        const GameSettings::Switch which = GameMenu::kSwitches[i];
        menu.switchLabels[i] = &MenuItem(page, static_cast<int>(i), GameMenu::SwitchLabel(which, true),
                                         [&menu, which] { menu.Toggle(which); });
    }
    menu.lookLabel = &MenuItem(page, 4, GameMenu::LookLabel(Look::Dark), [&menu] { menu.NextLook(); });
    MenuItem(page, 5, "Back", [&menu] { menu.ShowPage(Page::Main); });
}

void BuildAboutPage(engine::GameObject& card, GameMenu& menu) {
    engine::GameObject& page = MenuPage(card, menu, Page::About, "About");
    PageText(page, GameMenu::AboutText());
    MenuItem(page, 5, "Back", [&menu] { menu.ShowPage(Page::Main); });
}

// The statistics box spans 470 to 278, the table 260 to -268, and Back begins at -308, so the
// three stay apart when either text box is full.
void BuildBestGamesPage(engine::GameObject& card, GameMenu& menu) {
    engine::GameObject& page = MenuPage(card, menu, Page::BestGames, "Best games");
    auto& shown = page.AddComponent<BestGamesPage>();
    engine::GameObject& statistics =
        Element(page, "Statistics", {kCentre, kBestGamesStatisticsPlace, kBestGamesStatisticsSize});
    shown.statistics = &Text(statistics, "", kBestGamesFontSize, kTextColor);
    for (std::size_t i = 0; i < kBestGamesColumns.size(); ++i) {
        // Two edges become a centre and a width: the first column, -410 to -260, gets x = -335 and
        // width 150.
        const auto [left, right] = kBestGamesColumns[i];
        engine::GameObject& column =
            Element(page, "Column" + std::to_string(i),
                    {kCentre, {(left + right) / 2, kBestGamesTableY}, {right - left, kBestGamesTableHeight}});
        engine::UIText& text = Text(column, "", kBestGamesFontSize, i == 0 ? kAccentColor : kTextColor);
        text.wordWrap = false;
        // Numbers line up on their last digit; the dates, all as long, start together.
        text.alignment = i + 1 < kBestGamesColumns.size() ? engine::TextAlignment::Right : engine::TextAlignment::Left;
        shown.columns[i] = &text;
    }
    MenuItem(page, 5, "Back", [&menu] { menu.ShowPage(Page::Main); });
}

void BuildMenuScreen(engine::GameObject& root) {
    ScreenRoot(root);
    auto& screen = root.AddComponent<GUIScreen>();
    screen.GUIScreenType = GUIScreenType::Menu;
    screen.SortOrder = kMenuSortOrder;
    screen.ShowAnimTime = kScreenShowTime;
    screen.CloseAnimTime = kScreenCloseTime;
    Panel(Stretched(root, "Dim"), kDimColor, 0);
    engine::GameObject& card = Element(root, "Card", {kCentre, {}, kMenuCardSize});
    Panel(card, kCardColor, kCardCornerRadius);
    auto& menu = root.AddComponent<GameMenu>();
    BuildMainPage(card, menu);
    BuildConfirmPage(card, menu);
    BuildDailyPage(card, menu);
    BuildHowToPlayPage(card, menu);
    BuildSettingsPage(card, menu);
    BuildAboutPage(card, menu);
    BuildBestGamesPage(card, menu);
    // Comes last because it needs the pages already stored in menu.pages.
    menu.ShowPage(Page::Main);
}

}  // namespace

void RegisterMenuScreenTemplate(engine::Templates& templates) { templates.Register("MenuScreen", BuildMenuScreen); }

}  // namespace game::scene
