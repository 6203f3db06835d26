#pragma once
// Text drawn in the world, centred vertically on its object's position and aligned
// horizontally on it. The text may hold rich-text tags: <color=#RRGGBB>...</color> and
// <sprite name="...">. The tags are parsed once per change of the text, not per frame.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RichText.h"
#include "engine/render/TextAlignment.h"
#include "engine/scene/Component.h"

namespace engine {

class TextLabel : public Component {
public:
    std::string text;
    float fontSize = 0.5f;  // world units of line height
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    TextAlignment alignment = TextAlignment::Center;

    // The text's runs, parsed again only when the text has changed since the last call.
    const std::vector<RichTextRun>& Runs() const;

private:
    mutable std::string parsedText_;
    mutable std::vector<RichTextRun> runs_;
    mutable bool parsed_ = false;
};

}  // namespace engine
