/*
 * Plays a draw list through one SDL renderer, which must outlive this object because the textures
 * belong to it. Submit clears the target, copies vertices and indices into reused buffers, then
 * runs the commands in list order, so later shapes cover earlier ones and a clip holds until the
 * next clip command or the end. Triangles and directly drawn sprites sample the atlas texture,
 * while text, corners and large sprites in software come from caches. Nothing is shown until
 * Present.
 */
#include "engine/backends/sdl/SdlRenderer2D.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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
    // The pitch is in bytes, four to an RGBA pixel. A failed upload destroys the texture here
    // because no object owns it yet.
    if (SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        ThrowSdlError("cannot upload the sprite atlas");
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// `pixels` (origin bottom left) snapped to whole pixels with SDL's origin at the top left;
// nothing when it covers no pixel or lies so far off that the integer sums could overflow.
std::optional<SDL_Rect> Snapped(const Rect& pixels, int outputHeight) {
    constexpr float kFarPixels = 1 << 20;
    // Phrased as a negated "all are near" so that a NaN, which fails every comparison, is also
    // turned away.
    if (!(std::abs(pixels.xMin()) < kFarPixels && std::abs(pixels.yMin()) < kFarPixels && pixels.width < kFarPixels &&
          pixels.height < kFarPixels))
        return std::nullopt;
    const auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
    // Edges are rounded, not sizes, so two rectangles that share an edge meet without a gap or
    // overlap. With an output height of 100, y from 10.4 to 20.6 gives top 79 (from 79.4) and
    // bottom 90 (from 89.6), 11 pixels high. An x range from 10.1 to 10.4 rounds to 10 at both
    // ends and yields nothing.
    const int left = whole(pixels.xMin()), right = whole(pixels.xMax());
    const int top = whole(static_cast<float>(outputHeight) - pixels.yMax());
    const int bottom = whole(static_cast<float>(outputHeight) - pixels.yMin());
    if (right <= left || bottom <= top) return std::nullopt;
    return SDL_Rect{left, top, right - left, bottom - top};
}

// A GPU stretches a sprite as cheaply as it copies one: only the software renderer gains from a
// picture stretched beforehand, and a GPU would pay a render target for it on the first frame.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A failed query counts as software.
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

std::string SdlRenderer2D::DefaultFontPath() { return Resources::Root() + "/fonts/DejaVuSans-Bold.ttf"; }

// Members are initialised in declaration order, so `atlas_` is ready when `sprites_` takes it.
SdlRenderer2D::SdlRenderer2D(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), atlas_(UploadAtlas(renderer)), text_(renderer, fontPath), corners_(renderer),
      sprites_(renderer, atlas_, SpriteAtlas::Default().image()), software_(IsSoftware(renderer)) {}

SdlRenderer2D::~SdlRenderer2D() { SDL_DestroyTexture(atlas_); }

float SdlRenderer2D::MeasureText(std::string_view text, float lineHeight) { return text_.Measure(text, lineHeight); }

void SdlRenderer2D::Submit(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SetClip(std::nullopt);
    const SDL_Color clear = ToSdl(list.clearColor());
    // The background is always opaque; the clear colour's own alpha is ignored.
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);

    // Clearing keeps the capacity, so a list no longer than earlier ones allocates nothing. Only y
    // is flipped: at an output height of 600, y 150 becomes 450.
    vertices_.clear();
    for (const DrawVertex& v : list.vertices())
        vertices_.push_back(
            {{v.position.x, static_cast<float>(height) - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    indices_.assign(list.indices().begin(), list.indices().end());
    for (const DrawCommand& command : list.commands()) {
        switch (command.kind) {
            case DrawCommand::Kind::Triangles: DrawTriangles(command); break;
            case DrawCommand::Kind::Text: DrawTextRun(list, command, height); break;
            case DrawCommand::Kind::RoundedRect: DrawRoundedRect(command, height); break;
            case DrawCommand::Kind::Sprite: DrawSprite(command, height); break;
            case DrawCommand::Kind::Clip: SetClip(ClipRect(command.rect, height)); break;
            case DrawCommand::Kind::Unclip: SetClip(std::nullopt); break;
        }
    }
    // Keeps a clip that the list left open from reaching the next user of the renderer.
    SetClip(std::nullopt);
}

// A clip that snaps to nothing still clips everything away, unlike no clip at all.
SDL_Rect SdlRenderer2D::ClipRect(const Rect& pixels, int outputHeight) {
    return Snapped(pixels, outputHeight).value_or(SDL_Rect{0, 0, 0, 0});
}

// SDL keeps the clip of the window while a cached picture is drawn into another target.
void SdlRenderer2D::SetClip(std::optional<SDL_Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (clip->w > 0 && clip->h > 0) {
        SDL_RenderSetClipRect(renderer_, &*clip);
    } else {
        const SDL_Rect outside{-2, -2, 1, 1};  // SDL reads an empty rectangle as no clip
        SDL_RenderSetClipRect(renderer_, &outside);
    }
}

void SdlRenderer2D::DrawTriangles(const DrawCommand& command) {
    // Indices count from the start of the list's whole vertex array, so every command passes all
    // vertices and only its index range moves.
    SDL_RenderGeometry(renderer_, atlas_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data() + command.first, static_cast<int>(command.count));
}

void SdlRenderer2D::DrawTextRun(const DrawList& list, const DrawCommand& command, int outputHeight) {
    const SdlTextCache::Run* run = text_.Get(list.TextOf(command), command.lineHeight);
    if (!run) return;
    const SDL_Color tint = ToSdl(command.color);
    // The texture is cached and keeps the modulation of its last draw, so colour and alpha are
    // both set every time.
    SDL_SetTextureColorMod(run->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(run->texture, tint.a);
    // The origin's y is the bottom of the line box. With output height 600, y 100, line height 40
    // and a run 30 high, the top below is 600 - 100 - 35 = 465: the box spans 460 to 500, leaving
    // 5 pixels above and below.
    const float w = static_cast<float>(run->width) * run->scale, h = static_cast<float>(run->height) * run->scale;
    // Centred on the line box at whole pixels: unscaled glyphs stay crisp, and a copy at scale 1
    // spares the software renderer its scaling surfaces.
    const float top = static_cast<float>(outputHeight) - command.origin.y - (command.lineHeight + h) / 2;
    if (run->scale == 1.0f) {
        const SDL_Rect target{static_cast<int>(std::lround(command.origin.x)), static_cast<int>(std::lround(top)),
                              run->width, run->height};
        SDL_RenderCopy(renderer_, run->texture, nullptr, &target);
        return;
    }
    const SDL_FRect target{std::round(command.origin.x), std::round(top), w, h};
    SDL_RenderCopyF(renderer_, run->texture, nullptr, &target);
}

// Snapped to whole pixels, so every piece is copied one to one and the pieces never overlap
// (which would double the opacity of a faded shape).
void SdlRenderer2D::DrawRoundedRect(const DrawCommand& command, int outputHeight) {
    const auto pixels = Snapped(command.rect, outputHeight);
    if (!pixels) return;
    const int left = pixels->x, top = pixels->y, width = pixels->w, height = pixels->h;
    const int right = left + width, bottom = top + height;
    // Held to half the shorter side so that no fill gets a negative size: a 30 x 20 shape asking
    // for 16 gets min(16, 15, 10) = 10.
    const int radius = std::min({static_cast<int>(std::lround(command.radius)), width / 2, height / 2});
    const SDL_Color tint = ToSdl(command.color);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    // An opaque shape needs no blending, so its fills simply overwrite.
    SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A full-height middle column and two side strips between the corners. For 100 x 60 with
    // radius 10 that is 80 x 60 plus twice 10 x 40, and four 10 x 10 corners complete the 6000
    // pixels. At radius 0 the first fill covers everything.
    const SDL_Rect fills[3] = {{left + radius, top, width - 2 * radius, height},
                               {left, top + radius, radius, height - 2 * radius},
                               {right - radius, top + radius, radius, height - 2 * radius}};
    SDL_RenderFillRects(renderer_, fills, radius > 0 ? 3 : 1);
    if (radius == 0) return;
    SDL_Texture* disc = corners_.Disc(radius);
    SDL_SetTextureColorMod(disc, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(disc, tint.a);
    // Each pair picks one quarter of the disc picture and the matching corner of the shape: with
    // radius 10, (1, 0) reads from x 10, y 0 and lands at the top right.
    for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        const SDL_Rect source{dx * radius, dy * radius, radius, radius};
        const SDL_Rect target{dx == 0 ? left : right - radius, dy == 0 ? top : bottom - radius, radius, radius};
        SDL_RenderCopy(renderer_, disc, &source, &target);
    }
}

void SdlRenderer2D::DrawSprite(const DrawCommand& command, int outputHeight) {
    const SDL_Color tint = ToSdl(command.color);
    // The area decides, not the sides: 128 x 128 reaches the limit of 16384 pixels, 200 x 80 with
    // 16000 does not. When the cache returns no picture, the sprite falls through to the triangles
    // below.
    if (const auto pixels = Snapped(command.rect, outputHeight);
        software_ && pixels && pixels->w * pixels->h >= kMinPreStretchedPixels)
        if (const SdlSpriteCache::Picture* picture = sprites_.Get(command.uv, pixels->w, pixels->h, tint)) {
            // Blending is skipped only if neither the picture nor the tint lets anything show
            // through; otherwise the background would be overwritten where it should be seen.
            const bool opaque = picture->opaque && tint.a == 255;
            SDL_SetTextureBlendMode(picture->texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(picture->texture, tint.a);
            SDL_RenderCopy(renderer_, picture->texture, nullptr, &*pixels);
            return;
        }
    // This path uses the unsnapped rectangle, so a sprite may start between pixels.
    const Rect& r = command.rect;
    const float top = static_cast<float>(outputHeight) - r.yMax(), bottom = static_cast<float>(outputHeight) - r.yMin();
    const Rect& uv = command.uv;
    // Corners run clockwise from the top left. The smaller v goes with the top edge because SDL's
    // texture coordinates also grow downwards: positions are flipped, uv is not.
    const SDL_Vertex quad[4] = {{{r.xMin(), top}, tint, {uv.xMin(), uv.yMin()}},
                                {{r.xMax(), top}, tint, {uv.xMax(), uv.yMin()}},
                                {{r.xMax(), bottom}, tint, {uv.xMax(), uv.yMax()}},
                                {{r.xMin(), bottom}, tint, {uv.xMin(), uv.yMax()}}};
    // Two triangles that share the diagonal from top left to bottom right.
    constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, atlas_, quad, 4, kQuadIndices, 6);
}

void SdlRenderer2D::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
