/*
 * Draws lists of shapes, sprites and text through SDL's software renderer into a surface in memory
 * and reads the pixels back. A test fills the fixture's list, submits it with Draw and looks at
 * single pixels or counts them; others call the corner, sprite and text caches and follow their
 * counters. The list counts y up from the bottom while the surface stores its top row first, so
 * expected rows are flipped. Interiors are compared exactly, and only the blended rims and faded
 * colours get a tolerance.
 */
#include "engine/backends/sdl/SdlRenderer2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/backends/sdl/SdlLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/engine/backends/sdl/SdlTestEnvironment.h"

namespace engine {
namespace {

constexpr int kSide = 240;
constexpr Color kClear{0, 0, 0, 1};
constexpr Color kPalette{0.11f, 0.53f, 0.9f, 1};  // a tile body's colour
// kPalette times 255, rounded: 28.05 to 28, 135.15 to 135 and 229.5 to 230.
constexpr SDL_Color kPaletteBytes{28, 135, 230, 255};

// Alpha is left out, so only the visible colour counts.
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// SDL's software renderer on a square surface, as the offscreen mode draws.
class SdlRenderer2DTest : public ::testing::Test {
protected:
    // Each object needs the one before it: the renderer draws into the surface, and the drawer
    // works through the renderer.
    SdlRenderer2DTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        drawer = std::make_unique<SdlRenderer2D>(renderer, SdlRenderer2D::DefaultFontPath());
        list.SetClearColor(kClear);
    }
    ~SdlRenderer2DTest() override {
        // The reverse of construction. The drawer goes while its renderer still exists, and the
        // renderer while its surface does.
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void Draw() {
        drawer->Submit(list);
        // SDL may hold drawing commands back in a batch; without the flush the surface could still
        // show the old pixels.
        SDL_RenderFlush(renderer);
    }
    // Origin at the top left, as stored.
    SDL_Color At(int x, int y) const {
        // Rows are `pitch` bytes apart, which may be more than the width times 4. RGBA32 stores
        // red, green, blue and alpha in that byte order on every platform.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    testing_support::SdlTestEnvironment environment;
    SdlLibrary library{SDL_INIT_VIDEO};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer2D> drawer;
    DrawList list;
};

// Whether the pixel at (x, y), top-left origin, lies `margin` pixels inside the rounded rectangle
// spanning [left, right) x [top, bottom) with corners of `radius`.
bool Inside(int x, int y, int left, int top, int right, int bottom, float radius, float margin) {
    // Tests the pixel's centre, not its corner.
    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    // Finds the nearest point of the inner rectangle that joins the corner centres, then measures
    // the distance to it. For the box from (20, 150) to (120, 210) with radius 15, pixel (20, 150)
    // has its centre about 20.5 from (35, 165), so it is outside. A negative margin widens the
    // shape. The radius may be at most half of either side, or the clamp's bounds would cross.
    const float cx = std::clamp(px, static_cast<float>(left) + radius, static_cast<float>(right) - radius);
    const float cy = std::clamp(py, static_cast<float>(top) + radius, static_cast<float>(bottom) - radius);
    const bool inBox = px > static_cast<float>(left) + margin && px < static_cast<float>(right) - margin &&
                       py > static_cast<float>(top) + margin && py < static_cast<float>(bottom) - margin;
    return inBox && std::hypot(px - cx, py - cy) < radius - margin;
}

// Every kind of drawing keeps inside the clip, an empty clip hides everything, and the clip ends
// where the list says (and with the frame).
TEST_F(SdlRenderer2DTest, DrawingStaysInsideTheClipUntilItIsLifted) {
    const Rect clip{0, 0, 120, 240};  // the left half
    const Rect everywhere{0, 0, kSide, kSide};
    // Counts exact matches in columns fromX up to but not including toX, over the full height.
    auto covered = [&](int fromX, int toX) {
        int count = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = fromX; x < toX; ++x) count += Same(At(x, y), kPaletteBytes) ? 1 : 0;
        return count;
    };
    list.ClipTo(clip);
    list.AddRoundedRect(everywhere, 0, kPalette);
    // Sampling the atlas's white spot leaves the vertex colour as it is, so the triangle matches
    // the rectangle exactly.
    const Vector2 white = SpriteAtlas::Default().whiteUV();
    const auto a = list.AddVertex({0, 0}, kPalette, white), b = list.AddVertex({240, 0}, kPalette, white),
               c = list.AddVertex({240, 240}, kPalette, white);
    list.AddTriangle(a, b, c);
    Draw();
    EXPECT_EQ(covered(0, 120), 120 * kSide);
    EXPECT_EQ(covered(120, kSide), 0);

    list.Clear();
    // A clip without area in the middle of the frame: the first rectangle must vanish, and the one
    // added after Unclip must fill its 40 columns.
    list.ClipTo({50, 50, 0, 0});
    list.AddRoundedRect(everywhere, 0, kPalette);
    list.Unclip();
    list.AddRoundedRect({200, 0, 40, 240}, 0, kPalette);
    Draw();
    EXPECT_EQ(covered(0, 200), 0);
    EXPECT_EQ(covered(200, kSide), 40 * kSide);

    list.Clear();
    list.ClipTo(clip);
    Draw();  // a frame that ends clipped
    list.Clear();
    list.AddRoundedRect(everywhere, 0, kPalette);
    Draw();
    EXPECT_EQ(covered(0, kSide), kSide * kSide);
}

TEST_F(SdlRenderer2DTest, ARoundedRectIsThePaletteColourInsideWithRoundCornersAndTheRightArea) {
    // 100 x 60 pixels, its top at row kSide - 30 - 60 = 150.
    list.AddRoundedRect({20, 30, 100, 60}, 15, kPalette);
    Draw();
    int wrongInside = 0, covered = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const SDL_Color c = At(x, y);
            // A pixel further than 1 inside must have the exact colour, and one further than 1
            // outside must be untouched. The band between them is the soft rim, where a blend is
            // allowed.
            if (Inside(x, y, 20, 150, 120, 210, 15, 1) && !Same(c, kPaletteBytes)) ++wrongInside;
            if (!Same(c, {0, 0, 0, 255})) ++covered;
            if (!Inside(x, y, 20, 150, 120, 210, 15, -1)) {
                EXPECT_TRUE(Same(c, {0, 0, 0, 255})) << x << ", " << y;
            }
        }
    EXPECT_EQ(wrongInside, 0);
    // The rectangle less what rounding cuts from its four corners: 6000 - 0.858 * 225 is about
    // 5807, and 2% of that allows some 116 pixels for the rim.
    const double area = 100.0 * 60 - (4 - std::numbers::pi) * 15 * 15;
    EXPECT_NEAR(covered, area, area * 0.02);
    EXPECT_TRUE(Same(At(20, 150), {0, 0, 0, 255}));  // the very corner stays clear
}

TEST_F(SdlRenderer2DTest, AFadedRoundedRectIsEvenInsideWhereItsPiecesMeet) {
    list.AddRoundedRect({20, 30, 100, 60}, 15, kPalette.WithAlpha(0.5f));
    Draw();
    // The centre of the shape: halfway from 20 to 120, and from 150 to 210.
    const SDL_Color middle = At(70, 180);
    EXPECT_NEAR(middle.b, 115, 2);  // half of 230 over black
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (Inside(x, y, 20, 150, 120, 210, 15, 1)) {
                // Overlapping pieces would blend twice, giving about 172 of blue in place of 115,
                // and a gap would show black.
                ASSERT_TRUE(Same(At(x, y), middle)) << x << ", " << y;
            }
}

TEST_F(SdlRenderer2DTest, CirclesAndAnimatedSizesReuseOneCornerPicturePerRadius) {
    // Sizes change by fractions of a pixel over four frames while the radii stay 12 and 25, so
    // only two pictures may be painted.
    for (float grow = 0; grow < 1; grow += 0.25f) {
        list.Clear();
        list.AddRoundedRect({10, 10, 80 + grow, 50 + grow}, 12, kPalette);
        list.AddRoundedRect({100, 100, 50, 50}, 25, kPalette);
        Draw();
    }
    EXPECT_EQ(drawer->cornerCache().paintedCount(), 2u);
    EXPECT_TRUE(Same(At(125, 240 - 125), kPaletteBytes));   // the circle's centre
    // This pixel's centre is about 34 from the circle's, well past the radius of 25.
    EXPECT_TRUE(Same(At(101, 240 - 101), {0, 0, 0, 255}));  // outside its rim
}

TEST_F(SdlRenderer2DTest, TheCornerCacheKeepsTheMostRecentRadiiWithinItsCapacity) {
    SdlCornerCache cache(renderer, 2);
    SDL_Texture* five = cache.Disc(5);
    // The same pointer means a hit: nothing was painted again.
    EXPECT_EQ(cache.Disc(5), five);
    cache.Disc(6);
    cache.Disc(5);  // now more recent than 6
    cache.Disc(7);  // drops 6
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.paintedCount(), 3u);
    // Still cached, because its second use made 6 the oldest when 7 came in. Asking for 6
    // afterwards has to paint it anew.
    cache.Disc(5);
    EXPECT_EQ(cache.paintedCount(), 3u);
    cache.Disc(6);
    EXPECT_EQ(cache.paintedCount(), 4u);
    int w = 0, h = 0;
    SDL_QueryTexture(cache.Disc(6), nullptr, nullptr, &w, &h);
    // A disc's picture is as wide as its diameter, 2 * 6.
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 12);
}

// The background gradient runs from white at its top row down to 80% grey.
TEST_F(SdlRenderer2DTest, ALargeSpriteIsStretchedAndTintedOnceThenCopied) {
    const Rect uv = *SpriteAtlas::Default().FindUV("Background");
    for (int frame = 0; frame < 3; ++frame) {
        list.Clear();
        list.AddSprite({0, 0, kSide, kSide}, uv, kPalette);
        Draw();
    }
    // The same part of the atlas, size and tint in all three frames, so the first picture serves
    // the rest.
    EXPECT_EQ(drawer->spriteCache().madeCount(), 1u);
    const SDL_Color top = At(kSide / 2, 0), bottom = At(kSide / 2, kSide - 1);
    EXPECT_NEAR(top.b, 230, 2);
    // The tint multiplies the gradient: 230 * 0.8 = 184 in the last row, against the full 230 in
    // the first.
    EXPECT_NEAR(bottom.b, 230 * 0.8, 3);
    EXPECT_LT(bottom.r, top.r);
}

TEST_F(SdlRenderer2DTest, TheSpriteCacheReplacesTheLeastRecentlyUsedPicture) {
    const Rect uv = *SpriteAtlas::Default().FindUV("Background");
    const RgbaImage& image = SpriteAtlas::Default().image();
    // A local declared before the cache, so it is destroyed after the cache that was given it, and
    // before the fixture's renderer.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> atlas(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height),
        SDL_DestroyTexture);
    SdlSpriteCache cache(renderer, atlas.get(), image, 2);
    const SDL_Color white{255, 255, 255, 255};
    ASSERT_NE(cache.Get(uv, 100, 100, white), nullptr);
    EXPECT_TRUE(cache.Get(uv, 100, 100, white)->opaque);
    cache.Get(uv, 120, 100, white);
    cache.Get(uv, 100, 100, white);
    cache.Get(uv, 100, 100, kPaletteBytes);  // a tint of its own: drops the 120-wide one
    EXPECT_EQ(cache.madeCount(), 3u);
    EXPECT_EQ(cache.size(), 2u);
    // A hit, which shows that the white 100-wide picture was kept; the 120-wide one then has to be
    // made again.
    cache.Get(uv, 100, 100, white);
    EXPECT_EQ(cache.madeCount(), 3u);
    cache.Get(uv, 120, 100, white);
    EXPECT_EQ(cache.madeCount(), 4u);
    EXPECT_FALSE(cache.Get(*SpriteAtlas::Default().FindUV("Circle"), 64, 64, white)->opaque);
}

TEST_F(SdlRenderer2DTest, MeasuringUnchangedTextAgainAsksTheFontNothing) {
    SdlTextCache& text = drawer->textCache();
    const float first = text.Measure("Score 120", 40);
    // Exact equality is fair here, as the second answer is the stored first one.
    EXPECT_EQ(text.Measure("Score 120", 40), first);
    EXPECT_EQ(text.measuredCount(), 1u);
    EXPECT_GT(first, 0);
    EXPECT_GT(text.Measure("Score 1200", 40), first);
    EXPECT_EQ(text.measuredCount(), 2u);
}

// Whole points come within a pixel of any line height, so runs are drawn as rasterised, and
// measured as drawn.
TEST_F(SdlRenderer2DTest, TextRunsAreDrawnUnscaledAtTheirMeasuredWidth) {
    SdlTextCache& text = drawer->textCache();
    for (float lineHeight : {9.0f, 13.3f, 24.0f, 40.7f, 96.0f, 171.5f}) {
        SCOPED_TRACE(lineHeight);
        const SdlTextCache::Run* run = text.Get("Level 12", lineHeight);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->scale, 1.0f);
        EXPECT_NEAR(static_cast<float>(run->height), lineHeight, 1.5f);
        // Layout relies on this: a measured width has to equal the drawn one exactly, not just
        // nearly.
        EXPECT_EQ(text.Measure("Level 12", lineHeight), static_cast<float>(run->width));
    }
}

}  // namespace
}  // namespace engine
