#include "app/display/AlreadyOpenBox.h"

#include <SDL.h>
#include <unistd.h>

#include <thread>

#include "engine/backends/PrivatePipe.h"
#include "engine/backends/QuitSignals.h"

namespace chainup {

namespace {

bool ShowBox(const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Chain Up", message.c_str(), nullptr) == 0;
}

}  // namespace

bool ShowAlreadyOpenBox(const std::string& message) {
    int closed[2];
    if (!engine::OpenPrivatePipe(closed, 0)) return ShowBox(message);  // no descriptor left: a box deaf to signals
    // The box waits for the player on its own thread, so that a quit signal can end this wait
    // too: the thread is then left to the process's exit, which takes the box with it. It tells
    // whether the box showed through the pipe, and shares nothing else.
    std::thread box([message, done = closed[1]] {
        const char shown = ShowBox(message) ? 1 : 0;
        [[maybe_unused]] const ssize_t written = ::write(done, &shown, 1);
        ::close(done);
    });
    if (!engine::QuitSignals::WaitReadable(closed[0])) {
        box.detach();
        return true;  // the box was up, or on its way, when the player asked to quit
    }
    box.join();
    char shown = 0;
    const bool told = ::read(closed[0], &shown, 1) == 1;
    ::close(closed[0]);
    return told && shown != 0;
}

}  // namespace chainup
