#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::Update() {
    const double now = Time::time();
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    const Vector3 here = transform().position();
    if (points_.empty() || (points_.back().position - here).Magnitude() > 0.01f) points_.push_back({here, now});
}

}  // namespace engine
