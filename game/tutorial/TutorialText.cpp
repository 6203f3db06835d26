/*
 * Swaps the tutorial's two captions in answer to events. No stage is stored: whether the second
 * caption is active decides if a change in taps is shown. The handlers are subscribed only while
 * the component is enabled, and the delayed caption runs as a sequence started by the first
 * stage's end.
 */
#include "game/tutorial/TutorialText.h"

#include <stdexcept>

#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/ui/RequiredComponent.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

namespace {
constexpr float kSecondCaptionDelay = 1.3f;
constexpr std::size_t kFirstCaption = 0;
constexpr std::size_t kSecondCaption = 1;
}  // namespace

void TutorialText::Awake() {
    anim = &RequiredComponent<engine::ClipPlayer>(*this, "TutorialText", "a clip player");
    // Caption fetches children by index without a check of its own, so both must be there from the
    // start.
    if (gameObject().childCount() <= kSecondCaption)
        throw std::logic_error("TutorialText on \"" + gameObject().name() + "\" needs two caption children");
}

void TutorialText::OnEnable() {
    EventBus::Subscribe<&TutorialText::ToggleTexts>(this);
    EventBus::Subscribe<&TutorialText::EndText>(this);
    EventBus::Subscribe<&TutorialText::UpdateText>(this);
}

void TutorialText::OnDisable() {
    EventBus::Unsubscribe<&TutorialText::ToggleTexts>(this);
    EventBus::Unsubscribe<&TutorialText::EndText>(this);
    EventBus::Unsubscribe<&TutorialText::UpdateText>(this);
}

void TutorialText::ToggleTexts(const event::FirstTutorialDone&) {
    Caption(kFirstCaption).SetActive(false);
    anim->Play();
    StartSequence(ShowSecondCaption());
}

void TutorialText::UpdateText(const event::TapsChanged& taps) {
    engine::GameObject& caption = Caption(kSecondCaption);
    // Changes in taps during the first stage or the delay are dropped, not kept for later.
    if (!caption.activeInHierarchy()) return;
    if (auto* label = caption.GetComponentInChildren<engine::TextLabel>())
        label->text = FormatNumber(kTapsFormat, taps.tapsLeft);
}

void TutorialText::EndText(const event::SecondTutorialDone&) {
    Caption(kSecondCaption).SetActive(false);
    anim->Play();
}

// The wait suspends only this sequence, so other events are still handled before the caption
// appears.
engine::Sequence TutorialText::ShowSecondCaption() {
    co_await engine::WaitForSeconds{kSecondCaptionDelay};
    Caption(kSecondCaption).SetActive(true);
}

engine::GameObject& TutorialText::Caption(std::size_t index) const { return gameObject().GetChild(index); }

}  // namespace game
