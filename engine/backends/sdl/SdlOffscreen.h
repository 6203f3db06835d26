#pragma once
// Renders a scene with no display: SDL's dummy video driver (chosen unless SDL_VIDEODRIVER says
// otherwise) and its software renderer drawing into an RGBA surface of the given size, through
// the same render pass as the window. Frames advance on the headless backend's virtual clock,
// so the frames of a run are byte-identical run after run; SaveScreenshot writes the last one.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/sdl/SdlError.h"
#include "engine/backends/sdl/SdlLibrary.h"
#include "engine/backends/sdl/SdlRenderer2D.h"
#include "engine/present/RenderPass.h"

namespace engine {

class SdlOffscreen {
public:
    // Throws SdlError when the surface, renderer or font cannot be made.
    SdlOffscreen(Scene& scene, int width, int height, HeadlessClock clock = HeadlessClock{});
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    // Steps frames; every frame is drawn.
    HeadlessPlatform& platform() { return *platform_; }
    SdlRenderer2D& renderer() { return *renderer2D_; }

    // Writes the last drawn frame as an opaque RGB PNG; throws SdlError when it cannot.
    void SaveScreenshot(const std::string& path) const;

private:
    static void ChooseDummyDriver();

    std::unique_ptr<SdlLibrary> library_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer2D> renderer2D_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<RenderPass> pass_;
};

}  // namespace engine
