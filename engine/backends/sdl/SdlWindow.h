#pragma once
// The desktop window and its renderer, the window made once and already fit for the renderer:
// SDL's OpenGL renderer, given a window made without OpenGL, destroys it and makes it again,
// which costs a launch a window and a hide and show. So when the renderer SDL would choose
// first is the OpenGL one, the window is made with OpenGL from the start; a video driver without
// OpenGL (dummy, offscreen) gets a plain window and SDL's software renderer straight away. SDL's
// accelerated renderer is used when there is one, its software renderer otherwise, and also when
// the OpenGL renderer turns out to rasterise on the CPU (Mesa's llvmpipe, softpipe or swrast, as
// GL_RENDERER says): the software renderer, with the caches of SdlRenderer2D, costs far less
// there. The log says so; SDL_RENDER_DRIVER, when set, is kept whatever it draws on.
#include <string>

#include "engine/backends/WindowFit.h"

// Only pointers to SDL's types are held here, so that including this header needs no SDL.
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlWindow {
public:
    // Throws SdlError when no window or renderer can be made. The place and size are in window
    // points; x and y may be SDL's "centred".
    SdlWindow(const std::string& title, WindowRect rect);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
