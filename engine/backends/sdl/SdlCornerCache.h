#pragma once
// Pre-drawn corners for rounded rectangles: one texture per whole-pixel radius holding a white,
// fully opaque disc of that radius with a one-pixel anti-aliased rim, so a rectangle is drawn as
// its four quarter-disc corners plus flat fills, tinted per draw. One texture per radius (rather
// than per rectangle size) keeps the cache small and lets shapes grow and shrink in animations
// without drawing anything new. The least recently used radius is dropped beyond the capacity.
#include <SDL.h>

#include <cstddef>
#include <list>
#include <unordered_map>

namespace engine {

class SdlCornerCache {
public:
    static constexpr std::size_t kDefaultCapacity = 32;

    explicit SdlCornerCache(SDL_Renderer* renderer, std::size_t capacity = kDefaultCapacity);
    ~SdlCornerCache();
    SdlCornerCache(const SdlCornerCache&) = delete;
    SdlCornerCache& operator=(const SdlCornerCache&) = delete;

    // The disc texture, 2 * radius pixels square, painted now if it is not cached. Throws
    // SdlError when the texture cannot be made. `radius` must be at least 1.
    SDL_Texture* Disc(int radius);

    std::size_t size() const { return discs_.size(); }
    // Discs painted since the cache was made.
    std::size_t paintedCount() const { return painted_; }

private:
    struct Entry {
        SDL_Texture* texture;
        std::list<int>::iterator age;
    };

    SDL_Texture* Paint(int radius);

    SDL_Renderer* renderer_;
    std::size_t capacity_;
    std::unordered_map<int, Entry> discs_;
    std::list<int> ages_;  // most recent first
    std::size_t painted_ = 0;
};

}  // namespace engine
