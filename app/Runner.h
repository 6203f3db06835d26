#pragma once
// The chainup command line: parses the options and runs the game headless, offscreen or in a window.
namespace chainup {

int RunMain(int argc, char** argv);

}  // namespace chainup
