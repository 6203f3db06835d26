#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlLibrary.h"
#include "tests/engine/backends/sdl/SdlTestEnvironment.h"
#include "tests/support/XvfbServer.h"

namespace engine {
namespace {

std::vector<Uint8> WindowEventsQueued() {
    SDL_PumpEvents();
    std::vector<Uint8> events;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1)
        events.push_back(event.window.event);
    return events;
}

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

// A renderer that remade the window would have hidden it first.
bool HiddenOnce(const std::vector<Uint8>& events) {
    return std::find(events.begin(), events.end(), SDL_WINDOWEVENT_HIDDEN) != events.end();
}

TEST(SdlWindowTest, UnderX11TheOpenGlRendererTakesTheWindowAsItWasMade) {
    const auto& display = testing_support::XvfbServer::Shared().display();
    if (!display) GTEST_SKIP() << "Xvfb did not start";
    testing_support::SdlTestEnvironment environment;
    setenv("DISPLAY", display->c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const SdlLibrary library(SDL_INIT_VIDEO);
    const SdlWindow window("Window", 540, 960);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(RendererName(window.renderer()), "opengl");
    EXPECT_NE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_OPENGL, 0u);
    EXPECT_FALSE(HiddenOnce(WindowEventsQueued()));
}

TEST(SdlWindowTest, UnderTheDummyDriverAPlainWindowGetsTheSoftwareRenderer) {
    testing_support::SdlTestEnvironment environment;
    const SdlLibrary library(SDL_INIT_VIDEO);
    const SdlWindow window("Window", 540, 960);
    EXPECT_EQ(RendererName(window.renderer()), "software");
    EXPECT_EQ(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_OPENGL, 0u);
    int width = 0, height = 0;
    SDL_GetWindowSize(window.window(), &width, &height);
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    EXPECT_FALSE(HiddenOnce(WindowEventsQueued()));
}

}  // namespace
}  // namespace engine
