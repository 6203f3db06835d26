#pragma once
// Text on the interface, laid out in its RectTransform: centred vertically, aligned
// horizontally, wrapped between words at the rectangle's width unless told not to. fontSize is
// the line height in interface units (reference pixels). Being a TextLabel, it is found with the
// world's labels by a search for TextLabel components.
#include "engine/render/TextLabel.h"

namespace engine {

class UIText : public TextLabel {
public:
    UIText() { fontSize = 48; }

    bool wordWrap = true;
    bool raycastTarget = false;
};

}  // namespace engine
