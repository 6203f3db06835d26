#include "app/ScriptSource.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "app/Script.h"
#include "app/SystemReason.h"
#include "engine/backends/QuitSignals.h"

namespace chainup {

namespace {

// Standard input left closed reads as a bad descriptor (see StandardStreams.h).
ScriptError CannotRead(const std::string& source, int error) {
    const bool closed = source == "-" && error == EBADF;
    return ScriptError("cannot read script \"" + source +
                       "\": " + (closed ? std::string("standard input is closed") : SystemReason(error)));
}

// A file the script opened; standard input is left open.
class Descriptor {
public:
    explicit Descriptor(const std::string& source) {
        if (source == "-") return;
        // Not blocking: opening a named pipe would otherwise wait for a writer deaf to signals.
        fd_ = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) throw CannotRead(source, errno);
        owned_ = true;
    }
    ~Descriptor() {
        if (owned_) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return fd_; }

private:
    int fd_ = STDIN_FILENO;
    bool owned_ = false;
};

}  // namespace

std::optional<std::string> ReadScriptText(const std::string& source) {
    const Descriptor input(source);
    std::string text;
    std::array<char, std::size_t{64} * 1024> buffer;
    while (engine::QuitSignals::WaitReadable(input.fd())) {
        const ssize_t count = ::read(input.fd(), buffer.data(), buffer.size());
        if (count == 0) return text;
        if (count > 0) text.append(buffer.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR && errno != EAGAIN) throw CannotRead(source, errno);
    }
    return std::nullopt;
}

}  // namespace chainup
