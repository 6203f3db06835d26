#pragma once
// Measures text as the backend will draw it: the width in pixels of a single line of text at a
// given line height in pixels.
#include <string_view>

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float MeasureText(std::string_view text, float lineHeight) = 0;
};

}  // namespace engine
