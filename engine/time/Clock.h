#pragma once
// The game clock of one scene: seconds since the scene started, the last frame's duration and
// the number of frames begun. The frame loop advances it; everything else only reads it.
namespace engine {

struct Clock {
    double time = 0;
    float deltaTime = 0;
    long long frameCount = 0;

    void Advance(double dt) {
        time += dt;
        deltaTime = static_cast<float>(dt);
        ++frameCount;
    }
};

}  // namespace engine
