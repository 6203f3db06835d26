#pragma once
// Opens and closes the game's screens by kind. It keeps the screens that are open or opening, in
// the order they were made, makes a screen from its template the first time a kind is asked for,
// and follows the game state: the tutorial, gameplay and game-over screens come and go by
// themselves. A screen leaves the list as soon as its close begins.
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/Events.h"
#include "game/core/GUIScreenType.h"
#include "game/core/GameState.h"
#include "game/core/SingletonBehaviour.h"

namespace game {

class GUIScreen;

class GUIManager : public SingletonBehaviour<GUIManager> {
public:
    // The open screen of that kind, untouched; otherwise a new one from the kind's template, set up
    // and opened as asked. None, with an error in the log, when the kind has no template.
    GUIScreen* GetGUIScreen(GUIScreenType _guiScreenType, bool autoSetup, bool autoOpen);
    // Starts the close of the open screen of that kind, if there is one.
    void RemoveGUIScreen(GUIScreenType _guiScreenType);
    // Handler of GameStateChanging.
    void OnGameStatePreChange(const event::GameStateChanging& change);
    // For the templates' buttons: blocks interface input for a moment against double taps.
    void ButtonOnClick();

    // The screens open or opening, oldest first.
    std::vector<GUIScreen*> AllOpenedUIScreens() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ForgetDestroyed();
    GUIScreen* FindOpen(GUIScreenType kind);
    GUIScreen* CreateScreen(GUIScreenType kind);
    void Open(GUIScreenType kind);

    // A screen can also be destroyed by its own template (a close button), so entries are weak.
    std::vector<engine::Ref<GUIScreen>> openedScreens;
};

}  // namespace game
