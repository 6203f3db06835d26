/*
 * Keeps one painted disc per radius and drops the least recently used when full. discs_ maps a
 * radius to its texture and its place in ages_, so a hit moves to the front without a search; both
 * must hold the same radii. The cache owns the textures, and a later Disc call for another radius
 * may destroy one handed out earlier.
 */
#include "engine/backends/sdl/SdlCornerCache.h"

#include <algorithm>

#include "engine/backends/sdl/SdlError.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/SdfPainter.h"

namespace engine {

// A capacity of 0 becomes 1: Disc evicts before it inserts and would otherwise take the back of an
// empty list.
SdlCornerCache::SdlCornerCache(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(std::max<std::size_t>(capacity, 1)) {}

SdlCornerCache::~SdlCornerCache() {
    for (auto& [radius, entry] : discs_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SdlCornerCache::Disc(int radius) {
    if (auto it = discs_.find(radius); it != discs_.end()) {
        // Splicing moves the node itself, so the stored iterator stays valid.
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.texture;
    }
    // Painted before anything is evicted, so a throw leaves the cache as it was.
    SDL_Texture* texture = Paint(radius);
    if (discs_.size() >= capacity_) {
        SDL_DestroyTexture(discs_.at(ages_.back()).texture);
        discs_.erase(ages_.back());
        ages_.pop_back();
    }
    ages_.push_front(radius);
    discs_.emplace(radius, Entry{texture, ages_.begin()});
    return texture;
}

SDL_Texture* SdlCornerCache::Paint(int radius) {
    // Radius 8 gives a 16 x 16 image, uploaded below at 64 bytes a row.
    const int side = 2 * radius;
    const float r = static_cast<float>(radius);
    RgbaImage image(side, side, Color{1, 1, 1, 0});
    SdfPainter(image).Fill(
        [r](Vector2 p) {
            return SdfPainter::BoxDistance(p, {r, r}, {r, r}, r);
        },
        Color{1, 1, 1, 1}, 1.0f);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture) ThrowSdlError("cannot make a corner texture");
    if (SDL_UpdateTexture(texture, nullptr, image.pixels.data(), side * 4) != 0) {
        SDL_DestroyTexture(texture);
        ThrowSdlError("cannot upload a corner texture");
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Drawn one to one in quarters: nearest keeps a quarter from sampling its neighbour on a GPU.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    ++painted_;
    return texture;
}

}  // namespace engine
