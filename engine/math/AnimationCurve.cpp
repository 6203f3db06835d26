/*
 * Evaluates a curve through keyframes by finding the two keys around a time and blending them with
 * a cubic Hermite polynomial. The constructor's check on key times is what lets the search and the
 * division by the span work.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Negated so that equal times and NaN count as not rising.
    const auto notRising = [](const Keyframe& a, const Keyframe& b) { return !(a.time < b.time); };
    if (std::adjacent_find(keys_.begin(), keys_.end(), notRising) != keys_.end()) {
        throw std::invalid_argument("AnimationCurve: key times must rise strictly");
    }
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The two checks above leave t strictly between the first and last key, so next always has a
    // key before it and is never the end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float time, const Keyframe& key) { return time < key.time; });
    return Hermite(*(next - 1), *next, t);
}

float AnimationCurve::Hermite(const Keyframe& from, const Keyframe& to, float t) {
    const float span = to.time - from.time;
    const float s = (t - from.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, and span converts them to the 0 to 1 range of s. From
    // value 0 at time 0 to 10 at time 2 with flat tangents, t = 0.5 gives s = 0.25, h01 = 0.15625
    // and the result 1.5625.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times get no slope: the constructor refuses them.
    const float slope = t1 > t0 ? (v1 - v0) / (t1 - t0) : 0;
    // With both tangents equal to the slope the cubic reduces to the straight line.
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Zero tangents make the curve leave and arrive flat.
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

}  // namespace engine
