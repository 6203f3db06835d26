#pragma once
// Draws draw lists with an SDL renderer: triangles from the sprite atlas texture through
// SDL_RenderGeometry, rounded rectangles as copies of pre-drawn corners plus flat fills (far
// cheaper than triangles for a software rasteriser, and exact inside), large sprites as copies
// of pictures pre-stretched to their size and small ones as two triangles, text runs as cached
// SDL_ttf textures tinted per draw. Flips our
// bottom-left origin to SDL's top-left. Vertex and index buffers are reused frame to frame.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlCornerCache.h"
#include "engine/backends/sdl/SdlSpriteCache.h"
#include "engine/backends/sdl/SdlTextCache.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class SdlRenderer2D : public Renderer2D {
public:
    // Uploads the default sprite atlas. Throws SdlError when the atlas or font cannot be loaded.
    SdlRenderer2D(SDL_Renderer* renderer, const std::string& fontPath);
    ~SdlRenderer2D() override;
    SdlRenderer2D(const SdlRenderer2D&) = delete;
    SdlRenderer2D& operator=(const SdlRenderer2D&) = delete;

    float MeasureText(std::string_view text, float lineHeight) override;
    void Submit(const DrawList& list) override;
    void Present() override;

    SdlTextCache& textCache() { return text_; }
    SdlCornerCache& cornerCache() { return corners_; }
    SdlSpriteCache& spriteCache() { return sprites_; }

    // Sprites drawn at least this many pixels are copied from pre-stretched pictures.
    static constexpr int kMinPreStretchedPixels = 128 * 128;

    // The shipped font: <resources>/fonts/DejaVuSans-Bold.ttf.
    static std::string DefaultFontPath();

private:
    void DrawTriangles(const DrawCommand& command);
    void DrawTextRun(const DrawList& list, const DrawCommand& command, int outputHeight);
    void DrawRoundedRect(const DrawCommand& command, int outputHeight);
    void DrawSprite(const DrawCommand& command, int outputHeight);
    static SDL_Rect ClipRect(const Rect& pixels, int outputHeight);
    void SetClip(std::optional<SDL_Rect> clip);

    SDL_Renderer* renderer_;
    SDL_Texture* atlas_ = nullptr;
    SdlTextCache text_;
    SdlCornerCache corners_;
    SdlSpriteCache sprites_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool software_;  // large sprites go through pictures stretched beforehand
};

}  // namespace engine
