#pragma once
// Sets the game camera's zoom from the board width and the screen's shape, so the board fits
// classic (9:16) and tall (6:13) phones alike; set once, at creation.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CameraResolution : public engine::Component {
public:
    engine::Ref<engine::Transform> Camera;  // the transform that carries the game camera

protected:
    void Awake() override;

private:
    static float ClassicSize(int boardWidth) { return boardWidth > 5 ? static_cast<float>(boardWidth) : 5.0f; }
    static float TallSize(int boardWidth) { return static_cast<float>(boardWidth) + 1; }
    static float Fit(float classic, float tall, float aspect);

    float orthoSize16_9 = 0;
    float orthoSize20_9 = 0;
    int width = 0;
};

}  // namespace game
