#pragma once
// Asks the rules whether a raycast hit is a legal tap on a tile; for a legal one, has the rules
// model play the turn and save its outcome, spends one tap of the budget the player sees and
// hands the tapped cell to the merge engine. Keeps that budget and ends the game when it is found
// at zero (except right after the player's own tap spent the last one: that tap still gets its
// merge). Reward stars still flying are taps already earned: while any fly, a budget of zero
// waits for their landing instead of ending the game (the model has counted them already). A
// refused tap shakes its tile and says why (TapRefused), unless the settings switch it off.
#include <functional>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/core/Events.h"
#include "game/core/SingletonBehaviour.h"
#include "game/play/TapRefusal.h"
#include "game/rules/Game.h"

namespace game {

class GridNode;

class TapManager : public SingletonBehaviour<TapManager> {
public:
    // Hears each accepted tap before its turn plays (the analytics' count of a game's taps).
    std::function<void()> tapTaken;

    int TapsLeft() const { return tapsLeft; }
    // Reward stars of a turn still on their way to the counter.
    bool RewardInFlight() const { return rewardInFlight > 0; }
    void CheckTap(const event::Click& click);
    // Why a tap on the cell's tile is refused (the rules' answer), or Refusal::None.
    rules::Refusal RefusalOf(const GridNode& node) const;
    void UpdateTaps(const event::TapsChanged& taps);
    // The stars' side: a reward leaves the board, then lands (just before its TapsChanged).
    void RewardLaunched(int count);
    void RewardLanded(int count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    GridNode* TappedNode(const engine::RaycastHit& hitInfo) const;

    std::vector<GridNode*>* nodes = nullptr;
    bool messageFromHere = false;
    int tapsLeft = 0;
    int rewardInFlight = 0;
};

}  // namespace game
