#include "game/ui/hud/RefusedTapNotice.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/core/config/GameplayConfiguration.h"

namespace game {

namespace {
constexpr const char* kHide = "HideRefusal";
}  // namespace

void RefusedTapNotice::OnEnable() {
    EventBus::Subscribe(Message::OnTapRefused, this, &RefusedTapNotice::Tell);
    EventBus::Subscribe(Message::PostGameStateChange, this, &RefusedTapNotice::OnGameStateChange);
}

void RefusedTapNotice::OnDisable() {
    EventBus::Unsubscribe(Message::OnTapRefused, this, &RefusedTapNotice::Tell);
    EventBus::Unsubscribe(Message::PostGameStateChange, this, &RefusedTapNotice::OnGameStateChange);
}

void RefusedTapNotice::Tell(rules::Refusal refusal) {
    // The setting that stills the shake stills the line too: both are the refusal's sign.
    if (!GameplayConfiguration::instance()->ShakeRefusedTaps) return;
    if (toldThisGame >= kTimesPerGame || !line) return;
    ++toldThisGame;
    if (text) text->text = std::string(Explanation(refusal));
    if (fade && fade->IsActive()) fade->Kill();
    if (group) group->alpha = 1;
    line->SetActive(true);
    CancelInvoke(kHide);
    Invoke(kHide, kShowSeconds, [this] { Hide(); });
}

void RefusedTapNotice::OnGameStateChange(GameState state, GameState) {
    if (state != GameState::Tutorial && state != GameState::PreGameplay) return;
    toldThisGame = 0;
    CancelInvoke(kHide);
    if (fade && fade->IsActive()) fade->Kill();
    if (line) line->SetActive(false);
}

void RefusedTapNotice::Hide() {
    if (!group) {
        line->SetActive(false);
        return;
    }
    fade = engine::Tween::Float(gameObject(), 1, 0, kFadeSeconds, [this](float alpha) {
               group->alpha = alpha;
           }).OnComplete([this] {
        if (line) line->SetActive(false);
    });
}

}  // namespace game
