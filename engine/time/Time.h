#pragma once
// Read access to the current scene's clock, for game code that asks "what time is it".
namespace engine {

class Time {
public:
    static double time();
    static float deltaTime();
    static long long frameCount();
};

}  // namespace engine
