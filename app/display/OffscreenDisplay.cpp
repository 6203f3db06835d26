/*
 * Fits SDL's offscreen renderer to the SessionDisplay interface: both overrides forward to one
 * renderer, which the display owns and builds for the given scene.
 */
#include "app/display/OffscreenDisplay.h"

#include "engine/backends/sdl/SdlOffscreen.h"
#include "engine/base/Screen.h"

namespace chainup {

namespace {

class OffscreenDisplay : public SessionDisplay {
public:
    // The size is read from Screen once, when the display is made.
    explicit OffscreenDisplay(engine::Scene& scene)
        : offscreen_(scene, engine::Screen::width(), engine::Screen::height()) {}

    engine::HeadlessPlatform& platform() override { return offscreen_.platform(); }
    void SaveScreenshot(const std::string& path) const override { offscreen_.SaveScreenshot(path); }

private:
    engine::SdlOffscreen offscreen_;
};

}  // namespace

std::unique_ptr<SessionDisplay> MakeOffscreenDisplay(engine::Scene& scene) {
    return std::make_unique<OffscreenDisplay>(scene);
}

}  // namespace chainup
