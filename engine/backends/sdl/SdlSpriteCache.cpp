/*
 * Keeps stretched, tinted copies of atlas regions as render-target textures and hands out pointers
 * to them. Get turns the uv into whole atlas pixels with SourceOf, looks for an equal key in
 * entries_, and on a miss has Make draw the texture and Opaque scan the source's alpha. The atlas
 * texture is shared state: Make changes its blend mode and colour mod for one copy, then sets them
 * to blending and white again.
 */
#include "engine/backends/sdl/SdlSpriteCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// RGBA32 matches the surfaces our software renderer draws on, so an opaque copy is a plain row
// copy there; renderers that do not take it get ARGB8888, which every SDL renderer does.
Uint32 PictureFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) return SDL_PIXELFORMAT_RGBA32;
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

// Tint alpha is not compared: Get stores 255 there whatever the caller passed.
bool SdlSpriteCache::Key::operator==(const Key& other) const {
    return source.x == other.source.x && source.y == other.source.y && source.w == other.source.w &&
           source.h == other.source.h && width == other.width && height == other.height && tint.r == other.tint.r &&
           tint.g == other.tint.g && tint.b == other.tint.b;
}

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, SDL_Texture* atlas, const RgbaImage& atlasImage,
                               std::size_t capacity)
    : renderer_(renderer), atlas_(atlas), atlasImage_(atlasImage), format_(PictureFormat(renderer)),
      capacity_(std::max<std::size_t>(capacity, 1)) {
    // At least one slot is needed, since a full cache replaces an existing entry. With the room
    // reserved here an insert never moves the entries, so a pointer from Get keeps its address,
    // though a later miss may replace the picture behind it.
    entries_.reserve(capacity_);
}

SdlSpriteCache::~SdlSpriteCache() {
    for (const Entry& entry : entries_) SDL_DestroyTexture(entry.picture.texture);
}

// Reads the image with no bounds check, so the rectangle must lie inside the atlas. It stops at
// the first pixel whose fourth byte, the alpha, is below 255.
bool SdlSpriteCache::Opaque(const SDL_Rect& source) const {
    for (int y = source.y; y < source.y + source.h; ++y)
        for (int x = source.x; x < source.x + source.w; ++x)
            if (atlasImage_.pixels[(static_cast<std::size_t>(y) * atlasImage_.width + x) * 4 + 3] != 255) return false;
    return true;
}

SDL_Rect SdlSpriteCache::SourceOf(Rect uv) const {
    // NaN clamps to 0 through the max.
    const auto whole = [](float t, int size) {
        return static_cast<int>(std::lround(std::min(std::max(t, 0.0f), 1.0f) * static_cast<float>(size)));
    };
    const auto atlasX = [&](float u) { return whole(u, atlasImage_.width); };
    const auto atlasY = [&](float v) { return whole(v, atlasImage_.height); };
    // Edges are rounded and the size is their difference, so regions that share an edge in uv
    // share it in pixels: 0.25 to 0.504 of a 100 pixel wide atlas gives 25 to 50, a width of 25.
    const int left = atlasX(uv.xMin()), top = atlasY(uv.yMin());
    return {left, top, atlasX(uv.xMax()) - left, atlasY(uv.yMax()) - top};
}

const SdlSpriteCache::Picture* SdlSpriteCache::Get(Rect uv, int width, int height, SDL_Color tint) {
    const Key key{SourceOf(uv), width, height, {tint.r, tint.g, tint.b, 255}};
    if (key.source.w <= 0 || key.source.h <= 0 || width <= 0 || height <= 0) return nullptr;
    auto found = std::find_if(entries_.begin(), entries_.end(), [&key](const Entry& e) { return e.key == key; });
    if (found == entries_.end()) {
        // Made before an entry is evicted, so a failure leaves the kept pictures alone. The
        // failure is not remembered: the next Get tries again.
        SDL_Texture* texture = Make(key);
        if (!texture) return nullptr;
        const Entry made{key, {texture, Opaque(key.source)}, 0};
        if (entries_.size() < capacity_) found = entries_.insert(entries_.end(), made);
        else {
            found = std::min_element(entries_.begin(), entries_.end(),
                                     [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
            SDL_DestroyTexture(found->picture.texture);
            *found = made;
        }
    }
    found->lastUse = ++uses_;
    return &found->picture;
}

SDL_Texture* SdlSpriteCache::Make(const Key& key) {
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!texture) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool drawn = SDL_SetRenderTarget(renderer_, texture) == 0;
    if (drawn) {
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
        SDL_RenderClear(renderer_);
        // Copied straight, alpha and all: the picture is blended when it is drawn.
        SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(atlas_, key.tint.r, key.tint.g, key.tint.b);
        drawn = SDL_RenderCopy(renderer_, atlas_, &key.source, nullptr) == 0;
        SDL_SetTextureColorMod(atlas_, 255, 255, 255);
        SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
    }
    // The caller may have been drawing into its own target, so that is put back whether or not the
    // copy worked.
    SDL_SetRenderTarget(renderer_, previous);
    if (!drawn) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++made_;
    return texture;
}

}  // namespace engine
