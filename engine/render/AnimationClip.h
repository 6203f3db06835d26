#pragma once
// A clip: a function of time that poses an object, over a duration, once or looping.
#include <functional>

namespace engine {

class GameObject;

struct AnimationClip {
    float duration = 0;
    bool loop = false;
    std::function<void(GameObject& object, float time)> apply;
};

}  // namespace engine
