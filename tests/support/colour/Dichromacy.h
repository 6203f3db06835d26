#pragma once
// How a colour looks to a viewer missing one of the three cone types, by the model of Machado,
// Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency", IEEE TVCG 15(6), 2009, at severity 1.0 (full dichromacy).
#include "engine/math/Color.h"

namespace testing_support {

enum class Dichromacy {
    Protanopia,    // no long-wavelength (red) cones
    Deuteranopia,  // no medium-wavelength (green) cones
    Tritanopia,    // no short-wavelength (blue) cones
};

const char* NameOf(Dichromacy kind);
engine::Color Simulate(Dichromacy kind, engine::Color encoded);

}  // namespace testing_support
