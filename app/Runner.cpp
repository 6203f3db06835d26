/*
 * Runs the program from the command line to its exit code. RunMain parses the options, answers
 * help and version at once, and otherwise prepares the data folder and engine, loads the
 * configuration and hands over to a scripted or a windowed run. Settings go into the engine's
 * static state, so they must be in place before a scene is built. Failures travel up as
 * exceptions, and RunMain alone turns them into a message and a code.
 */
#include "app/Runner.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "app/DataFolder.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptSource.h"
#include "app/display/AlreadyOpenBox.h"
#include "app/display/OffscreenDisplay.h"
#include "app/display/RealDisplay.h"
#include "engine/backends/WindowPlacement.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "engine/services/FileAnalytics.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsError.h"
#include "engine/time/LocalClock.h"
#include "game/core/config/Configuration.h"
#include "game/scene/GameScene.h"
#include "game/scene/TemplateNames.h"

namespace chainup {

namespace {

// Unscoped, so the values convert to the int that RunMain returns. HelpText documents these
// numbers for users.
enum ExitCode { Ok = 0, Failure = 1, Usage = 2, Settings = 3, InUse = 4 };

// Returns the data folder's lock, held from before the game reads a file there to the end of the run.
std::unique_ptr<engine::FolderLock> ConfigurePlatform(const Options& options) {
    const std::string dataFolder = options.dataDir ? *options.dataDir : engine::PersistentData::DefaultPath();
    // The order matters: the folder must exist before it can be locked, and the lock must be held
    // before SetPath points the game's files there. Either call may throw, which leaves the engine
    // unconfigured.
    PrepareDataFolder(dataFolder);
    auto lock = ClaimDataFolder(dataFolder);
    engine::PersistentData::SetPath(dataFolder);
    if (options.resources) engine::Resources::SetRoot(*options.resources);
    if (options.seed) engine::Random::Seed(*options.seed);
    engine::LocalClock::FixToday(options.date);
    // A window gets its size through SdlPlatformOptions in RunWindow instead.
    if (options.mode != Options::Mode::Window) engine::Screen::SetSize(options.screenWidth, options.screenHeight);
    // Comes after SetPath, since Path() decides which folder the log goes to.
    engine::Analytics::SetCurrent(
        std::make_shared<engine::FileAnalytics>(engine::PersistentData::Path() + "/analytics.jsonl"));
    return lock;
}

int RunScripted(const Options& options) {
    std::vector<Command> commands;
    if (options.script) {
        const auto text = ReadScriptText(*options.script);
        if (!text) return ExitCode::Ok;  // a quit signal before the game started: there is nothing to save
        std::istringstream input(*text);
        // The whole script is parsed before the session exists, so an error found in parsing ends
        // the run before any game is built. Without a script the list stays empty and the game
        // just starts and quits.
        commands = ParseScript(input);
    }
    GameSession session(options.mode == Options::Mode::Offscreen ? SessionDisplayMaker(MakeOffscreenDisplay)
                                                                 : SessionDisplayMaker());
    // The end of a script is the end of the app: it quits (and saves) unless it already has.
    try {
        // RunScript returns true when the game has already quit, so that it does not quit twice.
        if (!RunScript(commands, session, std::cout)) session.Quit();
    } catch (const ScriptError&) {
        session.Quit();  // a line that fails mid-run still ends in the quit save
        // Passed on so that RunMain still prints the message and returns the Usage code.
        throw;
    }
    return ExitCode::Ok;
}

std::string WindowPlacementPath() {
    return engine::PersistentData::Path() + "/" + std::string(engine::WindowPlacement::kFileName);
}

// A size given on the command line is a one-off: it neither uses nor replaces the remembered place.
int RunWindow(const Options& options) {
    engine::Scene scene;
    engine::SdlPlatformOptions window;
    // With --screen the remembered place is not even loaded; without it, the size is left to the
    // window options and what was remembered.
    if (options.screenGiven) window.size = engine::WindowSize{options.screenWidth, options.screenHeight};
    else window.remembered = engine::WindowPlacement::Load(WindowPlacementPath());
    engine::SdlPlatform platform(scene, window);
    // Tested once the platform is up but before the scene is built; returning here also leaves the
    // stored placement as it was.
    if (!OnARealDisplay()) {
        std::cerr << "chainup: no display to open the window on (is DISPLAY set?); "
                     "--headless and --offscreen run without one\n";
        return ExitCode::Failure;
    }
    game::scene::BuildGameScene(scene, {.recordingHand = options.recordingHand});
    platform.Run();
    // Read after Run returns, so it is the window's last place that is kept. An empty placement
    // leaves the stored one alone.
    if (const auto placement = platform.Placement(); placement && !options.screenGiven)
        engine::WindowPlacement::Save(WindowPlacementPath(), *placement);
    return ExitCode::Ok;
}

}  // namespace

int RunMain(int argc, char** argv) {
    Options options;
    // A try of its own, because a usage error is the one failure that also prints the usage text.
    // Help and version return before the data folder is touched.
    try {
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "chainup: " << error.what() << '\n' << UsageText();
        return ExitCode::Usage;
    }
    if (options.action == Options::Action::Help) {
        std::cout << HelpText();
        return ExitCode::Ok;
    }
    if (options.action == Options::Action::Version) {
        std::cout << VersionText() << '\n';
        return ExitCode::Ok;
    }
    try {
        // The lock needs a name: it lives to the end of this try block, around the whole run,
        // where an unnamed result would be released at once.
        const auto dataFolderLock = ConfigurePlatform(options);
        // Follows ConfigurePlatform because --resources must have set the root before settings are
        // read from it.
        game::Configuration::LoadAll();
        game::scene::CheckTemplateNames();
        switch (options.mode) {
            case Options::Mode::Headless:
            case Options::Mode::Offscreen: return RunScripted(options);
            case Options::Mode::Window: return RunWindow(options);
        }
    } catch (const engine::SettingsError& error) {
        std::cerr << "chainup: " << error.what() << '\n';
        return ExitCode::Settings;
    } catch (const ScriptError& error) {
        std::cerr << "chainup: " << error.what() << '\n';
        return ExitCode::Usage;
    } catch (const DataFolderInUse& error) {
        // The folder is in use, so this run never reached SetPath. The box is added for windowed
        // runs; headless and offscreen ones report on std::cerr alone.
        std::cerr << "chainup: " << error.what() << '\n';
        if (options.mode == Options::Mode::Window) ShowAlreadyOpenBox("Chain Up is already open.");
        return ExitCode::InUse;
    } catch (const DataFolderError& error) {
        std::cerr << "chainup: " << error.what() << '\n';
        return ExitCode::Usage;
    } catch (const std::exception& error) {
        // Must stay the last handler: the first match wins, and this one would also take the data
        // folder errors above and lose their codes.
        std::cerr << "chainup: " << error.what() << '\n';
        return ExitCode::Failure;
    }
    return ExitCode::Ok;
}

}  // namespace chainup
