/*
 * Looks at the default atlas through its lookups and its pixels, then at a fresh atlas through
 * Add. The first two tests only read the shared default atlas; the third builds its own, because
 * Add changes the atlas it is called on.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Share of a region's pixels that are mostly opaque.
float OpaqueShare(const SpriteAtlas& atlas, const Rect& region) {
    int opaque = 0;
    for (int y = int(region.y); y < int(region.yMax()); ++y)
        for (int x = int(region.x); x < int(region.xMax()); ++x)
            if (atlas.image().At(x, y).a > 0.5f) ++opaque;
    // An empty region would give zero divided by zero, and that NaN fails both bounds in the test
    // below.
    return static_cast<float>(opaque) / (region.width * region.height);
}

TEST(SpriteAtlasTest, HoldsTheGamesSpritesEachWithPaint) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    for (const char* name : {"Star_0", "Hand", "TutorialBackground", "Background", "Circle"}) {
        const Rect* region = atlas.Find(name);
        ASSERT_NE(region, nullptr) << name;
        EXPECT_GT(OpaqueShare(atlas, *region), 0.15f) << name;
        EXPECT_LT(OpaqueShare(atlas, *region), 1.01f) << name;
    }
    EXPECT_EQ(atlas.Find("NoSuchSprite"), nullptr);
    EXPECT_EQ(atlas.FindUV("NoSuchSprite"), nullptr);
}

TEST(SpriteAtlasTest, RegionsDoNotOverlapAndTheWhiteTexelIsWhite) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    const auto names = atlas.names();
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const Rect a = *atlas.Find(names[i]), b = *atlas.Find(names[j]);
            // Edges that touch count as apart: a region ending at x = 8 and another starting at x
            // = 8 share no pixel, since the scan above stops before xMax.
            const bool apart =
                a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
            EXPECT_TRUE(apart) << names[i] << " and " << names[j];
        }
    // The white texel's place is a fraction of the atlas side, so multiplying by kSize turns it
    // back into a pixel index.
    const Vector2 white = atlas.whiteUV();
    EXPECT_EQ(atlas.image().At(int(white.x * SpriteAtlas::kSize), int(white.y * SpriteAtlas::kSize)),
              (Color{1, 1, 1, 1}));
}

TEST(SpriteAtlasTest, RefusesATakenNameAndAnImageThatDoesNotFit) {
    SpriteAtlas atlas;
    atlas.Add("Dot", RgbaImage(8, 8, Color{1, 1, 1}));
    EXPECT_THROW(atlas.Add("Dot", RgbaImage(8, 8, Color{1, 1, 1})), std::invalid_argument);
    // Only the width is too large here, by one pixel.
    EXPECT_THROW(atlas.Add("Huge", RgbaImage(SpriteAtlas::kSize + 1, 8, Color{1, 1, 1})), std::length_error);
}

}  // namespace
}  // namespace engine
