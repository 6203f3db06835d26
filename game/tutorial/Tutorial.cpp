#include "game/tutorial/Tutorial.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {
// The same in both stages: the tile to tap is always the bottom-right one.
constexpr engine::Vector3 kHandPosition{0.8f, -1.6f, -1};
constexpr engine::Vector3 kBackgroundPosition{0, 0, -1.5f};
constexpr float kFadeDuration = 0.2f;
}  // namespace

void Tutorial::Awake() {
    if (!GameManager::instance()->Progress.tutorialDone) ShowHand();
}

void Tutorial::OnEnable() {
    EventBus::Subscribe<&Tutorial::OnFirstTutorialDone>(this);
    EventBus::Subscribe<&Tutorial::DisableTutorial>(this);
}

void Tutorial::OnDisable() {
    EventBus::Unsubscribe<&Tutorial::OnFirstTutorialDone>(this);
    EventBus::Unsubscribe<&Tutorial::DisableTutorial>(this);
}

void Tutorial::OnFirstTutorialDone(const event::FirstTutorialDone&) { ShowHand(); }

void Tutorial::ShowHand() {
    RemoveShown();
    shownHand = &scene().Instantiate(handTemplate, kHandPosition);
    shownBackground = &scene().Instantiate(tutorialBckg, kBackgroundPosition);
}

void Tutorial::HideHand() {
    if (shownHand) scene().Destroy(*shownHand);
    shownHand = nullptr;
    FadeBackground();
}

void Tutorial::FadeBackground() {
    engine::GameObject* background = shownBackground.get();
    shownBackground = nullptr;
    if (!background) return;
    auto* sprite = background->GetComponent<engine::SpriteRenderer>();
    // The tween dies with the background, so neither capture outlives its object.
    engine::Tween::Float(*background, sprite->color.a, 0, kFadeDuration, [sprite](float alpha) {
        sprite->color.a = alpha;
    }).OnComplete([background] { background->scene().Destroy(*background); });
}

void Tutorial::Restart() {
    SetEnabled(true);
    ShowHand();
}

void Tutorial::DisableTutorial(const event::GameStateChanged& change) {
    if (change.state != GameState::Gameplay) return;
    HideHand();
    SetEnabled(false);
}

// A second ShowHand would otherwise leave the first hand and background behind for good.
void Tutorial::RemoveShown() {
    if (shownHand) scene().Destroy(*shownHand);
    if (shownBackground) scene().Destroy(*shownBackground);
}

}  // namespace game
