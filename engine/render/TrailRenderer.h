#pragma once
// Leaves a fading ribbon behind its object as it moves, coloured along its length by a
// gradient (time 0 at the object, 1 at the tail). It keeps no points while nothing draws.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"

namespace engine {

class TrailRenderer : public Component {
public:
    Gradient colorGradient;
    float time = 0.3f;   // seconds a point stays in the trail
    float width = 0.4f;  // world units at the head
    int sortingOrder = 0;

    struct Point {
        Vector3 position;
        double born;
    };
    const std::vector<Point>& points() const { return points_; }
    void Clear() { points_.clear(); }

protected:
    void OnEnable() override { points_.clear(); }
    void Update() override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
