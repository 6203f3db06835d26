#pragma once
// The screens' colours in each look. The scene is designed in the dark look's colours; a shade
// names one of them and gives what it becomes in the others, so a look is a recolouring of the
// designed scene and a colour no shade names stays as designed.
#include <array>

#include "engine/math/Color.h"
#include "game/core/Look.h"

namespace game::looks {

struct Shade {
    engine::Color dark, light, highContrast;

    constexpr engine::Color In(Look look) const {
        switch (look) {
            case Look::Dark: return dark;
            case Look::Light: return light;
            case Look::HighContrast: return highContrast;
        }
        return dark;
    }
};

inline constexpr Shade kBackground{{0.09f, 0.11f, 0.17f, 1}, {0.93f, 0.95f, 0.97f, 1}, {0, 0, 0, 1}};
// Multiplies the background's gradient sprite.
inline constexpr Shade kBackgroundTint{{0.11f, 0.16f, 0.30f}, {0.95f, 0.97f, 1.0f}, {0, 0, 0}};
// Shows as a thin rim round each tile and in an empty cell.
inline constexpr Shade kCell{{0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f}, {0.79f, 0.83f, 0.89f}, {1, 1, 1}};
inline constexpr Shade kText{{0.96f, 0.97f, 1.0f}, {0.09f, 0.125f, 0.20f}, {1, 1, 1}};
inline constexpr Shade kMutedText{{0.62f, 0.70f, 0.86f}, {0.24f, 0.29f, 0.38f}, {0.86f, 0.86f, 0.86f}};
// Records, combos, titles.
inline constexpr Shade kAccent{{1.0f, 0.72f, 0.26f}, {0.55f, 0.22f, 0.02f}, {1.0f, 0.90f, 0}};
inline constexpr Shade kButton{{0.96f, 0.52f, 0.22f}, {0.96f, 0.52f, 0.22f}, {0, 0.20f, 0.75f}};
inline constexpr Shade kPill{{0.10f, 0.14f, 0.26f, 0.92f}, {0.85f, 0.89f, 0.96f, 0.92f}, {0.15f, 0.15f, 0.15f, 1}};
inline constexpr Shade kCard{{0.12f, 0.16f, 0.28f}, {0.98f, 0.985f, 1.0f}, {0.08f, 0.08f, 0.08f}};
inline constexpr Shade kDim{{0.02f, 0.04f, 0.09f, 0.74f}, {0.35f, 0.40f, 0.50f, 0.55f}, {0, 0, 0, 0.85f}};
// The banner and the focus ring: apart from every tile colour.
inline constexpr Shade kSignal{{1.0f, 0.78f, 0.30f}, {0.12f, 0.31f, 0.82f}, {1.0f, 0.90f, 0}};
inline constexpr Shade kSignalText{{0.09f, 0.11f, 0.20f}, {1, 1, 1}, {0, 0, 0}};
inline constexpr Shade kStar{{1.0f, 0.82f, 0.25f}, {0.93f, 0.62f, 0.05f}, {1.0f, 0.90f, 0}};

inline constexpr std::array kShades{kBackground, kBackgroundTint, kCell, kText,   kMutedText,  kAccent, kButton,
                                    kPill,       kCard,           kDim,  kSignal, kSignalText, kStar};

// The look's colour for a designed one: the shade that names it, or the colour itself.
constexpr engine::Color Recoloured(engine::Color designed, Look look) {
    for (const Shade& shade : kShades)
        if (shade.dark == designed) return shade.In(look);
    return designed;
}

}  // namespace game::looks
