/*
 * Asks the game manager to start a level when its button is clicked.
 */
#include "game/ui/hud/TryAgain.h"

#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/ui/RequiredComponent.h"

namespace game {

void TryAgain::Awake() { button = &RequiredComponent<engine::Button>(*this, "TryAgain", "a button"); }

void TryAgain::OnEnable() {
    // The id kept here is what OnDisable hands back, so the listener lasts only while enabled.
    clickListener = button->onClick.AddListener([this] { LoadNextLevel(); });
}

void TryAgain::OnDisable() { button->onClick.RemoveListener(clickListener); }

void TryAgain::LoadNextLevel() { GameManager::instance()->StartLevel(); }

}  // namespace game
