#pragma once
// An interface picture filling its RectTransform: a sprite of the atlas, or, with no sprite, a
// rectangle with rounded corners, in its colour. It catches the pointer unless told not to.
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Image : public Component {
public:
    std::string sprite;  // empty: a plain rounded rectangle
    Color color{1, 1, 1, 1};
    float cornerRadius = 0;  // interface units; rectangles only
    bool raycastTarget = true;
    // Set by a Button on the same object for its pressed and disabled looks; multiplies color.
    Color buttonTint{1, 1, 1, 1};
};

}  // namespace engine
