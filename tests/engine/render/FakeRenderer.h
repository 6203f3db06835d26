#pragma once
// A renderer that draws nothing: text is half a line height wide per byte, and it keeps the
// last draw list it was given.
#include "engine/render/Renderer2D.h"

namespace testing_support {

class FakeRenderer : public engine::Renderer2D {
public:
    float MeasureText(std::string_view text, float lineHeight) override {
        return static_cast<float>(text.size()) * lineHeight / 2;
    }
    void Submit(const engine::DrawList& list) override {
        ++submitted;
        lastClear = list.clearColor();
    }
    void Present() override { ++presented; }

    int submitted = 0;
    int presented = 0;
    engine::Color lastClear;
};

}  // namespace testing_support
