// The desktop icons: painted from the palette and the star sprite, and written as PNG files that
// a real decoder reads back pixel for pixel.
#include "tools/icons/IconArt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"
#include "tools/icons/PngFile.h"

namespace {

using chainup_icons::PaintIcon;

// Its green of 0.22 is far below the 0.6 that Golden asks for, so the bare tile never counts as
// star.
const engine::Color kTile{0.9f, 0.22f, 0.21f};

bool Golden(engine::Color c) { return c.a > 0.9f && c.r > 0.8f && c.g > 0.6f && c.b < 0.6f; }

// The share is of the whole square, transparent surroundings included, which makes it comparable
// between sizes.
double GoldenShare(const engine::RgbaImage& icon) {
    int golden = 0;
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) golden += Golden(icon.At(x, y)) ? 1 : 0;
    return static_cast<double>(golden) / (icon.width * icon.height);
}

TEST(IconArtTest, EverySizeIsATileWithTheStarInItsMiddle) {
    // The 512 pixel icon is the reference that the shares of the other sizes are held against.
    const double largest = GoldenShare(PaintIcon(512, kTile));
    EXPECT_GT(largest, 0.1) << "the star covers a good part of the tile";
    for (const int size : chainup_icons::kIconSizes) {
        SCOPED_TRACE(size);
        const engine::RgbaImage icon = PaintIcon(size, kTile);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        // At 16 pixels the body starts at 0.8 with a corner radius of 2.88, so the centre of pixel
        // (0, 0) lies about 1.6 pixels outside the shape.
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(icon.At(x, y).a, 0) << "the rounded corner at " << x << "," << y;
        EXPECT_TRUE(Golden(icon.At(size / 2, size / 2))) << "the star's middle";
        // At 16 pixels, size / 10 is column 1, right beside the tile's edge at 0.8; at 32 it is
        // column 3, with the edge at 1.6.
        if (size >= 32) {
            // Beside the star, inside the tile's edge: the palette colour, opaque.
            const engine::Color body = icon.At(size / 10, size / 2);
            EXPECT_EQ(body.R8(), kTile.R8());
            EXPECT_EQ(body.G8(), kTile.G8());
            EXPECT_EQ(body.B8(), kTile.B8());
            EXPECT_EQ(body.A8(), 255);
            // The margin is relative: a largest share of 0.25 would allow 0.20 to 0.30.
            EXPECT_NEAR(GoldenShare(icon), largest, 0.2 * largest) << "the star keeps its share at every size";
        }
    }
}

// A launcher may cut the maskable icon to a circle of 80% of its width: nothing of the star may
// lie outside it, and no edge may show through.
TEST(IconArtTest, TheMaskableIconIsOpaqueToItsEdgesWithTheStarInsideTheSafeCircle) {
    const int size = chainup_icons::kWebMaskableIconSize;
    const engine::RgbaImage icon = chainup_icons::PaintMaskableIcon(size, kTile);
    ASSERT_EQ(icon.width, size);
    // For 512 pixels the centre is 256 and the radius 204.8, which is 80% of the width taken as a
    // diameter.
    const float centre = static_cast<float>(size) / 2, safeRadius = 0.4f * static_cast<float>(size);
    int outside = 0, transparent = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const engine::Color c = icon.At(x, y);
            transparent += c.A8() < 255 ? 1 : 0;
            // Measured from pixel centres, so columns 0 and 511 are equally far out, at -255.5 and
            // 255.5.
            const float dx = static_cast<float>(x) + 0.5f - centre, dy = static_cast<float>(y) + 0.5f - centre;
            const bool tileColour = c.R8() == kTile.R8() && c.G8() == kTile.G8() && c.B8() == kTile.B8();
            // Past the circle any colour but the tile's counts, so even a faint blend from the
            // star's edge is caught if it changes an 8-bit channel.
            if (std::hypot(dx, dy) > safeRadius && !tileColour) ++outside;
        }
    }
    EXPECT_EQ(transparent, 0);
    EXPECT_EQ(outside, 0) << "star pixels past the safe circle";
    EXPECT_GT(GoldenShare(icon), 0.05) << "the star is still the icon's subject";
}

TEST(IconArtTest, AWrittenIconReadsBackPixelForPixel) {
    const testing_support::TempFolder temp;
    for (const int size : {16, 48, 512}) {
        SCOPED_TRACE(size);
        const engine::RgbaImage icon = PaintIcon(size, kTile);
        const std::string path = temp.File("icon" + std::to_string(size) + ".png");
        chainup_icons::WritePng(icon, path);
        const testing_support::Picture picture(path);
        ASSERT_TRUE(picture.loaded());
        ASSERT_EQ(picture.width(), size);
        ASSERT_EQ(picture.height(), size);
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const engine::Color expected = icon.At(x, y);
                const testing_support::Rgb read = picture.At(x, y);
                // The whole || chain is the condition, so a pixel adds at most 1 however many
                // channels differ.
                differing += read.r != expected.R8() || read.g != expected.G8() || read.b != expected.B8() ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(IconArtTest, APictureWhoseBytesDoNotMatchItsSizeIsRefusedAndAnUnwritablePathNamed) {
    engine::RgbaImage truncated(4, 4, kTile);
    // A 4 x 4 picture needs 64 bytes; with 10 left, EncodePng has to throw before it reads any
    // row.
    truncated.pixels.resize(10);
    EXPECT_THROW(chainup_icons::EncodePng(truncated), chainup_icons::PngError);
    try {
        // The picture itself is valid, so encoding succeeds and the error comes from the file,
        // whose folder does not exist.
        chainup_icons::WritePng(PaintIcon(16, kTile), "/nonexistent-folder/icon.png");
        FAIL() << "no error";
    } catch (const chainup_icons::PngError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent-folder/icon.png"), std::string::npos) << error.what();
    }
}

}  // namespace
