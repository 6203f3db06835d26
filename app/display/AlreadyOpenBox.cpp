#include "app/display/AlreadyOpenBox.h"

#include <SDL.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/backends/PrivatePipe.h"
#include "engine/backends/QuitSignals.h"

namespace chainup {

namespace {

bool ShowBox(const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Chain Up", message.c_str(), nullptr) == 0;
}

// The box's thread: SDL's, so that SDL frees what it keeps for the thread (its error text) when
// the thread ends. It tells whether the box showed through the pipe, and shares nothing else.
struct BoxThread {
    std::string message;
    int done;
};

int RunBox(void* data) {
    const std::unique_ptr<BoxThread> box(static_cast<BoxThread*>(data));
    const char shown = ShowBox(box->message) ? 1 : 0;
    [[maybe_unused]] const ssize_t written = ::write(box->done, &shown, 1);
    ::close(box->done);
    return 0;
}

}  // namespace

bool ShowAlreadyOpenBox(const std::string& message) {
    int closed[2];
    if (!engine::OpenPrivatePipe(closed, 0)) return ShowBox(message);  // no descriptor left: a box deaf to signals
    // The box waits for the player on its own thread, so that a quit signal can end this wait
    // too: the thread is then left to the process's exit, which takes the box with it.
    auto data = std::make_unique<BoxThread>(BoxThread{message, closed[1]});
    SDL_Thread* box = SDL_CreateThread(RunBox, "already open", data.get());
    if (box == nullptr) {
        ::close(closed[0]);
        ::close(closed[1]);
        return ShowBox(message);
    }
    [[maybe_unused]] BoxThread* const ownedByTheThread = data.release();
    if (!engine::QuitSignals::WaitReadable(closed[0])) {
        SDL_DetachThread(box);
        return true;  // the box was up, or on its way, when the player asked to quit
    }
    SDL_WaitThread(box, nullptr);
    char shown = 0;
    const bool told = ::read(closed[0], &shown, 1) == 1;
    ::close(closed[0]);
    return told && shown != 0;
}

}  // namespace chainup
