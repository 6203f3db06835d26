/*
 * Prints a vector with two decimals; text past 95 characters is cut.
 */
#include "engine/math/Vector3.h"

#include <cstdio>

namespace engine {

std::string Vector3::ToString() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", x, y, z);
    return buffer;
}

}  // namespace engine
