#pragma once
// Named easing functions: map the elapsed fraction t in [0, 1] to progress.
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InQuart, OutBack };

// The ease a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace engine
