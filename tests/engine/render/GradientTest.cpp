/*
 * Compares two ways to the same gradient: changing the first colour key in place, and building a
 * new gradient from a key list whose first entry was replaced beforehand. Both must end with the
 * same times and colours in the same order.
 */
#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<float> Times(const Gradient& gradient) {
    std::vector<float> times;
    for (const auto& key : gradient.colorKeys()) times.push_back(key.time);
    return times;
}

TEST(GradientTest, SetFirstColorKeyOrdersAsSetKeysWould) {
    const Color red{1, 0, 0}, blue{0, 0, 1};
    struct Case {
        std::vector<GradientColorKey> keys;
        float time;
    };
    // The new key lands past the last one, level with it, before it or in an empty list. With keys
    // at 0 and 1 and the new time 1, the times tie, and only the colours show which key comes
    // first.
    for (const Case& c : {Case{{}, 1.0f}, Case{{{blue, 0}, {blue, 0.5f}}, 1.0f}, Case{{{blue, 0}, {blue, 1}}, 1.0f},
                          Case{{{blue, 0.2f}, {blue, 0.6f}}, 0.0f}, Case{{{blue, 0.2f}, {blue, 0.6f}}, 0.4f}}) {
        Gradient updated({c.keys}, {});
        updated.SetFirstColorKey({red, c.time});
        std::vector<GradientColorKey> replaced = c.keys;
        if (replaced.empty()) replaced.push_back({red, c.time});
        else replaced.front() = {red, c.time};
        const Gradient rebuilt(replaced, {});
        EXPECT_EQ(Times(updated), Times(rebuilt)) << "key at " << c.time;
        for (std::size_t i = 0; i < rebuilt.colorKeys().size(); ++i)
            EXPECT_EQ(updated.colorKeys()[i].color, rebuilt.colorKeys()[i].color) << "key " << i << " at " << c.time;
    }
}

}  // namespace
}  // namespace engine
