#pragma once
// Turns SDL's pointer and key events into the engine's input events: positions in drawable
// pixels with the origin at the bottom left (window points scaled for high-DPI screens; touch
// positions from the window's normalised ones). Fingers go through a TouchFilter, as in the
// browser: the first one is the left button. Mouse events that SDL makes up from touches are
// dropped, so a touch counts once; key repeats are dropped, so a held key goes down once. Each
// event keeps SDL's timestamp (milliseconds since SDL started) as its time.
#include <SDL.h>

#include <optional>

#include "engine/backends/TouchFilter.h"
#include "engine/input/InputEvent.h"

namespace engine {

struct SdlWindowMetrics {
    int windowWidth = 1, windowHeight = 1;  // points, as SDL reports mouse positions
    int pixelWidth = 1, pixelHeight = 1;    // the drawable
};

class SdlEventTranslator {
public:
    std::optional<InputEvent> Translate(const SDL_Event& event, const SdlWindowMetrics& metrics);

private:
    std::optional<InputEvent> Finger(TouchFilter::Phase phase, const SDL_TouchFingerEvent& finger,
                                     const SdlWindowMetrics& metrics);

    TouchFilter touches_;
};

}  // namespace engine
