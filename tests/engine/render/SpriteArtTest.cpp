#include "engine/render/SpriteArt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace engine {
namespace {

std::uint64_t Fnv1a(const RgbaImage& image) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : image.pixels) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// Fingerprints of the sprites as the first painter, which visited every pixel of every shape, drew
// them: a faster painter must not move a single byte.
TEST(SpriteArtTest, PaintsTheSameBytesAsThePlainPainter) {
    const struct {
        const char* name;
        std::function<RgbaImage()> paint;
        std::uint64_t fingerprint;
    } sprites[] = {
        {"Star", SpriteArt::Star, 13241821229952040820ull},
        {"Hand", SpriteArt::Hand, 3572904344609406294ull},
        {"TutorialBackground", SpriteArt::TutorialBackground, 16086159085224006597ull},
        {"Background", SpriteArt::Background, 2545694976706282757ull},
        {"Circle", SpriteArt::Circle, 3981699017766301589ull},
    };
    for (const auto& sprite : sprites) EXPECT_EQ(Fnv1a(sprite.paint()), sprite.fingerprint) << sprite.name;
}

TEST(SpriteArtTest, PacksTheSameAtlasBytesAsBefore) {
    EXPECT_EQ(Fnv1a(SpriteArt::BuildAtlas().image()), 7758699274062871895ull);
}

}  // namespace
}  // namespace engine
