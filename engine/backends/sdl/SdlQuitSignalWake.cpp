#include "engine/backends/sdl/SdlQuitSignalWake.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/backends/PrivatePipe.h"
#include "engine/backends/QuitSignals.h"

namespace engine {

SdlQuitSignalWake::SdlQuitSignalWake() {
    int ends[2];
    if (!OpenPrivatePipe(ends, 0)) throw std::system_error(errno, std::generic_category(), "pipe2");
    stopRead_ = ends[0];
    stopWrite_ = ends[1];
    thread_ = std::thread([stop = stopRead_] {
        try {
            if (QuitSignals::WaitReadable(stop)) return;  // the destructor's byte came first
        } catch (const std::system_error&) {
            return;  // no wait to be had: the polling event waits still see the signal
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
}

SdlQuitSignalWake::~SdlQuitSignalWake() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopWrite_, &byte, 1);
    thread_.join();
    ::close(stopWrite_);
    ::close(stopRead_);
}

}  // namespace engine
