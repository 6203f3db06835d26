/*
 * Evaluates colour keys and alpha keys separately, so the two lists need not share times or
 * lengths. The search runs from the front and needs time order, which SetKeys establishes by
 * sorting and SetFirstColorKey keeps by moving one key. An empty list yields white or full alpha.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    // Two keys at the same time make a hard step: at that time the first applies, just past it the
    // second.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time <= keys[i].time) {
            // The previous key lies before time here: between keys at 0.2 and 0.6, time 0.3 gives
            // t = 0.1 / 0.4 = 0.25.
            const float span = keys[i].time - keys[i - 1].time;
            const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
            return mix(get(keys[i - 1]), get(keys[i]), t);
        }
    return get(keys.back());
}
}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Stability matters for keys of equal time, whose given order decides the direction of the
    // step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

void Gradient::SetFirstColorKey(GradientColorKey key) {
    if (colorKeys_.empty()) {
        colorKeys_.push_back(key);
        return;
    }
    colorKeys_.front() = key;
    // The others are in order; a stable sort puts the key before those of its own time.
    const auto place = std::partition_point(colorKeys_.begin() + 1, colorKeys_.end(),
                                            [&](const GradientColorKey& other) { return other.time < key.time; });
    // Shifts the earlier keys left by one and drops the new key in behind them: 0.5, 0.2, 0.8
    // becomes 0.2, 0.5, 0.8.
    std::rotate(colorKeys_.begin(), colorKeys_.begin() + 1, place);
}

Color Gradient::Evaluate(float time) const {
    Color color = Sample(
        colorKeys_, time, Color{1, 1, 1}, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    color.a = Sample(
        alphaKeys_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return color;
}

}  // namespace engine
