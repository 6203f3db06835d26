/*
 * Takes the refusal line through show, wait, fade and hide. Tell puts it up at full alpha and
 * schedules Hide, which fades the group and then switches the line off. A state change that starts
 * a new game resets the count and stops whichever step is pending.
 */
#include "game/ui/hud/RefusedTapNotice.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/GameplayConfiguration.h"

namespace game {

namespace {
constexpr const char* kHide = "HideRefusal";
}  // namespace

void RefusedTapNotice::OnEnable() {
    EventBus::Subscribe<&RefusedTapNotice::Tell>(this);
    EventBus::Subscribe<&RefusedTapNotice::OnGameStateChange>(this);
}

void RefusedTapNotice::OnDisable() {
    EventBus::Unsubscribe<&RefusedTapNotice::Tell>(this);
    EventBus::Unsubscribe<&RefusedTapNotice::OnGameStateChange>(this);
}

void RefusedTapNotice::Tell(const event::TapRefused& refused) {
    // The setting that stills the shake stills the line too: both are the refusal's sign.
    if (!GameplayConfiguration::instance()->ShakeRefusedTaps) return;
    // Checked before counting, so a refusal that shows nothing uses up none of the three.
    if (toldThisGame >= kTimesPerGame || !line) return;
    ++toldThisGame;
    if (text) text->text = std::string(Explanation(refused.why));
    // A fade still running from the previous line would pull the alpha down again.
    if (fade && fade->IsActive()) fade->Kill();
    if (group) group->alpha = 1;
    line->SetActive(true);
    // Restarts the 1.6 seconds: the earlier line's timer would otherwise hide this one too soon.
    CancelInvoke(kHide);
    Invoke(kHide, kShowSeconds, [this] { Hide(); });
}

void RefusedTapNotice::OnGameStateChange(const event::GameStateChanged& change) {
    if (change.state != GameState::Tutorial && change.state != GameState::PreGameplay) return;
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
