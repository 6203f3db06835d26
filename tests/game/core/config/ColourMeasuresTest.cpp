// The colour measures the palette is judged by, against published reference values.
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "tests/support/colour/Ciede2000.h"
#include "tests/support/colour/Cielab.h"
#include "tests/support/colour/ContrastRatio.h"
#include "tests/support/colour/Dichromacy.h"

using namespace testing_support;

namespace {

engine::Color Hex(const char* hex) { return engine::Color::FromHex(hex).value(); }

TEST(CielabTest, MatchesTheReferenceValuesOfTheSrgbCorners) {
    struct Case {
        const char* hex;
        Lab expected;
    };
    const Case cases[] = {
        {"#FFFFFF", {100, 0, 0}},
        {"#000000", {0, 0, 0}},
        {"#FF0000", {53.2408, 80.0925, 67.2032}},
        {"#0000FF", {32.2970, 79.1875, -107.8602}},
        {"#00FF00", {87.7347, -86.1827, 83.1793}},
    };
    for (const Case& c : cases) {
        const Lab lab = ToLab(Hex(c.hex));
        EXPECT_NEAR(lab.L, c.expected.L, 0.01) << c.hex;
        EXPECT_NEAR(lab.a, c.expected.a, 0.01) << c.hex;
        EXPECT_NEAR(lab.b, c.expected.b, 0.01) << c.hex;
    }
}

// Pairs from the test data of Sharma, Wu and Dalal (2005), chosen for the branches that are easy
// to get wrong: the a' rescaling, hue differences across 0 degrees and the mean hue's wrap.
TEST(Ciede2000Test, MatchesThePublishedTestData) {
    struct Case {
        Lab first, second;
        double expected;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Ciede2000(c.first, c.second), c.expected, 1e-4) << c.expected;
        EXPECT_NEAR(Ciede2000(c.second, c.first), c.expected, 1e-4) << c.expected << ", swapped";
    }
    EXPECT_EQ(Ciede2000({40, 10, -20}, {40, 10, -20}), 0);
}

TEST(ContrastRatioTest, SpansOneToTwentyOneAndSplitsTheGreysAtTheReadableLimit) {
    const engine::Color white{1, 1, 1};
    EXPECT_NEAR(ContrastRatio(white, Hex("#000000")), 21, 1e-9);
    EXPECT_NEAR(ContrastRatio(Hex("#000000"), white), 21, 1e-9);
    EXPECT_NEAR(ContrastRatio(white, white), 1, 1e-9);
    // The lightest grey that still carries white text, and the next one up.
    EXPECT_NEAR(ContrastRatio(white, Hex("#767676")), 4.54, 0.005);
    EXPECT_NEAR(ContrastRatio(white, Hex("#777777")), 4.48, 0.005);
}

constexpr Dichromacy kDichromacies[] = {Dichromacy::Protanopia, Dichromacy::Deuteranopia, Dichromacy::Tritanopia};

TEST(DichromacyTest, KeepsGreys) {
    for (Dichromacy kind : kDichromacies) {
        for (float grey : {0.0f, 0.2f, 0.5f, 1.0f}) {
            const engine::Color seen = Simulate(kind, {grey, grey, grey});
            EXPECT_NEAR(seen.r, grey, 1e-4) << NameOf(kind) << " " << grey;
            EXPECT_NEAR(seen.g, grey, 1e-4) << NameOf(kind) << " " << grey;
            EXPECT_NEAR(seen.b, grey, 1e-4) << NameOf(kind) << " " << grey;
        }
    }
}

// A primary picks out one column of the model's matrix, in linear light, then encoded: this
// catches a transposed matrix and a matrix applied to gamma-encoded channels.
TEST(DichromacyTest, APrimaryBecomesItsColumnOfTheModel) {
    struct Case {
        Dichromacy kind;
        engine::Color primary, expected;
    };
    const Case cases[] = {
        {Dichromacy::Protanopia, {1, 0, 0}, {0.4266f, 0.3727f, 0}},
        {Dichromacy::Deuteranopia, {1, 0, 0}, {0.6401f, 0.5658f, 0}},
        {Dichromacy::Tritanopia, {0, 1, 0}, {0, 0.9689f, 0.8496f}},
    };
    for (const Case& c : cases) {
        const engine::Color seen = Simulate(c.kind, c.primary);
        EXPECT_NEAR(seen.r, c.expected.r, 1e-3) << NameOf(c.kind);
        EXPECT_NEAR(seen.g, c.expected.g, 1e-3) << NameOf(c.kind);
        EXPECT_NEAR(seen.b, c.expected.b, 1e-3) << NameOf(c.kind);
    }
}

}  // namespace
