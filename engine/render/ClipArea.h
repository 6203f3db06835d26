#pragma once
// Limits the world renderers on its object and beneath it to a rectangle of the world's x-y plane,
// as the camera sees it: whatever lies outside is not drawn. A board uses it so that tiles
// dropping in from above appear at its edge instead of crossing what is drawn above it. The
// nearest area above a renderer is the one that counts.
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class ClipArea : public Component {
public:
    Rect area;  // world units
};

}  // namespace engine
