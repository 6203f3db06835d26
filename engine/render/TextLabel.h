#pragma once
// Text drawn in the world at its object's position. The text may hold rich-text tags:
// <color=#RRGGBB>...</color> and <sprite name="...">.
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class TextLabel : public Component {
public:
    std::string text;
    float fontSize = 0.5f;  // world units of line height
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
};

}  // namespace engine
