#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/StandardStreams.h"
#include "app/display/OffscreenDisplay.h"
#include "app/display/WindowReplay.h"
#include "app/simulate/SimulateCommand.h"

int main(int argc, char** argv) {
    chainup::PrepareStandardStreams();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string command = arguments.empty() ? "" : arguments.front();
    const std::vector<std::string> rest(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
    if (command == "simulate") return chainup::simulate::RunSimulate(rest);
    if (command == "replay")
        return chainup::simulate::RunReplay(rest, chainup::MakeOffscreenDisplay, chainup::PlayTapsInWindow);
    return chainup::RunMain(argc, argv);
}
