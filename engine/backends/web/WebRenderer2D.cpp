/*
 * Turns a draw list into WebGL calls in two stages. Submit first walks the commands and gathers
 * vertices, indices and batches in memory, with clip_ following the clip commands; then it clears
 * the canvas, and DrawBatches uploads both buffers once and makes one draw call per batch. The
 * geometry all passes through AddIndices, which decides where a batch ends. Batches keep the order
 * of the commands, because later drawing has to cover earlier drawing. Positions stay in pixels
 * until the vertex shader converts them.
 */
#include "engine/backends/web/WebRenderer2D.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/base/Screen.h"
#include "engine/render/Affine2D.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

namespace {

// Pixels to clip space: with an 800 by 600 viewport, (0, 0) becomes (-1, -1), (400, 300) the
// centre (0, 0) and (800, 600) the corner (1, 1).
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec4 color;
attribute vec2 uv;
uniform vec2 viewport;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    vColor = color;
    vUv = uv;
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes, sprites and text share this one program: a solid shape samples a white spot of the
// atlas, so its vertex colour comes through unchanged.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec4 vColor;
varying vec2 vUv;
void main() { gl_FragColor = texture2D(picture, vUv) * vColor; }
)";

EM_JS(void, PaintPage, (int red, int green, int blue), {
    const colour = "rgb(" + red + "," + green + "," + blue + ")";
    document.documentElement.style.background = colour;
    document.body.style.background = colour;
    const meta = document.querySelector('meta[name="theme-color"]');
    if (meta) meta.setAttribute("content", colour);
});

enum Attribute : GLuint { kPosition = 0, kColor = 1, kUv = 2 };

GLuint CompileShader(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char log[512] = {};
        // Has to be read before the shader is deleted; a log longer than the array is cut off.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("WebGL shader: ") + log);
    }
    return shader;
}

GLuint LinkProgram() {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kUv, "uv");
    glLinkProgram(program);
    // An attached shader is only marked here; it lives until the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glDeleteProgram(program);
        throw std::runtime_error("WebGL shader program does not link");
    }
    return program;
}

GLuint UploadAtlas() {
    const RgbaImage& image = SpriteAtlas::Default().image();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps. None are uploaded, so without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return texture;
}

}  // namespace

WebRenderer2D::WebRenderer2D()
    : program_(LinkProgram()), atlas_(UploadAtlas()), tessellator_(SpriteAtlas::Default().whiteUV()) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    viewportUniform_ = glGetUniformLocation(program_, "viewport");
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the canvas stays opaque: half-transparent paint over alpha
    // 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA for both would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

WebRenderer2D::~WebRenderer2D() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteTextures(1, &atlas_);
    glDeleteProgram(program_);
}

float WebRenderer2D::MeasureText(std::string_view text, float lineHeight) { return text_.Measure(text, lineHeight); }

void WebRenderer2D::Submit(const DrawList& list) {
    // The list's own vertices come first, so the indices of its triangle commands hold as they are
    // (base 0); geometry made for the other commands is appended behind them.
    vertices_.assign(list.vertices().begin(), list.vertices().end());
    indices_.clear();
    batches_.clear();
    clip_.reset();
    for (const DrawCommand& command : list.commands()) {
        switch (command.kind) {
            case DrawCommand::Kind::Triangles:
                AddIndices(list.indices().data() + command.first, command.count, 0, atlas_);
                break;
            case DrawCommand::Kind::Text: AddText(list, command); break;
            case DrawCommand::Kind::RoundedRect: AddRoundedRect(command); break;
            case DrawCommand::Kind::Sprite: AddQuad(command.rect, command.uv, command.color, atlas_); break;
            // Clips do not nest: a new one replaces the last, and Unclip removes it altogether.
            case DrawCommand::Kind::Clip: clip_ = command.rect; break;
            case DrawCommand::Kind::Unclip: clip_.reset(); break;
        }
    }
    const Color clear = list.clearColor();
    FollowPage(clear);
    glViewport(0, 0, Screen::width(), Screen::height());
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawBatches();
    // The batches carry the cache's texture names, so the cache hears of the frame's end only
    // after they are drawn.
    text_.EndFrame();
}

void WebRenderer2D::FollowPage(Color clear) {
    // pageColor_ starts empty, so the first frame paints the page; later ones touch the DOM only
    // for a new colour.
    if (pageColor_ == clear) return;
    pageColor_ = clear;
    PaintPage(clear.R8(), clear.G8(), clear.B8());
}

// Appends to the current batch when it draws from the same texture with the same clip, otherwise
// opens a new one.
void WebRenderer2D::AddIndices(const std::uint32_t* indices, std::uint32_t count, std::uint32_t base, GLuint texture) {
    if (count == 0) return;
    // Only the last batch is considered, to keep the painting order. Sprite, rounded rectangle,
    // text, sprite makes three batches: atlas, text, atlas. Joining the last sprite to the first
    // batch would put it under the text.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_)
        batches_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0, clip_});
    // Moves indices that count from zero to where their vertices were appended: with base 40, a
    // quad's 0, 1, 2, 0, 2, 3 become 40, 41, 42, 40, 42, 43.
    for (std::uint32_t i = 0; i < count; ++i) indices_.push_back(base + indices[i]);
    batches_.back().count += count;
}

void WebRenderer2D::AddRoundedRect(const DrawCommand& command) {
    // Emptied first so that the tessellator's indices count from zero, as `base` expects.
    scratch_.Clear();
    tessellator_.RoundedRect(scratch_, Affine2D{}, command.rect, command.radius, command.color);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), scratch_.vertices().begin(), scratch_.vertices().end());
    AddIndices(scratch_.indices().data(), static_cast<std::uint32_t>(scratch_.indices().size()), base, atlas_);
}

// `uv` rows run from the top, as the texture's do.
void WebRenderer2D::AddQuad(const Rect& pixels, const Rect& uv, Color color, GLuint texture) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // Corners run from the top left to the right and down. Pixel y grows upwards and texture rows
    // downwards, so yMax is paired with uv.yMin; otherwise pictures would stand on their heads.
    vertices_.push_back({{pixels.xMin(), pixels.yMax()}, color, {uv.xMin(), uv.yMin()}});
    vertices_.push_back({{pixels.xMax(), pixels.yMax()}, color, {uv.xMax(), uv.yMin()}});
    vertices_.push_back({{pixels.xMax(), pixels.yMin()}, color, {uv.xMax(), uv.yMax()}});
    vertices_.push_back({{pixels.xMin(), pixels.yMin()}, color, {uv.xMin(), uv.yMax()}});
    constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddIndices(kQuad, 6, base, texture);
}

// Centred on the line box, at whole pixels so unscaled glyphs stay crisp, as on the desktop.
void WebRenderer2D::AddText(const DrawList& list, const DrawCommand& command) {
    const WebTextCache::Run* run = text_.Get(list.TextOf(command), command.lineHeight);
    if (!run) return;
    const float width = static_cast<float>(run->width) * run->scale;
    const float height = static_cast<float>(run->height) * run->scale;
    const float left = std::round(command.origin.x);
    // A run 40 texels high at scale 0.5 is 20 pixels high; in a line of 30 at y = 100.3 it starts
    // at 100.3 + 5 = 105.3, rounded to 105.
    const float bottom = std::round(command.origin.y + (command.lineHeight - height) / 2);
    AddQuad({left, bottom, width, height}, {0, 0, 1, 1}, command.color, run->texture);
}

void WebRenderer2D::DrawBatches() {
    if (batches_.empty()) return;
    glUseProgram(program_);
    glUniform2f(viewportUniform_, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(DrawVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    // While a buffer is bound, GL reads these pointer arguments as byte offsets into it: a batch
    // whose first index is 6 starts at byte 24.
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(DrawVertex, position)));
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(DrawVertex, color)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(DrawVertex, uv)));
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : batches_) {
        Scissor(batch.clip);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                       offset(batch.first * sizeof(std::uint32_t)));
    }
    // The scissor also limits glClear, so it must be off again before the next frame clears the
    // canvas.
    Scissor(std::nullopt);
}

void WebRenderer2D::Scissor(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Edges are rounded, not the width, so neighbouring clips meet without a gap: 10.4 to 20.6
    // becomes 10 to 21, 11 wide. The clamp keeps huge values within GLint, and an inverted clip
    // gets size zero, as glScissor rejects negative sizes.
    const auto whole = [](float v) { return static_cast<GLint>(std::lround(std::clamp(v, -1e6f, 1e6f))); };
    const GLint left = whole(clip->xMin()), bottom = whole(clip->yMin());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(0, whole(clip->xMax()) - left), std::max(0, whole(clip->yMax()) - bottom));
}

}  // namespace engine
