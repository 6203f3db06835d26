#pragma once
// Whether anything draws the renderers: a render pass counts itself in for as long as it lives.
// Where nothing does (the headless runner), renderers whose work only feeds the picture (trail
// points, particles) skip it. One frame loop runs at a time, on one thread.
namespace engine {

class Presentation {
public:
    static bool drawn() { return passes_ > 0; }
    static void AddPass() { ++passes_; }
    static void RemovePass() { --passes_; }

private:
    static inline int passes_ = 0;
};

}  // namespace engine
