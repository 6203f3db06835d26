/*
 * Turns a completed chain into flying stars and, when they land, into taps. A ChainComplete event
 * reaches SpawnStars, which launches one tweened star per merge, tells TapManager how many rewards
 * are on the way and starts Landing. No signal links the flights to Landing: both take their
 * length from FlightTime, so they end together. The stars aim at starDest, worked out once in
 * Start.
 */
#include "game/ui/flights/ShowStars.h"

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/play/TapManager.h"
#include "game/ui/flights/ParticleManager.h"
#include "game/util/SaturatingMath.h"

namespace game {

namespace {
constexpr float kFlightTime = 0.8f;
constexpr float kReducedFlightTime = 0.25f;  // with reduced motion: the star still shows where the tap went
constexpr float kBesideCounter = 1.08f;      // world units left of the counter
constexpr float kEffectTime = 2.0f;

float FlightTime() { return engine::Screen::reducedMotion() ? kReducedFlightTime : kFlightTime; }

// Sorts its bounds first, because they come in either order: for a left-side star side is -1 and
// side / 2 is -0.5, for a right-side star the larger comes first.
float Between(float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); }

// Cubic Bezier curve: t = 0 gives p0 and t = 1 gives p3, while p1 and p2 only pull the path. At t
// = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
engine::Vector3 Bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}
}  // namespace

void ShowStars::Awake() {
    particleManager = ParticleManager::instance();
    cam = engine::Camera::main();
}

void ShowStars::OnEnable() { EventBus::Subscribe<&ShowStars::SpawnStars>(this); }

void ShowStars::OnDisable() { EventBus::Unsubscribe<&ShowStars::SpawnStars>(this); }

void ShowStars::Start() {
    const engine::Vector3 screen = transform().position();
    // Depth of the z = 0 plane for a camera looking along +z: a camera at z = -10 gives 10.
    const float depth = cam ? -cam->transform().position().z : 0.0f;
    const engine::Vector3 world = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, depth}) : screen;
    starDest = world - engine::Vector3{kBesideCounter, 0, 0};
}

void ShowStars::SpawnStars(const event::ChainComplete& chain) {
    for (int i = 0; i < chain.merges; ++i) {
        Fly(particleManager->SpawnStar(chain.position), chain.position, left);
        // The side is a member, so the alternation carries over between chains: after three stars
        // that began on the left, the next chain begins on the right.
        left = !left;
    }
    TapManager::instance()->RewardLaunched(chain.merges);
    StartSequence(Landing(chain.merges));
}

// A tween rather than a per-frame loop, so that a runner jumping from one wake-up to the next
// skips the flight; the tween dies with its star.
void ShowStars::Fly(engine::GameObject& star, engine::Vector3 startPos, bool leftSide) {
    const float side = leftSide ? -1.0f : 1.0f;
    // The curve bulges to one side: 0.5 to 1 unit out at a third of the height, then 1 to 2 units
    // out at two thirds.
    const float r1 = Between(side, side / 2);
    const float r2 = Between(2 * side, side);
    const float dy = starDest.y - startPos.y;
    const engine::Vector3 p1{startPos.x + r1, startPos.y + dy / 3, startPos.z - 1};
    const engine::Vector3 p2{startPos.x + r2, startPos.y + 2 * dy / 3, startPos.z - 1};
    const engine::Vector3 dest = starDest;
    engine::Tween::Float(
        star, 0, 1, FlightTime(),
        [&star, startPos, p1, p2, dest](float t) { star.transform().SetPosition(Bezier(startPos, p1, p2, dest, t)); })
        .SetEase(engine::Ease::Linear)
        .OnComplete([manager = particleManager, &star] {
            if (manager) manager->RemoveParticle(star);
        });
}

// With no stars it waits a single frame, then still shows the effect and publishes TapsChanged,
// but not StarsLanded.
engine::Sequence ShowStars::Landing(int count) {
    // Every star of a call flies as long as the others, so they all land together.
    if (count > 0) co_await engine::WaitForSeconds{FlightTime()};
    else co_await engine::WaitForNextFrame{};
    if (starVFX) starVFX->SetActive(true);
    TapManager& taps = *TapManager::instance();
    taps.RewardLanded(count);
    EventBus::Publish(event::TapsChanged{SaturatingAdd(count, taps.TapsLeft())});
    if (count > 0) EventBus::Publish(event::StarsLanded{count});
    co_await engine::WaitForSeconds{kEffectTime};
    if (starVFX) starVFX->SetActive(false);
}

}  // namespace game
