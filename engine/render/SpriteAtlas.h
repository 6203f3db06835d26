#pragma once
// The game's sprites packed into one RGBA picture, uploaded by the backend as one texture, so
// every shape and sprite of a frame can be drawn from the same texture. A small white block
// serves untextured shapes. Default() holds the game's own art, painted at first use.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RgbaImage.h"

namespace engine {

class SpriteAtlas {
public:
    static constexpr int kSize = 512;
    static constexpr const char* kWhite = "White";

    SpriteAtlas();

    static const SpriteAtlas& Default();

    // Packs the image in; throws std::invalid_argument for a name taken or std::length_error
    // when the atlas is full.
    void Add(const std::string& name, const RgbaImage& image);

    const RgbaImage& image() const { return image_; }
    bool Has(std::string_view name) const { return regions_.find(name) != regions_.end(); }
    // The region in pixels (x, y from the top left), or nullptr for an unknown name.
    const Rect* Find(std::string_view name) const;
    // The region in normalised texture coordinates, inset by half a texel so filtering never
    // reads a neighbour; nullptr for an unknown name.
    const Rect* FindUV(std::string_view name) const;
    Vector2 whiteUV() const { return whiteUV_; }
    std::vector<std::string> names() const;

private:
    struct Region {
        Rect pixels;
        Rect uv;
    };

    RgbaImage image_;
    std::map<std::string, Region, std::less<>> regions_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    Vector2 whiteUV_;
};

}  // namespace engine
