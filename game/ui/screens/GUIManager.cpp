/*
 * Maps game states to screens and tracks which screens are open through weak references. A state
 * change first closes the screens that do not belong to the new state, then opens its own through
 * GetGUIScreen. Lookups go through FindOpen, which drops destroyed entries first; new screens come
 * from CreateScreen, which adds them to the list before they are set up and opened.
 */
#include "game/ui/screens/GUIManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/storage/Log.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/GUIConfiguration.h"
#include "game/ui/fitting/TransitionInputLock.h"
#include "game/ui/screens/GUIScreen.h"

namespace game {

void GUIManager::OnEnable() { EventBus::Subscribe<&GUIManager::OnGameStatePreChange>(this); }

void GUIManager::OnDisable() { EventBus::Unsubscribe<&GUIManager::OnGameStatePreChange>(this); }

GUIScreen* GUIManager::GetGUIScreen(GUIScreenType _guiScreenType, bool autoSetup, bool autoOpen) {
    // An open screen is returned as it is: autoSetup and autoOpen apply only to a new one.
    if (GUIScreen* open = FindOpen(_guiScreenType)) return open;
    GUIScreen* screen = CreateScreen(_guiScreenType);
    if (!screen) return nullptr;
    // Set-up has to precede opening, as OpenPopup throws without the canvas group that SetupPopup
    // finds.
    if (autoSetup) screen->SetupPopup();
    if (autoOpen) screen->OpenPopup();
    return screen;
}

void GUIManager::RemoveGUIScreen(GUIScreenType _guiScreenType) {
    GUIScreen* screen = FindOpen(_guiScreenType);
    if (!screen) return;
    // Taken off the list before the close starts, so a pre-close callback that asks for this kind
    // does not get the closing screen, and a new one can open while the old one fades out.
    std::erase(openedScreens, engine::Ref<GUIScreen>(screen));
    screen->ClosePopup();
}

std::vector<GUIScreen*> GUIManager::AllOpenedUIScreens() const {
    std::vector<GUIScreen*> open;
    // Being const, this skips destroyed screens instead of erasing them. The result is a separate
    // list, so callers may open or close screens while going through it.
    for (const auto& screen : openedScreens)
        if (screen) open.push_back(screen.get());
    return open;
}

void GUIManager::OnGameStatePreChange(const event::GameStateChanging& change) {
    switch (change.state) {
        case GameState::Tutorial:
            RemoveGUIScreen(GUIScreenType::Gameplay);
            RemoveGUIScreen(GUIScreenType::GameoverLose);
            Open(GUIScreenType::Tutorial);
            break;
        case GameState::Gameplay:
            RemoveGUIScreen(GUIScreenType::Tutorial);
            RemoveGUIScreen(GUIScreenType::GameoverLose);
            Open(GUIScreenType::Gameplay);
            break;
        case GameState::GameOverLose:
            RemoveGUIScreen(GUIScreenType::Gameplay);
            Open(GUIScreenType::GameoverLose);
            break;
        // Other states leave the open screens alone.
        default: break;
    }
}

void GUIManager::ButtonOnClick() {
    if (TransitionInputLock* lock = TransitionInputLock::instance()) lock->LockForTime();
}

void GUIManager::ForgetDestroyed() {
    std::erase_if(openedScreens, [](const engine::Ref<GUIScreen>& screen) { return !screen; });
}

GUIScreen* GUIManager::FindOpen(GUIScreenType kind) {
    // The search below dereferences every entry, so dead references must go first.
    ForgetDestroyed();
    const auto found =
        std::find_if(openedScreens.begin(), openedScreens.end(),
                     [&](const engine::Ref<GUIScreen>& screen) { return screen->GUIScreenType == kind; });
    return found == openedScreens.end() ? nullptr : found->get();
}

GUIScreen* GUIManager::CreateScreen(GUIScreenType kind) {
    const std::optional<std::string> templateName = GUIConfiguration::instance()->GetGUIScreen(kind);
    if (!templateName) {
        // A missing template is logged and gives null, whereas a template without a GUIScreen
        // throws below.
        engine::Log::Error("GUIManager: there is no screen template for the screen type " + ToString(kind));
        return nullptr;
    }
    engine::GameObject& object = scene().Instantiate(*templateName, nullptr);
    auto* screen = object.GetComponent<GUIScreen>();
    if (!screen)
        throw std::logic_error("GUIManager: the template \"" + *templateName + "\" has no GUIScreen at its root");
    openedScreens.push_back(screen);
    return screen;
}

void GUIManager::Open(GUIScreenType kind) { GetGUIScreen(kind, true, true); }

}  // namespace game
