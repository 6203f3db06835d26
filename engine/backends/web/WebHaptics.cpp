#include "engine/backends/web/WebHaptics.h"

#include <emscripten.h>

namespace engine {

namespace {

// Browsers refuse to vibrate before the page has been touched; that refusal is harmless.
EM_JS(void, VibrateFor, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

}  // namespace

void WebHaptics::Vibrate(int milliseconds) { VibrateFor(milliseconds); }

}  // namespace engine
