#pragma once
// What the SDL backend's tests share: no display (the dummy video driver), the build's runtime
// resources (for the font), and the screen put back as they found it.
#include <cstdlib>
#include <string>

#include "engine/base/Screen.h"
#include "engine/storage/Resources.h"

namespace engine::testing_sdl {

class SdlTestEnvironment {
public:
    SdlTestEnvironment() : previousRoot_(Resources::Root()) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Resources::SetRoot(CHAINUP_RESOURCES_DIR);
    }
    ~SdlTestEnvironment() {
        Resources::SetRoot(previousRoot_);
        Screen::SetSize(1080, 1920);
        Screen::SetRefreshRate(60);
    }
    SdlTestEnvironment(const SdlTestEnvironment&) = delete;
    SdlTestEnvironment& operator=(const SdlTestEnvironment&) = delete;

private:
    std::string previousRoot_;
};

}  // namespace engine::testing_sdl
