#pragma once
// What a session's frames are drawn onto. The session itself knows no display library: a mode
// that draws (the offscreen one, app/display/) hands the session a maker for one of these.
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"

namespace chainup {

class SessionDisplay {
public:
    virtual ~SessionDisplay() = default;

    // Steps the session's frames on the virtual clock, drawing each one.
    virtual engine::HeadlessPlatform& platform() = 0;
    // Writes the last drawn frame as PNG.
    virtual void SaveScreenshot(const std::string& path) const = 0;
};

// Makes the display for a session's scene; an empty maker means nothing is drawn.
using SessionDisplayMaker = std::function<std::unique_ptr<SessionDisplay>(engine::Scene&)>;

}  // namespace chainup
