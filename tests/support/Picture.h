/*
 * Decodes a picture file into one fixed pixel layout, so that tests can read or count its colours
 * without caring how it was stored. A failed load or conversion leaves the surface null, so check
 * loaded() before asking for a size or a pixel.
 */
#pragma once
// A PNG read back for tests that look at what was drawn.
#include <SDL_image.h>

#include <string>

namespace testing_support {

struct Rgb {
    Uint8 r, g, b;
};

class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface != nullptr; }
    int width() const { return surface->w; }
    int height() const { return surface->h; }
    // Row 0 at the top, as stored.
    Rgb At(int x, int y) const {
        // Rows are `pitch` bytes apart, which may be more than width * 4. RGBA32 keeps red, green,
        // blue and alpha in that byte order on any machine.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    template <class Test>
    int Count(Test test) const {
        int count = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) count += test(At(x, y)) ? 1 : 0;
        return count;
    }
    int CountExactly(Rgb colour) const {
        return Count([colour](Rgb p) { return p.r == colour.r && p.g == colour.g && p.b == colour.b; });
    }

private:
    SDL_Surface* surface = nullptr;
};

}  // namespace testing_support
