#pragma once
// Decides whether a raycast hit is a legal tap on a tile, spends one tap of the budget and hands
// the tapped cell to the merge engine; keeps the taps budget and ends the game when the budget
// is found at zero (except right after the player's own tap spent the last one: that tap still
// gets its merge). Reward stars still flying are taps already earned: while any fly, a budget of
// zero waits for their landing instead of ending the game, and the saved budget counts them. A
// refused tap shakes its tile and says why ("OnTapRefused"), unless the settings switch it off.
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/core/SingletonBehaviour.h"
#include "game/play/TapRefusal.h"

namespace game {

class GridNode;

class TapManager : public SingletonBehaviour<TapManager> {
public:
    int TapsLeft() const { return tapsLeft; }
    void CheckTap(const engine::RaycastHit& hitInfo);
    void UpdateTaps(int val);
    // The stars' side: a reward leaves the board, then lands (just before its "OnTapUpdate").
    void RewardLaunched(int count);
    void RewardLanded(int count);
    // The budget with every reward in flight already landed.
    int EarnedTaps() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    GridNode* TappedNode(const engine::RaycastHit& hitInfo) const;
    std::optional<TapRefusal> Refusal(const GridNode& node) const;

    std::vector<GridNode*>* nodes = nullptr;
    bool messageFromHere = false;
    int tapsLeft = 0;
    int rewardInFlight = 0;
};

}  // namespace game
