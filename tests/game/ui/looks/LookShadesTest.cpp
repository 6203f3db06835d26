// The screens' colours in every look: readable text on every surface it is drawn on.
#include "game/ui/looks/LookShades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/SpriteArt.h"
#include "tests/support/colour/ContrastRatio.h"

using namespace game::looks;
using testing_support::ContrastRatio;

namespace {

// WCAG's levels: ordinary text, and a shape that must be seen (the focus ring over the background).
constexpr double kTextContrast = 4.5;
constexpr double kShapeContrast = 3.0;

engine::Color Opaque(engine::Color c) { return c.WithAlpha(1); }

// The background as shown: the gradient sprite's lightest and darkest rows times the look's tint.
std::pair<engine::Color, engine::Color> BackgroundEnds(game::Look look) {
    const engine::RgbaImage sprite = engine::SpriteArt::Background();
    float lightest = 0, darkest = 1;
    for (int y = 0; y < sprite.height; ++y) {
        lightest = std::max(lightest, sprite.At(0, y).r);
        darkest = std::min(darkest, sprite.At(0, y).r);
    }
    const engine::Color tint = kBackgroundTint.In(look);
    const auto times = [tint](float k) { return engine::Color{tint.r * k, tint.g * k, tint.b * k}; };
    return {times(lightest), times(darkest)};
}

TEST(LookShadesTest, TextIsReadableOnEverySurfaceInEveryLook) {
    struct Pair {
        const char* name;
        const Shade& ink;
        const Shade* surface;  // none: the background
        double least;
    };
    const Pair pairs[] = {
        {"text on the background", kText, nullptr, kTextContrast},
        {"text on a card", kText, &kCard, kTextContrast},
        {"text on a pill", kText, &kPill, kTextContrast},
        {"muted text on the background", kMutedText, nullptr, kTextContrast},
        {"muted text on a card", kMutedText, &kCard, kTextContrast},
        {"accent on the background", kAccent, nullptr, kTextContrast},
        {"accent on a card", kAccent, &kCard, kTextContrast},
        {"banner text on the banner", kSignalText, &kSignal, kTextContrast},
        {"the focus ring on the background", kSignal, nullptr, kShapeContrast},
    };
    for (game::Look look : game::kLooks) {
        const auto [lightest, darkest] = BackgroundEnds(look);
        for (const Pair& pair : pairs) {
            const engine::Color ink = Opaque(pair.ink.In(look));
            const double contrast = pair.surface ? ContrastRatio(ink, Opaque(pair.surface->In(look)))
                                                 : std::min(ContrastRatio(ink, lightest), ContrastRatio(ink, darkest));
            EXPECT_GE(contrast, pair.least) << game::NameOf(look) << ": " << pair.name;
        }
    }
}

// A designed colour named by two shades would take the first one's look everywhere.
TEST(LookShadesTest, EachShadeNamesItsOwnDesignedColour) {
    for (std::size_t i = 0; i < kShades.size(); ++i)
        for (std::size_t j = i + 1; j < kShades.size(); ++j)
            EXPECT_NE(kShades[i].dark, kShades[j].dark) << "shades " << i << " and " << j;
}

}  // namespace
