#pragma once
// What a drawing backend offers the render pass: it measures text, draws a frame's draw list
// (clearing to its clear colour first) and shows the frame. Geometry is textured with the sprite
// atlas (SpriteAtlas::Default()), which the backend uploads once.
#include "engine/render/DrawList.h"
#include "engine/render/TextMetrics.h"

namespace engine {

class Renderer2D : public TextMetrics {
public:
    virtual void Submit(const DrawList& list) = 0;
    virtual void Present() = 0;
};

}  // namespace engine
