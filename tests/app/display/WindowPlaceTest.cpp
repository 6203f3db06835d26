// Where the game's window opens under a real window manager: openbox on an Xvfb display, which
// frames the window with a title bar and borders, as a desktop does.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/WindowPlacement.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbServer.h"

extern char** environ;

namespace engine {
void PrintTo(const WindowRect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}
}  // namespace engine

namespace {

using namespace std::chrono_literals;

constexpr int kScreenHeight = 1024;  // the shared Xvfb display's

// A child process with DISPLAY set, ended with SIGTERM (a quit signal for the game) when done.
class Child {
public:
    Child(const std::string& display, std::vector<std::string> words) {
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables{"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"};
        for (char** variable = environ; *variable; ++variable)
            if (std::string_view(*variable).substr(0, 8) != "DISPLAY=") variables.emplace_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        if (::posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    }
    ~Child() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

bool OpenboxInstalled() {
    for (const char* folder : {"/usr/bin", "/usr/local/bin"})
        if (std::filesystem::exists(std::string(folder) + "/openbox")) return true;
    return false;
}

// One launch of the game in its window, closed once the manager has framed and placed it.
std::optional<engine::WindowRect> LaunchAndClose(const std::string& display, const std::string& dataDir) {
    {
        const Child game(display, {CHAINUP_BINARY, "--data-dir", dataDir});
        if (!game.Started()) return std::nullopt;
        std::this_thread::sleep_for(2500ms);
    }
    return engine::WindowPlacement::Load(dataDir + "/window.json");
}

TEST(WindowPlaceTest, UnderAWindowManagerTheWindowFitsWithItsFrameAndReopensExactlyWhereItWasClosed) {
    const auto& display = testing_support::XvfbServer::Shared().display();
    if (!display) GTEST_SKIP() << "Xvfb did not start";
    if (!OpenboxInstalled()) GTEST_SKIP() << "openbox is not installed (scripts/setup installs it)";
    const Child manager(*display, {"openbox", "--sm-disable"});
    ASSERT_TRUE(manager.Started());
    std::this_thread::sleep_for(1s);  // openbox takes the display

    testing_support::TempFolder data;
    const auto first = LaunchAndClose(*display, data.Path());
    ASSERT_TRUE(first.has_value());
    // The frame's top-left is kept; the title bar lies above the game area, inside the screen.
    EXPECT_GE(first->y, 0);
    EXPECT_LE(first->y + first->height, kScreenHeight - 1) << "the game area and the bottom border";
    EXPECT_EQ(first->width * 16, first->height * 9);
    for (int launch = 2; launch <= 3; ++launch) {
        const auto again = LaunchAndClose(*display, data.Path());
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, *first) << "launch " << launch;
    }
}

}  // namespace
