/*
 * Packs images left to right on shelves, starting a new shelf below the tallest image when a row
 * is full. Add copies the pixels and records the region both in pixels and in texture coordinates;
 * the Find methods return pointers into that map.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/SpriteArt.h"

namespace engine {

namespace {
constexpr int kPadding = 2;
constexpr int kWhiteSize = 4;
}  // namespace

SpriteAtlas::SpriteAtlas() : image_(kSize, kSize, Color{1, 1, 1, 0}) {
    // Goes in first, so the name is taken before a caller can add sprites, and the lookup below is
    // sure to find it.
    Add(kWhite, RgbaImage(kWhiteSize, kWhiteSize, Color{1, 1, 1, 1}));
    whiteUV_ = FindUV(kWhite)->center();
}

const SpriteAtlas& SpriteAtlas::Default() {
    // Built once, on the first call, and shared from then on.
    static const SpriteAtlas kAtlas = SpriteArt::BuildAtlas();
    return kAtlas;
}

void SpriteAtlas::Add(const std::string& name, const RgbaImage& image) {
    if (Has(name)) throw std::invalid_argument("the atlas already holds a sprite named \"" + name + "\"");
    if (shelfX_ + image.width > kSize) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Checked after the move to a new shelf, since only then is the final position known.
    if (image.width > kSize || shelfY_ + image.height > kSize)
        throw std::length_error("the sprite atlas has no room for \"" + name + "\"");
    image_.Paste(image, shelfX_, shelfY_);
    const Rect pixels{float(shelfX_), float(shelfY_), float(image.width), float(image.height)};
    const float texel = 1.0f / kSize;
    // Half a texel comes off each side, so the size shrinks by a whole one: 128 pixels at x = 6
    // span 6.5 to 133.5.
    const Rect uv{(pixels.x + 0.5f) * texel, (pixels.y + 0.5f) * texel, (pixels.width - 1) * texel,
                  (pixels.height - 1) * texel};
    regions_.emplace(name, Region{pixels, uv});
    shelfX_ += image.width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, image.height);
}

const Rect* SpriteAtlas::Find(std::string_view name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : &it->second.pixels;
}

const Rect* SpriteAtlas::FindUV(std::string_view name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : &it->second.uv;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    for (const auto& [name, region] : regions_) out.push_back(name);
    return out;
}

}  // namespace engine
