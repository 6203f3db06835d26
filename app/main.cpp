#include <string>
#include <string_view>
#include <vector>

#include "app/Runner.h"
#include "app/StandardStreams.h"
#include "app/display/OffscreenDisplay.h"
#include "app/display/WindowReplay.h"
#include "app/simulate/SimulateCommand.h"
#include "engine/backends/QuitSignals.h"

namespace {

// The designers' tools end on a quit signal as any command-line tool does (their workers too).
bool IsDesignersTool(std::string_view command) { return command == "simulate" || command == "replay"; }

}  // namespace

int main(int argc, char** argv) {
    // First of all, and kept to the exit: a quit signal at any moment asks the game to quit in
    // order (the quit save where a game exists, then exit 0), never ends it on the spot.
    if (argc < 2 || !IsDesignersTool(argv[1])) engine::QuitSignals::KeepUntilExit();
    chainup::PrepareStandardStreams();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string command = arguments.empty() ? "" : arguments.front();
    const std::vector<std::string> rest(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
    if (command == "simulate") return chainup::simulate::RunSimulate(rest);
    if (command == "replay")
        return chainup::simulate::RunReplay(rest, chainup::MakeOffscreenDisplay, chainup::PlayTapsInWindow);
    return chainup::RunMain(argc, argv);
}
