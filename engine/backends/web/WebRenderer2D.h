#pragma once
// Draws draw lists with WebGL, in one vertex and one index buffer per frame and as few draw calls
// as textures change: triangles as they stand, rounded rectangles tessellated into triangles
// (the GPU does not care, and the tessellator's feathered rim anti-aliases them), sprites as
// textured quads, all from the sprite atlas; text runs as quads of their cached textures. Our
// bottom-left pixel origin is WebGL's own. Needs the canvas's WebGL context current; the
// buffers are kept from frame to frame. The page around the canvas and the browser's bar
// (theme-color) take the clear colour whenever it changes.
#include <GLES2/gl2.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backends/web/WebTextCache.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ShapeTessellator.h"

namespace engine {

class WebRenderer2D : public Renderer2D {
public:
    // Compiles the shader and uploads the default sprite atlas; throws std::runtime_error when
    // the shader does not build.
    WebRenderer2D();
    ~WebRenderer2D() override;
    WebRenderer2D(const WebRenderer2D&) = delete;
    WebRenderer2D& operator=(const WebRenderer2D&) = delete;

    float MeasureText(std::string_view text, float lineHeight) override;
    void Submit(const DrawList& list) override;
    // The browser shows what was drawn when the frame's callback returns.
    void Present() override {}

    // Draw calls of the last frame submitted.
    int drawCalls() const { return static_cast<int>(batches_.size()); }
    WebTextCache& textCache() { return text_; }

private:
    struct Batch {
        GLuint texture;
        std::uint32_t first;  // index
        std::uint32_t count;
        std::optional<Rect> clip;  // pixels, bottom-left origin, as the scissor takes them
    };

    void AddIndices(const std::uint32_t* indices, std::uint32_t count, std::uint32_t base, GLuint texture);
    void AddRoundedRect(const DrawCommand& command);
    void AddQuad(const Rect& pixels, const Rect& uv, Color color, GLuint texture);
    void AddText(const DrawList& list, const DrawCommand& command);
    void DrawBatches();
    void Scissor(const std::optional<Rect>& clip);
    void FollowPage(Color clear);

    GLuint program_ = 0;
    GLuint atlas_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLint viewportUniform_ = -1;
    WebTextCache text_;
    std::optional<Color> pageColor_;
    ShapeTessellator tessellator_;
    DrawList scratch_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::optional<Rect> clip_;  // the draw list's clip at the command being read
};

}  // namespace engine
