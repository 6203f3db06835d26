#pragma once
// A palette entry that renderers share: every object drawn with it points at the one instance,
// so a change to the palette reaches them all and nothing is copied per object.
#include <string>

#include "engine/math/Color.h"

namespace engine {

struct Material {
    std::string name;
    Color color;
};

}  // namespace engine
