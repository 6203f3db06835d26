#pragma once
// Flies copies of a small interface item (a coin, a star) from a world point, a screen point or
// another rectangle to a target rectangle: in batches, spread around the start, that hop and then
// rush to the target, or in series of direct flights. One callback runs when the last item of
// everything in flight has arrived. Positions are anchored positions inside HolderPanel.
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class RewardCollection : public engine::Component {
public:
    using Callback = std::function<void(int itemCount)>;

    // Template settings.
    engine::RectTransform* HolderPanel = nullptr;
    float StarPunchScaleAnimTime = 0.2f;
    float StarToPanelAnimTime = 0.8f;

    int AnimsInProgress() const { return animsInProgress; }

    // A batch of hop flights, all starting after `delay` seconds. `uiItem` names the item template.
    void AddItemOnScreenPositionWithDelay(const std::string& uiItem, const Callback& callbackAction,
                                          engine::Vector2 fromScreenPos, engine::Vector2 toScreenPos, float delay,
                                          int uiItemCount);
    void AddItemOnWorldPositionWithDelay(const std::string& uiItem, const Callback& callbackAction,
                                         engine::Vector3 fromWordlPos, const engine::RectTransform& toRT, float delay,
                                         int uiItemCount);
    void AddItemOnRectPositionWithDelay(const std::string& uiItem, const Callback& callbackAction,
                                        const engine::RectTransform& fromRT, const engine::RectTransform& toRT,
                                        float delay, int starsCount);
    // A series of direct flights, item i starting after i × `delay` seconds.
    void AddItemInSeriesOnWorldPositionWithDelay(const std::string& uiItem, const Callback& callbackAction,
                                                 engine::Vector3 fromWordlPos, const engine::RectTransform& toRT,
                                                 float delay, int uiItemCount);

    engine::Vector2 GetRectPositionOnHolderPanel(const engine::RectTransform& rt) const;
    // The anchored position for `to` that puts its centre on the centre of `from`.
    static engine::Vector2 SwitchToRect(const engine::RectTransform& from, const engine::RectTransform& to);

protected:
    void Awake() override;

private:
    // A world point as an anchored position, taking the panel's origin to be the screen centre.
    engine::Vector2 FromWorld(engine::Vector3 world) const;
    engine::RectTransform& Holder() const;
    engine::RectTransform& MakeItem(const std::string& uiItem, engine::Vector2 start);
    void HopFlight(const std::string& uiItem, const Callback& callback, engine::Vector2 start, engine::Vector2 target);
    void DirectFlight(const std::string& uiItem, const Callback& callback, engine::Vector2 start,
                      engine::Vector2 target);
    void Finish(const Callback& callback, engine::GameObject& item);

    engine::Ref<engine::Camera> camera;
    int animsInProgress = 0;
    int ItemCount = 0;
};

}  // namespace game
