#pragma once
// The offscreen mode's display: every frame of the session drawn by SDL's software renderer
// onto a surface of the screen's size.
#include <memory>

#include "app/SessionDisplay.h"

namespace chainup {

std::unique_ptr<SessionDisplay> MakeOffscreenDisplay(engine::Scene& scene);

}  // namespace chainup
