#pragma once
// What the rules take from the designers' settings, as plain numbers.
namespace game::rules {

struct Settings {
    int width = 5;
    int height = 7;
    int numberToMerge = 2;             // a group merges when it holds more cells than this
    int maxNumberSpawnSubtractor = 2;  // the refill's top number stays this far below the highest
    bool operator==(const Settings&) const = default;
};

}  // namespace game::rules
