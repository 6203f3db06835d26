#pragma once
// Large sprites pre-stretched to the whole-pixel size they are drawn at (a full-screen
// background, say), so each frame copies them one to one instead of sampling and filtering
// every pixel again. Pictures are untinted; the draw tints them. A handful are kept, the least
// recently used replaced first. Needs a renderer that can draw into textures.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class SdlSpriteCache {
public:
    static constexpr std::size_t kDefaultCapacity = 8;

    // `atlas` is the sprite atlas texture, `atlasWidth` x `atlasHeight` pixels, with blending on.
    SdlSpriteCache(SDL_Renderer* renderer, SDL_Texture* atlas, int atlasWidth, int atlasHeight,
                   std::size_t capacity = kDefaultCapacity);
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // The atlas region `uv` (normalised) stretched to `width` x `height` pixels, made now if it is
    // not kept; nullptr where the renderer cannot make it (the caller draws the sprite itself).
    SDL_Texture* Get(Rect uv, int width, int height);

    std::size_t size() const { return entries_.size(); }
    // Pictures made since the cache was made.
    std::size_t madeCount() const { return made_; }

private:
    struct Key {
        SDL_Rect source;
        int width;
        int height;
        bool operator==(const Key& other) const;
    };
    struct Entry {
        Key key;
        SDL_Texture* texture;
        std::uint64_t lastUse;
    };

    SDL_Rect SourceOf(Rect uv) const;
    SDL_Texture* Make(const Key& key);

    SDL_Renderer* renderer_;
    SDL_Texture* atlas_;
    int atlasWidth_;
    int atlasHeight_;
    std::size_t capacity_;
    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
    std::size_t made_ = 0;
};

}  // namespace engine
