#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/backends/sdl/SdlError.h"
#include "engine/storage/Log.h"

namespace engine {

namespace {

// The render driver SDL_CreateRenderer tries first for an accelerated renderer: the one the
// hint names, else the first accelerated one built in.
bool OpenGlRendererComesFirst() {
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint)
        return SDL_strcasecmp(hint, "opengl") == 0;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0)
            return std::strcmp(info.name, "opengl") == 0;
    }
    return false;
}

struct MadeWindow {
    SDL_Window* window = nullptr;
    bool openGlRefused = false;  // the video driver has no OpenGL (dummy, offscreen)
};

MadeWindow CreateWindow(const std::string& title, WindowRect rect) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto create = [&](Uint32 extra) {
        return SDL_CreateWindow(title.c_str(), rect.x, rect.y, rect.width, rect.height, flags | extra);
    };
    if (!OpenGlRendererComesFirst()) return {create(0)};
    // Without OpenGL in the video driver SDL refuses the OpenGL window before making anything.
    if (SDL_Window* window = create(SDL_WINDOW_OPENGL)) return {window};
    return {create(0), true};
}

// What GL_RENDERER names for the renderer's OpenGL context (current once SDL has made the
// renderer); "" for a renderer that is no OpenGL one.
std::string OpenGlRasteriser(SDL_Renderer* renderer) {
    constexpr unsigned kGlRenderer = 0x1F01;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's rasterisers that run on the CPU, in many threads: our own software path draws a frame
// of the game for a fraction of their cost.
bool RasterisesOnTheCpu(std::string_view rasteriser) {
    constexpr std::array<std::string_view, 3> kSoftware{"llvmpipe", "softpipe", "swrast"};
    for (const std::string_view name : kSoftware)
        if (rasteriser.find(name) != std::string_view::npos) return true;
    return false;
}

bool RenderDriverChosen() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint && *hint;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, WindowRect rect) {
    const MadeWindow made = CreateWindow(title, rect);
    window_ = made.window;
    if (!window_) ThrowSdlError("cannot open the window");
    // SDL's accelerated renderers here are OpenGL ones: without OpenGL each would remake the
    // window in trying, and fail.
    if (!made.openGlRefused) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ && !RenderDriverChosen()) {
        if (const std::string rasteriser = OpenGlRasteriser(renderer_); RasterisesOnTheCpu(rasteriser)) {
            Log::Info("OpenGL draws on the CPU here (" + rasteriser +
                      "): SDL's software renderer draws the window instead (SDL_RENDER_DRIVER chooses otherwise)");
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        ThrowSdlError("cannot make a renderer");
    }
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

}  // namespace engine
