/*
 * Turns a string and a line height into a white texture or a width, by way of a whole point size.
 * Get and Measure both use PointSizeFor, MakeKey and FontFor, and DrawScale makes up what the
 * whole points miss. They share the scratch strings key_ and text_, so MakeKey must run before
 * each lookup. Fonts and runs each pair a map with a list of ages, and the two must change
 * together.
 */
#include "engine/backends/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/backends/sdl/SdlError.h"

namespace engine {

namespace {
constexpr int kReferencePoints = 100;  // to learn the font's line height per point
// Whole points come within about half a pixel of any line height, so this is nearly always met.
constexpr float kUnscaledSlackPixels = 1;
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontPath, std::size_t capacity)
    : renderer_(renderer), fontPath_(std::move(fontPath)), capacity_(capacity) {
    TTF_Font* reference = OpenFont(kReferencePoints);
    // A font 125 pixels high at 100 points gives 0.8, so PointSizeFor turns a line height of 30
    // into 24 points.
    pointsPerPixel_ = static_cast<float>(kReferencePoints) / static_cast<float>(TTF_FontHeight(reference));
    TTF_CloseFont(reference);
}

// Must run while the renderer and SDL_ttf are still up, as the textures and fonts depend on them.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : runs_) SDL_DestroyTexture(entry.run.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font.font);
}

TTF_Font* SdlTextCache::OpenFont(int pointSize) const {
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pointSize);
    if (!font) ThrowSdlError("cannot open the font \"" + fontPath_ + "\"");
    return font;
}

int SdlTextCache::PointSizeFor(float lineHeight) const {
    return std::max(1, static_cast<int>(std::lround(lineHeight * pointsPerPixel_)));
}

TTF_Font* SdlTextCache::FontFor(int pointSize) {
    if (auto it = fonts_.find(pointSize); it != fonts_.end()) {
        // splice relinks the node without invalidating iterators, so the age stored in the map
        // stays good.
        fontAges_.splice(fontAges_.begin(), fontAges_, it->second.age);
        return it->second.font;
    }
    if (fonts_.size() >= kFontCapacity) {
        TTF_CloseFont(fonts_.at(fontAges_.back()).font);
        fonts_.erase(fontAges_.back());
        fontAges_.pop_back();
    }
    fontAges_.push_front(pointSize);
    return fonts_.emplace(pointSize, Font{OpenFont(pointSize), fontAges_.begin()}).first->second.font;
}

void SdlTextCache::MakeKey(std::string_view text, int points) {
    key_.assign(text);
    // The separator keeps text and size apart: without it "A1" at 2 points and "A" at 12 would
    // both give "A12".
    key_ += '\x1f';
    char digits[12];
    const int length = std::snprintf(digits, sizeof digits, "%d", points);
    key_.append(digits, static_cast<std::size_t>(std::max(length, 0)));
}

float SdlTextCache::DrawScale(float lineHeight, TTF_Font* font) {
    const auto fontHeight = static_cast<float>(TTF_FontHeight(font));
    return std::abs(fontHeight - lineHeight) <= kUnscaledSlackPixels ? 1.0f : lineHeight / fontHeight;
}

float SdlTextCache::Measure(std::string_view text, float lineHeight) {
    const int points = PointSizeFor(lineHeight);
    TTF_Font* font = FontFor(points);
    MakeKey(text, points);
    auto known = widths_.find(key_);
    if (known == widths_.end()) {
        text_.assign(text);
        int width = 0, height = 0;
        ++measured_;
        if (TTF_SizeUTF8(font, text_.c_str(), &width, &height) != 0) return 0;
        // Cleared before the emplace, so the new width is kept and known points into the refilled
        // map.
        if (widths_.size() >= kWidthCapacity) widths_.clear();
        known = widths_.emplace(key_, width).first;
    }
    return static_cast<float>(known->second) * DrawScale(lineHeight, font);
}

const SdlTextCache::Run* SdlTextCache::Get(std::string_view text, float lineHeight) {
    const int points = PointSizeFor(lineHeight);
    MakeKey(text, points);
    if (auto it = runs_.find(key_); it != runs_.end()) {
        runAges_.splice(runAges_.begin(), runAges_, it->second.age);
        // With 0.8 points per pixel, line heights 30 and 30.4 both come to 24 points and share
        // this run, so the scale is set again on each hit. A pointer returned earlier for the same
        // key sees the new scale too.
        it->second.run.scale = DrawScale(lineHeight, FontFor(points));
        return &it->second.run;
    }
    TTF_Font* font = FontFor(points);
    text_.assign(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;  // nothing to draw, such as an empty string
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int width = surface->w, height = surface->h;
    // Freed before the texture is checked, so the throw below does not leak it; the size had to be
    // read first.
    SDL_FreeSurface(surface);
    if (!texture) ThrowSdlError("cannot make a texture for text");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++rasterised_;
    Evict();
    runAges_.push_front(key_);
    const float scale = DrawScale(lineHeight, font);
    return &runs_.emplace(key_, Entry{{texture, width, height, scale}, runAges_.begin()}).first->second.run;
}

void SdlTextCache::Evict() {
    // Runs before the new run is listed, so that one cannot be dropped. With a capacity of 0 the
    // empty list ends the loop, and the newest run is still kept.
    while (runs_.size() >= capacity_ && !runAges_.empty()) {
        auto it = runs_.find(runAges_.back());
        SDL_DestroyTexture(it->second.run.texture);
        runs_.erase(it);
        runAges_.pop_back();
    }
}

}  // namespace engine
