#pragma once
// What the SDL backend's tests share: no display (the dummy video driver), no sound card (the
// dummy audio driver, which takes every sound and plays none), a fresh platform with
// the build's runtime resources (for the font), and the screen and resources root put back as
// they found them.
#include <cstdlib>

#include "engine/base/Screen.h"
#include "tests/support/ResetPlatform.h"
#include "tests/support/ScopedResourcesRoot.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

class SdlTestEnvironment {
public:
    SdlTestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ResetPlatform(dataFolder.Path());
    }
    ~SdlTestEnvironment() {
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetRefreshRate(60);
    }
    SdlTestEnvironment(const SdlTestEnvironment&) = delete;
    SdlTestEnvironment& operator=(const SdlTestEnvironment&) = delete;

private:
    TempFolder dataFolder;
    ScopedResourcesRoot root{CHAINUP_RESOURCES_DIR};
};

}  // namespace testing_support
