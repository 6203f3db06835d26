/*
 * Draws a scene into an SDL surface in memory instead of a window. The constructor builds a chain
 * in which each link needs the ones before it: SDL's video subsystem, the surface, the software
 * renderer on it, the 2D renderer and the render pass. Frames are stepped through the headless
 * platform, and SaveScreenshot reads their pixels straight from the surface.
 */
#include "engine/backends/sdl/SdlOffscreen.h"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/backends/sdl/SdlError.h"
#include "engine/base/Screen.h"

namespace engine {

void SdlOffscreen::ChooseDummyDriver() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 0);
}

// The comma expression sets the driver variable before SdlLibrary starts video, which is when SDL
// reads it.
SdlOffscreen::SdlOffscreen(Scene& scene, int width, int height, HeadlessClock clock)
    : library_((ChooseDummyDriver(), std::make_unique<SdlLibrary>(SDL_INIT_VIDEO))) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_)
        ThrowSdlError("cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " surface");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        ThrowSdlError("cannot make the software renderer");
    }
    try {
        renderer2D_ = std::make_unique<SdlRenderer2D>(renderer_, SdlRenderer2D::DefaultFontPath());
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so both raw handles are
        // released here.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        throw;
    }
    Screen::SetSize(width, height);
    platform_ = std::make_unique<HeadlessPlatform>(scene, clock);
    pass_ = std::make_unique<RenderPass>(scene, *renderer2D_);
    pass_->Install();
}

SdlOffscreen::~SdlOffscreen() {
    // Users go before what they use: the pass refers to the 2D renderer, whose textures belong to
    // the SDL renderer, which draws into the surface.
    pass_.reset();
    renderer2D_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SdlOffscreen::SaveScreenshot(const std::string& path) const {
    SDL_RenderFlush(renderer_);  // drawing is batched until flushed
    // A window shows no alpha: neither does its picture, so that it reads on any page.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque) ThrowSdlError("cannot convert the screenshot \"" + path + "\"");
    const bool saved = IMG_SavePNG(opaque, path.c_str()) == 0;
    SDL_FreeSurface(opaque);
    if (!saved) ThrowSdlError("cannot write the screenshot \"" + path + "\"");
}

}  // namespace engine
