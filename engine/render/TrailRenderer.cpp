#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/FrameActivity.h"
#include "engine/render/Presentation.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::Update() {
    if (!Presentation::drawn()) {
        points_.clear();  // a pass that starts later begins with a fresh trail, not a stale one
        return;
    }
    const double now = Time::time();
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    const Vector3 here = transform().position();
    if (points_.empty() || (points_.back().position - here).Magnitude() > 0.01f) points_.push_back({here, now});
    if (points_.size() > 1) FrameActivity::Mark();  // a single point draws no ribbon
}

}  // namespace engine
