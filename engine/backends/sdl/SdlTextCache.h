#pragma once
// Text rasterised with SDL_ttf, kept as textures: one per distinct string and font size, least
// recently used dropped beyond the capacity, so a frame of unchanged text rasterises nothing.
// Text is rendered white and tinted when drawn, so colour and opacity changes (fades) reuse the
// same texture. Font sizes are whole points chosen to give the asked line height; a run whose
// font comes within a pixel of it is drawn unscaled, otherwise scaled by the remainder. Widths
// are remembered too, so an unchanged label is not measured again each frame.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class SdlTextCache {
public:
    static constexpr std::size_t kDefaultCapacity = 256;
    static constexpr std::size_t kFontCapacity = 32;
    static constexpr std::size_t kWidthCapacity = 1024;  // all forgotten at once when full

    struct Run {
        SDL_Texture* texture;
        int width;  // texture pixels
        int height;
        float scale;  // asked line height / the font's line height, or exactly 1 when within a pixel
    };

    // Throws SdlError when the font cannot be opened.
    SdlTextCache(SDL_Renderer* renderer, std::string fontPath, std::size_t capacity = kDefaultCapacity);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Width in pixels of the text at the line height, as Get's run will be drawn; measuring
    // rasterises nothing.
    float Measure(std::string_view text, float lineHeight);
    // The run's texture, rasterised now if it is not cached; nullptr for text that draws nothing.
    const Run* Get(std::string_view text, float lineHeight);

    // Texts rasterised since the cache was made.
    std::size_t rasterisedCount() const { return rasterised_; }
    // Texts measured by the font (not from the remembered widths) since the cache was made.
    std::size_t measuredCount() const { return measured_; }

private:
    struct Entry {
        Run run;
        std::list<std::string>::iterator age;
    };
    struct Font {
        TTF_Font* font;
        std::list<int>::iterator age;
    };

    int PointSizeFor(float lineHeight) const;
    void MakeKey(std::string_view text, int points);  // into key_
    static float DrawScale(float lineHeight, TTF_Font* font);
    TTF_Font* FontFor(int pointSize);
    TTF_Font* OpenFont(int pointSize) const;
    void Evict();

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::size_t capacity_;
    float pointsPerPixel_ = 1;  // of line height
    std::map<int, Font> fonts_;
    std::list<int> fontAges_;  // most recent first
    std::unordered_map<std::string, Entry> runs_;
    std::list<std::string> runAges_;               // most recent first
    std::unordered_map<std::string, int> widths_;  // font pixels, by key
    std::string key_;                              // scratch, so lookups allocate nothing
    std::string text_;                             // scratch: SDL_ttf wants a terminated string
    std::size_t rasterised_ = 0;
    std::size_t measured_ = 0;
};

}  // namespace engine
