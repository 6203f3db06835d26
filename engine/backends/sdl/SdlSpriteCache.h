#pragma once
// Large sprites pre-stretched to the whole-pixel size they are drawn at and pre-tinted (a
// full-screen background, say), so each frame copies them one to one instead of sampling,
// filtering and tinting every pixel again; an opaque picture is copied without blending, which
// a software renderer does row by row. Opacity is left to the draw, so fades reuse the picture.
// A handful are kept, the least recently used replaced first. Needs a renderer that can draw
// into textures.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/RgbaImage.h"

namespace engine {

class SdlSpriteCache {
public:
    static constexpr std::size_t kDefaultCapacity = 8;

    struct Picture {
        SDL_Texture* texture;
        bool opaque;  // every pixel fully opaque
    };

    // `atlas` is `atlasImage` uploaded, with blending on; both must outlive the cache.
    SdlSpriteCache(SDL_Renderer* renderer, SDL_Texture* atlas, const RgbaImage& atlasImage,
                   std::size_t capacity = kDefaultCapacity);
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // The atlas region `uv` (normalised) stretched to `width` x `height` pixels and multiplied by
    // `tint` (its alpha is ignored), made now if it is not kept; nullptr where the renderer cannot
    // make it (the caller then draws the sprite itself).
    const Picture* Get(Rect uv, int width, int height, SDL_Color tint);

    std::size_t size() const { return entries_.size(); }
    // Pictures made since the cache was made.
    std::size_t madeCount() const { return made_; }

private:
    struct Key {
        SDL_Rect source;
        int width;
        int height;
        SDL_Color tint;
        bool operator==(const Key& other) const;
    };
    struct Entry {
        Key key;
        Picture picture;
        std::uint64_t lastUse;
    };

    SDL_Rect SourceOf(Rect uv) const;
    bool Opaque(const SDL_Rect& source) const;
    SDL_Texture* Make(const Key& key);

    SDL_Renderer* renderer_;
    SDL_Texture* atlas_;
    const RgbaImage& atlasImage_;
    Uint32 format_;  // of the pictures: the renderer's own 32-bit order where it takes it
    std::size_t capacity_;
    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
    std::size_t made_ = 0;
};

}  // namespace engine
