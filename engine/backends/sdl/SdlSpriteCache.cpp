#include "engine/backends/sdl/SdlSpriteCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool SdlSpriteCache::Key::operator==(const Key& other) const {
    return source.x == other.source.x && source.y == other.source.y && source.w == other.source.w &&
           source.h == other.source.h && width == other.width && height == other.height;
}

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, SDL_Texture* atlas, int atlasWidth, int atlasHeight,
                               std::size_t capacity)
    : renderer_(renderer),
      atlas_(atlas),
      atlasWidth_(atlasWidth),
      atlasHeight_(atlasHeight),
      capacity_(std::max<std::size_t>(capacity, 1)) {
    entries_.reserve(capacity_);
}

SdlSpriteCache::~SdlSpriteCache() {
    for (const Entry& entry : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Rect SdlSpriteCache::SourceOf(Rect uv) const {
    const auto atlasX = [this](float u) {
        return static_cast<int>(std::lround(std::clamp(u, 0.0f, 1.0f) * static_cast<float>(atlasWidth_)));
    };
    const auto atlasY = [this](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(atlasHeight_)));
    };
    const int left = atlasX(uv.xMin()), top = atlasY(uv.yMin());
    return {left, top, atlasX(uv.xMax()) - left, atlasY(uv.yMax()) - top};
}

SDL_Texture* SdlSpriteCache::Get(Rect uv, int width, int height) {
    const Key key{SourceOf(uv), width, height};
    if (key.source.w <= 0 || key.source.h <= 0 || width <= 0 || height <= 0) return nullptr;
    auto found = std::find_if(entries_.begin(), entries_.end(), [&key](const Entry& e) { return e.key == key; });
    if (found == entries_.end()) {
        SDL_Texture* texture = Make(key);
        if (!texture) return nullptr;
        if (entries_.size() < capacity_) found = entries_.insert(entries_.end(), {key, texture, 0});
        else {
            found = std::min_element(entries_.begin(), entries_.end(),
                                     [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
            SDL_DestroyTexture(found->texture);
            *found = {key, texture, 0};
        }
    }
    found->lastUse = ++uses_;
    return found->texture;
}

SDL_Texture* SdlSpriteCache::Make(const Key& key) {
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!texture) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool drawn = SDL_SetRenderTarget(renderer_, texture) == 0;
    if (drawn) {
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
        SDL_RenderClear(renderer_);
        // Copied straight, alpha and all: the picture is blended when it is drawn.
        SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_NONE);
        drawn = SDL_RenderCopy(renderer_, atlas_, &key.source, nullptr) == 0;
        SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
    }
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
