#pragma once
// Whether the window SDL opened can be seen: without a display SDL falls back to drivers that
// show nothing, unless asked for one on purpose (SDL_VIDEODRIVER). Ask once SDL's video is up.
namespace chainup {

bool OnARealDisplay();

}  // namespace chainup
