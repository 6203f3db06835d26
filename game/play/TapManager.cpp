#include "game/play/TapManager.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/services/Haptics.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/tiles/Tile.h"
#include "game/util/SaturatingMath.h"

namespace game {

void TapManager::Awake() { nodes = &GridManager::instance()->Nodes; }

void TapManager::OnEnable() {
    EventBus::Subscribe<&TapManager::CheckTap>(this);
    EventBus::Subscribe<&TapManager::UpdateTaps>(this);
}

void TapManager::OnDisable() {
    EventBus::Unsubscribe<&TapManager::CheckTap>(this);
    EventBus::Unsubscribe<&TapManager::UpdateTaps>(this);
}

GridNode* TapManager::TappedNode(const engine::RaycastHit& hitInfo) const {
    if (!hitInfo.collider) return nullptr;
    GridNode* node = hitInfo.collider->gameObject().GetComponentInParent<GridNode>();
    return node && node->Tile ? node : nullptr;
}

rules::Refusal TapManager::RefusalOf(const GridNode& node) const {
    const rules::Refusal refusal = GameManager::instance()->Check(node.Position());
    // The budget is the one the player sees: stars still flying are not in it yet, and a tap the
    // player does not have is refused like any other, so the budget never goes below 0.
    if (refusal == rules::Refusal::None && tapsLeft <= 0) return rules::Refusal::NoTaps;
    return refusal;
}

void TapManager::CheckTap(const event::Click& click) {
    GridNode* node = TappedNode(click.hit);
    if (!node) return;
    if (const rules::Refusal refusal = RefusalOf(*node); refusal != rules::Refusal::None) {
        // Without a sign the player would take a refused tap for a frozen game.
        if (GameplayConfiguration::instance()->ShakeRefusedTaps && GameSettings::ShakeOn()) node->Tile->Shake();
        EventBus::Publish(event::TapRefused{refusal});
        return;
    }
    if (GameSettings::VibrationOn()) engine::Haptics::Current()->Light();
    GameManager& game = *GameManager::instance();
    game.PlayTurn(node->Position());
    if (--tapsLeft == 0) messageFromHere = true;
    // The listeners (this one among them) set the budget to the published value.
    EventBus::Publish(event::TapsChanged{tapsLeft});
    EventBus::Publish(event::TapAccepted{node, tapsLeft});
    // The model knows the turn's outcome already: a kill from now on brings back the board after it.
    game.SaveSettledTurn();
}

void TapManager::UpdateTaps(const event::TapsChanged& taps) {
    // The landing of the stars in flight publishes again, and decides then.
    if (taps.tapsLeft == 0 && !messageFromHere && rewardInFlight == 0) GameManager::instance()->OnLevelLose();
    messageFromHere = false;
    tapsLeft = taps.tapsLeft;
}

void TapManager::RewardLaunched(int count) { rewardInFlight = SaturatingAdd(rewardInFlight, count); }

void TapManager::RewardLanded(int count) { rewardInFlight = std::max(0, rewardInFlight - count); }

}  // namespace game
