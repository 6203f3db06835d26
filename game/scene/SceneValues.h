#pragma once
// The designer's values of the game scene.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/ui/looks/LookShades.h"

namespace game::scene {

// Tiles made up front: a full 5 x 7 board plus a whole board's worth in flight (merging,
// falling in, jumping off). The pool grows past this if a larger board needs it.
inline constexpr int kAmountToPool = 80;

inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kBackgroundColor = looks::kBackground.dark;

}  // namespace game::scene
