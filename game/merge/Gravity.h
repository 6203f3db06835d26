#pragma once
// Gravity after merges, played from the turn's story: each pass drops the tiles the story says
// fall, the after-fall merges follow, and the passes repeat until one moves nothing, which it
// announces as GravitySettled. During the tutorial the same trigger advances the tutorial instead.
// It sits beside the board's GridManager, whose cells it moves the tiles between.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "game/core/Events.h"

namespace game {

class Gravity : public engine::Component {
public:
    // Handler of ChainComplete; its arguments play no part.
    void SlideTiles(const event::ChainComplete& chain);
    engine::Sequence DelayedSlideTiles(int x, engine::Vector3 pos);
    // Waits for the falls to land, then for the after-fall merges, then runs gravity again.
    engine::Sequence WaitTillSlide(float time);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RunGravityPass();

    static constexpr float kTutorialEndDelay = 1.3f;

    float innerSlideTime = 0;
};

}  // namespace game
