#include "game/play/TapManager.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/services/Haptics.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/hooks/Announcer.h"
#include "game/play/PlayerInput.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"
#include "game/util/SaturatingMath.h"

namespace game {

void TapManager::Awake() { nodes = &GridManager::instance()->Nodes; }

void TapManager::OnEnable() {
    EventBus::Subscribe(Message::OnClick, this, &TapManager::CheckTap);
    EventBus::Subscribe(Message::OnTapUpdate, this, &TapManager::UpdateTaps);
}

void TapManager::OnDisable() {
    EventBus::Unsubscribe(Message::OnClick, this, &TapManager::CheckTap);
    EventBus::Unsubscribe(Message::OnTapUpdate, this, &TapManager::UpdateTaps);
}

GridNode* TapManager::TappedNode(const engine::RaycastHit& hitInfo) const {
    if (!hitInfo.collider) return nullptr;
    GridNode* node = hitInfo.collider->gameObject().GetComponentInParent<GridNode>();
    return node && node->Tile ? node : nullptr;
}

bool TapManager::Refused(const GridNode& node) const {
    const auto tiles = ObjectPooler::instance()->GetActiveTiles();
    int highest = 0;
    for (const Tile* tile : tiles) highest = std::max(highest, tile->Number);
    const int number = node.Tile->Number;
    if (number == highest) return true;  // the highest number in play can't be tapped
    if (!GameManager::instance()->Progress.tutorialDone && (number == 2 || number == 6)) return true;
    // A tap the player does not have is refused like any other: the budget never goes below 0.
    return tapsLeft <= 0;
}

void TapManager::CheckTap(const engine::RaycastHit& hitInfo) {
    GridNode* node = TappedNode(hitInfo);
    if (!node) return;
    if (Refused(*node)) {
        // Without a sign the player would take a refused tap for a frozen game.
        if (GameplayConfiguration::instance()->ShakeRefusedTaps) node->Tile->Shake();
        Announcer::instance()->TapRefused(*node);
        return;
    }
    engine::Haptics::Current()->Light();
    if (--tapsLeft == 0) messageFromHere = true;
    // The listeners (this one among them) set the budget to the published value.
    EventBus::Publish(Message::OnTapUpdate, tapsLeft);
    EventBus::Publish(Message::OnGridUpdate, node, tapsLeft);
    // A tap that merged nothing is a turn that settled at once; a merge saves at its refill's end.
    if (!PlayerInput::instance()->TurnInProgress()) GameManager::instance()->SaveSettledTurn();
}

void TapManager::UpdateTaps(int val) {
    // The landing of the stars in flight publishes again, and decides then.
    if (val == 0 && !messageFromHere && rewardInFlight == 0) GameManager::instance()->OnLevelLose();
    messageFromHere = false;
    tapsLeft = val;
}

void TapManager::RewardLaunched(int count) { rewardInFlight = SaturatingAdd(rewardInFlight, count); }

void TapManager::RewardLanded(int count) { rewardInFlight = std::max(0, rewardInFlight - count); }

int TapManager::EarnedTaps() const { return SaturatingAdd(tapsLeft, rewardInFlight); }

}  // namespace game
