#pragma once
// A renderer that draws nothing: text is half a line height wide per byte, and it keeps the
// last draw list it was given.
#include "engine/render/Renderer2D.h"

namespace engine::testing_render {

class FakeRenderer : public Renderer2D {
public:
    float MeasureText(std::string_view text, float lineHeight) override {
        return static_cast<float>(text.size()) * lineHeight / 2;
    }
    void Submit(const DrawList& list) override {
        ++submitted;
        lastClear = list.clearColor();
    }
    void Present() override { ++presented; }

    int submitted = 0;
    int presented = 0;
    Color lastClear;
};

}  // namespace engine::testing_render
