#pragma once
// A designer's easing curve: keyframes joined by cubic Hermite segments whose slopes are the
// keys' tangents. Before the first key and after the last the curve holds the end value.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Key times must rise strictly; std::invalid_argument otherwise.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for a curve without keys.
    float Evaluate(float t) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }

    // A straight line: both tangents are the line's slope.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends (tangents 0), a smooth S between.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

private:
    static float Hermite(const Keyframe& from, const Keyframe& to, float t);

    std::vector<Keyframe> keys_;
};

}  // namespace engine
