#pragma once
// SIGTERM, SIGINT and SIGHUP ask the app to quit in order (the quit save, then exit 0) instead of
// ending it on the spot. While a QuitSignals object lives, each of them only raises a flag that
// the frame loops read between frames, and wakes WaitReadable and Sleep. Objects may nest: the
// outermost one installs the handlers (and clears the flag) and restores the previous ones when
// it goes.
namespace engine {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Installs the handlers for the rest of the process, as an outermost object that never goes.
    // The objects made after it nest inside and never clear the flag: a signal that came before
    // them still counts.
    static void KeepUntilExit();

    // A quit signal arrived since the outermost object still alive was made.
    static bool Received();
    // Blocks until `fd` can be read without blocking (data, end of file or an error to report):
    // true; or until a quit signal arrives: false. Throws std::system_error if it cannot wait.
    static bool WaitReadable(int fd);
    // Sleeps for `seconds`, or less when a quit signal arrives.
    static void Sleep(double seconds);
};

}  // namespace engine
