#pragma once
// Renderers whose look changes by itself from one frame to the next (a playing animation, live
// particles, a trail still fading) say so here in their update, so that a window with nothing
// else to do may stop drawing once none has. One frame loop runs at a time, on one thread.
#include <utility>

namespace engine {

class FrameActivity {
public:
    static void Mark() { marked_ = true; }
    // Whether something marked since the last call; clears the mark.
    static bool Take() { return std::exchange(marked_, false); }

private:
    static inline bool marked_ = false;
};

}  // namespace engine
