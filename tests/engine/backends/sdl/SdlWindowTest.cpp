/*
 * Opens windows through SdlWindow and checks which renderer each one gets and whether opening it
 * ever hid it. The X11 cases run in a forked child that opens the window, fills an X11Window
 * record and sends it through a pipe, and the parent makes the assertions. The dummy-driver case
 * opens its window in the test process itself. The X11 cases are skipped when no Xvfb display is
 * to be had.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlLibrary.h"
#include "tests/engine/backends/sdl/SdlTestEnvironment.h"
#include "tests/support/XvfbServer.h"

namespace engine {
namespace {

std::vector<Uint8> WindowEventsQueued() {
    // SDL_PeepEvents does not pump by itself, so without this call events still waiting in the
    // video driver would be missed.
    SDL_PumpEvents();
    std::vector<Uint8> events;
    SDL_Event event;
    // Only window events are taken out, so input and other events stay queued. The loop ends on 0
    // (none left) or -1 (an error).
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

// Crosses the pipe as raw bytes, so it must stay free of pointers and std::string, whose addresses
// mean nothing in the parent. The empty defaults are what the parent sees of a window that failed
// to open.
struct X11Window {
    char renderer[32] = {};
    char rasteriser[96] = {};  // GL_RENDERER, for an OpenGL renderer
    bool openGl = false;
    bool hidden = false;
};

std::string Rasteriser() {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // The GL function is looked up through SDL and called only with a current context; without
    // either, the name is empty.
    const unsigned char* name = getString && SDL_GL_GetCurrentContext() ? getString(0x1F01) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// In a child process, which leaves by _exit: X11's SDL (its D-Bus, Mesa) then stays out of this
// process, and what those libraries keep until exit is not reported as ours by the leak checker.
std::optional<X11Window> OpenUnderX11(const std::string& display, const char* renderDriver = nullptr) {
    int result[2];
    if (::pipe(result) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        // These are set in the child alone and before SDL starts, so the parent's environment
        // keeps its own driver and display.
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (renderDriver) setenv("SDL_RENDER_DRIVER", renderDriver, 1);
        X11Window seen;
        // Nothing may escape this block, or the child would go on into its copy of the test
        // runner. The window and library are also torn down at its end, as _exit runs no
        // destructors for them.
        try {
            const SdlLibrary library(SDL_INIT_VIDEO);
            const SdlWindow window("Window", {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960});
            std::snprintf(seen.renderer, sizeof seen.renderer, "%s", RendererName(window.renderer()).c_str());
            std::snprintf(seen.rasteriser, sizeof seen.rasteriser, "%s", Rasteriser().c_str());
            seen.openGl = (SDL_GetWindowFlags(window.window()) & SDL_WINDOW_OPENGL) != 0;
            seen.hidden = HiddenOnce(WindowEventsQueued());
        } catch (...) {
        }
        [[maybe_unused]] const ssize_t written = ::write(result[1], &seen, sizeof seen);
        ::_exit(0);
    }
    ::close(result[1]);
    X11Window seen;
    // With the parent's write end closed, a child that dies early makes read return 0 instead of
    // blocking forever, and the result is then empty.
    const bool read = child > 0 && ::read(result[0], &seen, sizeof seen) == sizeof seen;
    ::close(result[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return read ? std::optional(seen) : std::nullopt;
}

TEST(SdlWindowTest, UnderX11TheOpenGlRendererTakesTheWindowAsItWasMade) {
    const auto& display = testing_support::XvfbServer::Shared().display();
    if (!display) GTEST_SKIP() << "Xvfb did not start";
    const auto seen = OpenUnderX11(*display, "opengl");
    ASSERT_TRUE(seen.has_value());
    ASSERT_STREQ(seen->renderer, "opengl") << "the driver asked for is kept, whatever it draws on";
    EXPECT_TRUE(seen->openGl);
    EXPECT_FALSE(seen->hidden);
}

// Xvfb has no GPU: Mesa rasterises OpenGL on the CPU, where SDL's software renderer costs less.
TEST(SdlWindowTest, UnderX11AnOpenGlThatRasterisesOnTheCpuGivesWayToTheSoftwareRenderer) {
    const auto& display = testing_support::XvfbServer::Shared().display();
    if (!display) GTEST_SKIP() << "Xvfb did not start";
    // Which rasteriser Mesa picks depends on the machine, so a forced OpenGL window names it first
    // and the expectation for the free choice follows from that.
    const auto forced = OpenUnderX11(*display, "opengl");
    ASSERT_TRUE(forced.has_value());
    const std::string rasteriser = forced->rasteriser;
    const bool onTheCpu = rasteriser.find("llvmpipe") != std::string::npos ||
                          rasteriser.find("softpipe") != std::string::npos ||
                          rasteriser.find("swrast") != std::string::npos;
    const auto chosen = OpenUnderX11(*display);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_STREQ(chosen->renderer, onTheCpu ? "software" : "opengl") << "OpenGL on " << rasteriser;
    EXPECT_FALSE(chosen->hidden);
}

TEST(SdlWindowTest, UnderTheDummyDriverAPlainWindowGetsTheSoftwareRenderer) {
    testing_support::SdlTestEnvironment environment;
    // The environment comes first because it sets the dummy drivers, which SDL reads as it
    // initialises.
    const SdlLibrary library(SDL_INIT_VIDEO);
    const SdlWindow window("Window", {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960});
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
