#include "engine/backends/sdl/SdlRenderer2D.h"

#include <cmath>

#include "engine/backends/sdl/SdlError.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

SDL_Texture* UploadAtlas(SDL_Renderer* renderer) {
    const RgbaImage& image = SpriteAtlas::Default().image();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) ThrowSdlError("cannot make the sprite atlas texture");
    if (SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        ThrowSdlError("cannot upload the sprite atlas");
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

std::string SdlRenderer2D::DefaultFontPath() { return Resources::Root() + "/fonts/DejaVuSans-Bold.ttf"; }

SdlRenderer2D::SdlRenderer2D(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), atlas_(UploadAtlas(renderer)), text_(renderer, fontPath) {}

SdlRenderer2D::~SdlRenderer2D() { SDL_DestroyTexture(atlas_); }

float SdlRenderer2D::MeasureText(std::string_view text, float lineHeight) { return text_.Measure(text, lineHeight); }

void SdlRenderer2D::Submit(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Color clear = ToSdl(list.clearColor());
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);

    vertices_.clear();
    for (const DrawVertex& v : list.vertices())
        vertices_.push_back(
            {{v.position.x, static_cast<float>(height) - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    indices_.assign(list.indices().begin(), list.indices().end());
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::Triangles) DrawTriangles(command);
        else DrawTextRun(list, command, height);
    }
}

void SdlRenderer2D::DrawTriangles(const DrawCommand& command) {
    SDL_RenderGeometry(renderer_, atlas_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data() + command.first, static_cast<int>(command.count));
}

void SdlRenderer2D::DrawTextRun(const DrawList& list, const DrawCommand& command, int outputHeight) {
    const SdlTextCache::Run* run = text_.Get(list.TextOf(command), command.lineHeight);
    if (!run) return;
    const SDL_Color tint = ToSdl(command.color);
    SDL_SetTextureColorMod(run->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(run->texture, tint.a);
    const float w = static_cast<float>(run->width) * run->scale, h = static_cast<float>(run->height) * run->scale;
    // Whole pixels keep unscaled glyphs crisp.
    const SDL_FRect target{std::round(command.origin.x),
                           std::round(static_cast<float>(outputHeight) - command.origin.y - h), w, h};
    SDL_RenderCopyF(renderer_, run->texture, nullptr, &target);
}

void SdlRenderer2D::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
