/*
 * Flies copies of an interface item to a target and reports once the last has landed. The public
 * calls convert both ends to positions on the holder panel, count every flight in animsInProgress
 * and schedule it. When its delay is over, a flight makes its item and moves it with tweens,
 * either after a small hop or directly. Both kinds end in Finish, which lowers the count, runs the
 * callback when none is left and removes the item.
 */
#include "game/ui/flights/RewardCollection.h"

#include <stdexcept>

#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"

namespace game {

namespace {
constexpr int kSmallBatch = 10;
constexpr float kSmallSpread = 100;
constexpr float kLargeSpread = 150;
constexpr engine::Vector2 kHop{0, 50};
constexpr engine::Vector2 kArrivedSize{50, 50};
// Shorter than the move, so an item has its final size before it arrives.
constexpr float kDirectShrinkTime = 0.3f;
constexpr float kDirectMoveTime = 0.4f;
constexpr float kDestroyDelay = 0.01f;
constexpr const char* kFlight = "Flight";

// The rect's x and y are measured from the pivot. For width 100, a centred pivot has x = -50 and
// gives 0, while a pivot on the left edge has x = 0 and gives 50.
engine::Vector2 CentreFromPivot(const engine::RectTransform& rt) {
    const engine::Rect rect = rt.rect();
    return {rect.width / 2 + rect.x, rect.height / 2 + rect.y};
}
}  // namespace

void RewardCollection::Awake() { camera = engine::Camera::main(); }

// All items of a batch leave together after the delay. The first starts exactly at the given
// point, the others scattered around it by up to 100 units for 10 items or fewer, and up to 150
// for more. With a count of zero nothing is scheduled and the callback is not run.
void RewardCollection::AddItemOnScreenPositionWithDelay(const std::string& uiItem, const Callback& callbackAction,
                                                        engine::Vector2 fromScreenPos, engine::Vector2 toScreenPos,
                                                        float delay, int uiItemCount) {
    ItemCount = uiItemCount;
    const float spread = uiItemCount <= kSmallBatch ? kSmallSpread : kLargeSpread;
    for (int i = 0; i < uiItemCount; ++i) {
        // Counted when scheduled, not at launch, so an early arrival cannot bring the count to
        // zero while others still wait.
        ++animsInProgress;
        engine::Vector2 start = fromScreenPos;
        if (i > 0) {
            const engine::Vector3 offset = engine::Random::InsideUnitSphere();
            start += engine::Vector2{offset.x, offset.z} * spread;
        }
        // The item name, callback and positions are captured by value, because the caller's
        // references may be gone when the delay ends.
        Invoke(kFlight, delay, [this, uiItem, callbackAction, start, toScreenPos] {
            HopFlight(uiItem, callbackAction, start, toScreenPos);
        });
    }
}

void RewardCollection::AddItemOnWorldPositionWithDelay(const std::string& uiItem, const Callback& callbackAction,
                                                       engine::Vector3 fromWordlPos, const engine::RectTransform& toRT,
                                                       float delay, int uiItemCount) {
    // Both ends are converted now, so a target that moves during the delay or the flight is not
    // followed.
    AddItemOnScreenPositionWithDelay(uiItem, callbackAction, FromWorld(fromWordlPos),
                                     GetRectPositionOnHolderPanel(toRT), delay, uiItemCount);
}

void RewardCollection::AddItemOnRectPositionWithDelay(const std::string& uiItem, const Callback& callbackAction,
                                                      const engine::RectTransform& fromRT,
                                                      const engine::RectTransform& toRT, float delay, int starsCount) {
    AddItemOnScreenPositionWithDelay(uiItem, callbackAction, GetRectPositionOnHolderPanel(fromRT),
                                     GetRectPositionOnHolderPanel(toRT), delay, starsCount);
}

// Here the delay is the gap between items: with 0.1 and three items they leave at 0, 0.1 and 0.2.
// All share one start point and fly directly, without scatter or hop.
void RewardCollection::AddItemInSeriesOnWorldPositionWithDelay(const std::string& uiItem,
                                                               const Callback& callbackAction,
                                                               engine::Vector3 fromWordlPos,
                                                               const engine::RectTransform& toRT, float delay,
                                                               int uiItemCount) {
    const engine::Vector2 start = FromWorld(fromWordlPos);
    const engine::Vector2 target = GetRectPositionOnHolderPanel(toRT);
    ItemCount = uiItemCount;
    for (int i = 0; i < uiItemCount; ++i) {
        ++animsInProgress;
        Invoke(kFlight, static_cast<float>(i) * delay,
               [this, uiItem, callbackAction, start, target] { DirectFlight(uiItem, callbackAction, start, target); });
    }
}

engine::Vector2 RewardCollection::GetRectPositionOnHolderPanel(const engine::RectTransform& rt) const {
    return SwitchToRect(rt, Holder());
}

// Takes the centre of one rectangle as a screen point, finds it in the other's local space, then
// measures it from that rectangle's centre instead of its pivot and adds its anchored position.
engine::Vector2 RewardCollection::SwitchToRect(const engine::RectTransform& from, const engine::RectTransform& to) {
    const engine::Vector2 screenPoint = engine::Vector2(from.transform().position()) + CentreFromPivot(from);
    const engine::Vector2 localPoint = to.ScreenPointToLocalPoint(screenPoint);
    return to.anchoredPosition + localPoint - CentreFromPivot(to);
}

// Moves the origin from the screen's corner to its middle: on a 1080 by 1920 screen, the point
// (540, 960) becomes (0, 0). Without a camera the world position is used as if it were a screen
// point.
engine::Vector2 RewardCollection::FromWorld(engine::Vector3 world) const {
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return engine::Vector2(screen) -
           engine::Vector2{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())} /
               2;
}

engine::RectTransform& RewardCollection::Holder() const {
    if (!HolderPanel) throw std::logic_error("RewardCollection on \"" + gameObject().name() + "\" has no HolderPanel");
    return *HolderPanel;
}

// The item becomes a child of the holder, since the start and target positions are meant for that
// panel. A template without a RectTransform throws, as no flight could move it.
engine::RectTransform& RewardCollection::MakeItem(const std::string& uiItem, engine::Vector2 start) {
    engine::GameObject& item = scene().Instantiate(uiItem, &Holder().gameObject());
    auto* rect = item.GetComponent<engine::RectTransform>();
    if (!rect) throw std::logic_error("RewardCollection: the item template \"" + uiItem + "\" has no RectTransform");
    rect->anchoredPosition = start;
    rect->ApplyLayout();
    return *rect;
}

// The item first rises 50 units, then shrinks and moves at once over the same time. Only the move
// reports the end, so Finish runs once per flight.
void RewardCollection::HopFlight(const std::string& uiItem, const Callback& callback, engine::Vector2 start,
                                 engine::Vector2 target) {
    engine::RectTransform& rect = MakeItem(uiItem, start);
    // The tweens run on the item, which can outlive this component, so their callbacks check this
    // reference before using it.
    const engine::Ref<RewardCollection> self = this;
    engine::UITween::AnchorPosition(rect, start + kHop, StarPunchScaleAnimTime)
        .OnComplete([self, &rect, callback, target] {
            if (!self) return;
            engine::UITween::SizeDelta(rect, kArrivedSize, self->StarToPanelAnimTime).SetEase(engine::Ease::InQuart);
            engine::UITween::AnchorPosition(rect, target, self->StarToPanelAnimTime)
                .SetEase(engine::Ease::InQuart)
                .OnComplete([self, &rect, callback] {
                    if (self) self->Finish(callback, rect.gameObject());
                });
        });
}

void RewardCollection::DirectFlight(const std::string& uiItem, const Callback& callback, engine::Vector2 start,
                                    engine::Vector2 target) {
    engine::RectTransform& rect = MakeItem(uiItem, start);
    const engine::Ref<RewardCollection> self = this;
    engine::UITween::SizeDelta(rect, kArrivedSize, kDirectShrinkTime).SetEase(engine::Ease::InQuart);
    engine::UITween::AnchorPosition(rect, target, kDirectMoveTime)
        .SetEase(engine::Ease::InQuart)
        .OnComplete([self, &rect, callback] {
            if (self) self->Finish(callback, rect.gameObject());
        });
}

void RewardCollection::Finish(const Callback& callback, engine::GameObject& item) {
    // The comparison sees the value before the decrement: three flights compare 3, 2 and 1, and
    // only the last matches. The count is already 0 when the callback runs, so new flights started
    // there are counted afresh.
    const bool lastInFlight = animsInProgress-- == 1;
    if (lastInFlight && callback) callback(ItemCount);
    // This runs inside the completion of a tween on the item, and the short delay keeps the item
    // alive until that has returned.
    scene().Destroy(item, kDestroyDelay);
}

}  // namespace game
