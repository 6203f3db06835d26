#include "game/ui/flights/ShowStars.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/play/TapManager.h"
#include "game/ui/flights/ParticleManager.h"
#include "game/util/SaturatingMath.h"

namespace game {

namespace {
constexpr float kSpeed = 1.25f;          // curve progress per second: a flight lasts 0.8 s
constexpr float kBesideCounter = 1.08f;  // world units left of the counter
constexpr float kEffectTime = 2.0f;

float Between(float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); }

engine::Vector3 Bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}
}  // namespace

void ShowStars::Awake() {
    particleManager = ParticleManager::instance();
    cam = engine::Camera::main();
}

void ShowStars::OnEnable() { EventBus::Subscribe(Message::OnMergeComplete, this, &ShowStars::SpawnStars); }

void ShowStars::OnDisable() { EventBus::Unsubscribe(Message::OnMergeComplete, this, &ShowStars::SpawnStars); }

void ShowStars::Start() {
    const engine::Vector3 screen = transform().position();
    const float depth = cam ? -cam->transform().position().z : 0.0f;
    const engine::Vector3 world = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, depth}) : screen;
    starDest = world - engine::Vector3{kBesideCounter, 0, 0};
    speed = kSpeed;
}

void ShowStars::SpawnStars(int count, engine::Vector3 startPos) {
    engine::Ref<engine::GameObject> star;
    for (int i = 0; i < count; ++i) {
        star = &particleManager->SpawnStar(startPos);
        StartSequence(Flight(star, startPos, left));
        left = !left;
    }
    TapManager::instance()->RewardLaunched(count);
    StartSequence(Landing(star, count));
}

engine::Sequence ShowStars::Flight(engine::Ref<engine::GameObject> star, engine::Vector3 startPos, bool leftSide) {
    float t = 0;
    const float side = leftSide ? -1.0f : 1.0f;
    const float r1 = Between(side, side / 2);
    const float r2 = Between(2 * side, side);
    const float dy = starDest.y - startPos.y;
    const engine::Vector3 p1{startPos.x + r1, startPos.y + dy / 3, startPos.z - 1};
    const engine::Vector3 p2{startPos.x + r2, startPos.y + 2 * dy / 3, startPos.z - 1};
    while (star) {
        if (t >= 1) {
            particleManager->RemoveParticle(*star);
            co_return;
        }
        t += engine::Time::deltaTime() * speed;
        starPos = Bezier(startPos, p1, p2, starDest, t);
        star->transform().SetPosition(starPos);
        co_await engine::WaitForEndOfFrame{};
    }
}

engine::Sequence ShowStars::Landing(engine::Ref<engine::GameObject> lastStar, int count) {
    auto landed = [lastStar] { return !lastStar; };
    co_await engine::WaitUntil{landed};
    if (starVFX) starVFX->SetActive(true);
    TapManager& taps = *TapManager::instance();
    taps.RewardLanded(count);
    EventBus::Publish(Message::OnTapUpdate, SaturatingAdd(count, taps.TapsLeft()));
    co_await engine::WaitForSeconds{kEffectTime};
    if (starVFX) starVFX->SetActive(false);
}

}  // namespace game
