#include "game/core/config/ColorTheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/core/Look.h"
#include "game/core/config/AssetsConfiguration.h"
#include "tests/game/core/config/ConfigurationFixture.h"
#include "tests/support/colour/Ciede2000.h"
#include "tests/support/colour/Cielab.h"
#include "tests/support/colour/ContrastRatio.h"
#include "tests/support/colour/Dichromacy.h"

using namespace testing_support;

namespace {

// Numbers this close often sit side by side and merge into each other, so their tiles must
// never be confused.
constexpr int kReach = 6;

// CIEDE2000 thresholds. About 1 is the smallest difference seen side by side and 2 to 3 separate
// tints of one hue, so 15 is a different colour at a glance. A dichromat sees colours on a plane
// rather than in a volume, and with every tile dark enough for white digits fourteen colours
// cannot stay that far apart there; 8 is still several times a tint step, plain on two adjacent
// tiles the size of a thumb.
constexpr double kNormalDifference = 15;
constexpr double kDichromatDifference = 8;

// WCAG's levels for ordinary text, and the enhanced one the high contrast look keeps. The tile
// numbers are drawn in white (TileTemplate) in every look.
constexpr double kDigitContrast = 4.5;
constexpr double kHighContrastDigitContrast = 7;
constexpr engine::Color kDigitColour{1, 1, 1};

double DigitContrastOf(game::Look look) {
    return look == game::Look::HighContrast ? kHighContrastDigitContrast : kDigitContrast;
}

struct Vision {
    std::string name;
    std::function<engine::Color(engine::Color)> see;
    double minDifference;
};

std::vector<Vision> Visions() {
    std::vector<Vision> visions{{"normal vision", [](engine::Color c) { return c; }, kNormalDifference}};
    for (Dichromacy kind : {Dichromacy::Protanopia, Dichromacy::Deuteranopia, Dichromacy::Tritanopia}) {
        visions.push_back({NameOf(kind), [kind](engine::Color c) { return Simulate(kind, c); }, kDichromatDifference});
    }
    return visions;
}

class ColorThemeTest : public ConfigurationFixture {
protected:
    static const game::ColorTheme& Theme() { return *game::AssetsConfiguration::instance()->ColorTheme; }
    static const std::vector<engine::Color>& Palette(game::Look look) { return Theme().TileColorsOf(look); }
    static std::string NameOf(game::Look look, int number) {
        const auto& materials = Theme().TileMaterials;
        return std::string(game::NameOf(look)) + " " + materials[(number - 1) % materials.size()]->name;
    }
};

TEST_F(ColorThemeTest, NumbersWithinSixOfEachOtherLookApartToEveryEyeInEveryLook) {
    for (game::Look look : game::kLooks) {
        const auto& palette = Palette(look);
        const int size = static_cast<int>(palette.size());
        ASSERT_GT(size, kReach) << "numbers " << size << " apart share a colour";
        const auto color = [&](int number) { return palette[(number - 1) % size]; };
        for (const Vision& vision : Visions()) {
            for (int number = 1; number <= size; ++number) {
                for (int other = number + 1; other <= number + kReach; ++other) {
                    const double difference =
                        Ciede2000(ToLab(vision.see(color(number))), ToLab(vision.see(color(other))));
                    EXPECT_GE(difference, vision.minDifference)
                        << vision.name << ": " << number << " (" << NameOf(look, number) << ") and " << other << " ("
                        << NameOf(look, other) << ")";
                }
            }
        }
    }
}

TEST_F(ColorThemeTest, WhiteDigitsAreReadableOnEveryTileToEveryEyeInEveryLook) {
    for (game::Look look : game::kLooks) {
        const auto& palette = Palette(look);
        for (const Vision& vision : Visions()) {
            for (std::size_t i = 0; i < palette.size(); ++i) {
                EXPECT_GE(ContrastRatio(vision.see(kDigitColour), vision.see(palette[i])), DigitContrastOf(look))
                    << vision.name << ": " << NameOf(look, static_cast<int>(i) + 1);
            }
        }
    }
}

// A look the theme names under a name the game does not read would silently keep dark's tiles.
TEST_F(ColorThemeTest, TheHighContrastLookHasTilesOfItsOwn) {
    EXPECT_NE(Palette(game::Look::HighContrast), Palette(game::Look::Dark));
}

}  // namespace
