#pragma once
// The display the game is shown on: size in pixels, safe area (origin bottom-left), refresh rate,
// and whether the player has asked the system for reduced motion (the game then keeps its moves
// short and drops the purely decorative ones). The platform backend sets these; game code only
// reads them.
#include "engine/math/Rect.h"

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // The part of the screen clear of notches and rounded corners; the whole screen by default.
    static Rect safeArea() { return safeAreaSet_ ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }
    // In hertz; 0 reports are already mapped to 60 by the backend.
    static int refreshRate() { return refreshRate_; }
    static bool reducedMotion() { return reducedMotion_; }

    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    static void SetSafeArea(Rect area) {
        safeArea_ = area;
        safeAreaSet_ = true;
    }
    static void ClearSafeArea() { safeAreaSet_ = false; }
    static void SetRefreshRate(int hertz) { refreshRate_ = hertz; }
    static void SetReducedMotion(bool reduced) { reducedMotion_ = reduced; }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline Rect safeArea_{};
    static inline bool safeAreaSet_ = false;
    static inline int refreshRate_ = 60;
    static inline bool reducedMotion_ = false;
};

}  // namespace engine
