#pragma once
// A piece of this program run in a forked child, with a pipe from the child to the parent: the
// parent reads what the child writes and learns how it ended. The object owns its end of the pipe
// and the child: every path closes the one and reaps the other, and a child still running when
// its object goes is killed first, so no descriptor leaks and no zombie stays behind.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// How a child process ended.
struct ChildEnding {
    int exitCode = 0;  // when it exited
    int signal = 0;    // the signal that ended it, else 0

    bool Succeeded() const { return signal == 0 && exitCode == 0; }
    // Empty when it succeeded, else "exited with 23" or "was killed by signal 11 (Segmentation fault)".
    std::string Describe() const;
};

// How the child leaves once its body returns. Exit runs what the C++ exit runs (static
// destructors, atexit handlers and a sanitizer's leak check, the flush of stdio); Immediate runs
// none of it, for a child whose copy of the parent's state must not act.
enum class ChildExit { Exit, Immediate };

class ChildProcess {
public:
    // The child's work: it is given the pipe's write end and returns the child's exit code.
    using Body = std::function<int(int output)>;
    // The exit code of a child whose body threw; what it threw is logged as an error.
    static constexpr int kThrewCode = 70;

    // Flushes the standard streams (so that nothing buffered is written twice), then forks a
    // child that runs `body` and ends as `exit` says. Throws std::system_error when no pipe or no
    // process can be made; nothing is left open then.
    explicit ChildProcess(const Body& body, ChildExit exit = ChildExit::Immediate);
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The pipe's read end, for poll; -1 once the child's output has ended.
    int output() const { return output_; }

    // Waits for the child to write, and appends what it wrote to `into`. False once its output
    // has ended (it closed the pipe or exited) or cannot be read; the read end is closed then.
    bool ReadSome(std::string& into);
    // Everything the child writes, until its output ends.
    std::string ReadAll();
    // Closes the read end (a child still writing gets SIGPIPE rather than blocking for ever),
    // then waits for the child to end and reaps it. Throws std::system_error when it cannot wait.
    ChildEnding Wait();

private:
    void CloseOutput();
    // Kills the child if it is still running, and reaps it.
    void Stop() noexcept;

    pid_t pid_ = -1;
    int output_ = -1;
};

// Writes all of `text` to `fd`, through interrupted and partial writes; false when `fd` fails.
bool WriteAll(int fd, std::string_view text);

}  // namespace engine
