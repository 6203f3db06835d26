#pragma once
// An Xvfb server on the first free display, started at first use and stopped when the process
// ends: for what needs a real X11 window (with Mesa's OpenGL) on a machine without a desktop.
#include <sys/types.h>

#include <optional>
#include <string>

namespace testing_support {

class XvfbServer {
public:
    static const XvfbServer& Shared();

    // ":N", or empty when Xvfb could not start.
    const std::optional<std::string>& display() const { return display_; }

    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

private:
    XvfbServer();
    ~XvfbServer();

    pid_t pid_ = -1;
    std::optional<std::string> display_;
};

}  // namespace testing_support
