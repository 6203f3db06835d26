#pragma once
// The chainup command line: parses the options and runs the game headless, offscreen or in a window.
// The quit signals' handlers are the caller's to keep for the whole run (engine::QuitSignals).
namespace chainup {

int RunMain(int argc, char** argv);

}  // namespace chainup
