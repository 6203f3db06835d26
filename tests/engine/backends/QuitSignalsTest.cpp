/*
 * Raises real signals in the test process and checks that, while a QuitSignals object lives, they
 * set a shared flag instead of ending the process. The outermost object installs the handlers and
 * clears the flag, and its destruction restores both. The waits, the sleeps and the headless frame
 * loops all consult that flag, so each test needs its object alive before any signal is sent.
 */
#include "engine/backends/QuitSignals.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/backends/headless/HeadlessPlatform.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Owns both ends of a pipe. A write end of -1 means it is already closed, which keeps the
// destructor from closing a descriptor number that may since have been reused.
struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) read = ends[0], write = ends[1];
    }
    ~Pipe() {
        ::close(read);
        if (write >= 0) ::close(write);
    }
    void CloseWrite() {
        ::close(write);
        write = -1;
    }
};

void (*HandlerOf(int signal))(int) {
    struct sigaction action {};
    // A null new action makes this a query: the installed handler is read and left as it is.
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

TEST(QuitSignalsTest, EachSignalRaisesTheFlagInsteadOfEndingTheProcess) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // The object is destroyed at the end of each turn, so every signal is tested with freshly
        // installed handlers and a cleared flag.
        const QuitSignals quitSignals;
        EXPECT_FALSE(QuitSignals::Received()) << "a new outermost object starts clear";
        // raise() returns only after the handler has run, so the flag can be checked at once.
        std::raise(signal);
        EXPECT_TRUE(QuitSignals::Received()) << strsignal(signal);
    }
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_EQ(HandlerOf(signal), SIG_DFL) << "the previous handlers return";
    EXPECT_FALSE(QuitSignals::Received()) << "with no object alive, a later loop is not told to quit";
}

TEST(QuitSignalsTest, NestedObjectsKeepTheOutermostHandlersAndFlag) {
    const QuitSignals outer;
    std::raise(SIGTERM);
    {
        const QuitSignals inner;
        EXPECT_TRUE(QuitSignals::Received());
    }
    EXPECT_NE(HandlerOf(SIGTERM), SIG_DFL);
    // Had the inner object's destructor put the default handlers back, this would end the test
    // process.
    std::raise(SIGHUP);  // still only the flag
    EXPECT_TRUE(QuitSignals::Received());
}

TEST(QuitSignalsTest, WaitReadableReturnsForDataAndEndOfFileButNotAfterASignal) {
    const QuitSignals quitSignals;
    Pipe data;
    ASSERT_EQ(::write(data.write, "x", 1), 1);
    // The byte is never read, so this pipe still has data when the signal is tested below.
    EXPECT_TRUE(QuitSignals::WaitReadable(data.read));
    Pipe ended;
    ended.CloseWrite();
    // End of file counts as readable, so a reader is woken to find that its input has ended.
    EXPECT_TRUE(QuitSignals::WaitReadable(ended.read));

    std::raise(SIGINT);
    EXPECT_FALSE(QuitSignals::WaitReadable(data.read)) << "a quit signal wins over waiting input";
}

TEST(QuitSignalsTest, ASignalTakenByAnotherThreadWakesTheWait) {
    const QuitSignals quitSignals;
    Pipe silent;  // nothing is ever written: only the signal can end the wait
    std::atomic<bool> waitEnded = false, rescued = false;
    std::thread sender([&] {
        std::this_thread::sleep_for(50ms);
        ::kill(::getpid(), SIGTERM);  // either thread may run the handler
        // A watchdog: after about 500 x 10 ms = 5 s it closes the write end, and the end of file
        // releases the wait. A missed signal then fails the test instead of hanging it.
        for (int i = 0; i < 500 && !waitEnded; ++i) std::this_thread::sleep_for(10ms);
        if (!waitEnded) {
            rescued = true;
            silent.CloseWrite();
        }
    });
    const bool readable = QuitSignals::WaitReadable(silent.read);
    waitEnded = true;
    // Joining comes before the checks, so rescued has its final value and the thread no longer
    // uses the pipe.
    sender.join();
    EXPECT_FALSE(rescued) << "the wait slept through the signal";
    EXPECT_FALSE(readable);
}

TEST(QuitSignalsTest, SleepLastsItsTimeUnlessASignalComesFromAnyThread) {
    const QuitSignals quitSignals;
    auto start = std::chrono::steady_clock::now();
    QuitSignals::Sleep(0.05);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);

    std::thread sender([] {
        std::this_thread::sleep_for(50ms);
        ::kill(::getpid(), SIGTERM);
    });
    start = std::chrono::steady_clock::now();
    QuitSignals::Sleep(5);
    const auto slept = std::chrono::steady_clock::now() - start;
    sender.join();
    EXPECT_TRUE(QuitSignals::Received());
    // The signal comes after about 50 ms; 2 s leaves room for a slow machine yet is well short of
    // the full 5 s.
    EXPECT_LT(slept, 2s);

    start = std::chrono::steady_clock::now();
    QuitSignals::Sleep(5);  // once a signal has come, there is nothing to sleep for
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

// Counts its frames and raises SIGTERM in the third.
class Terminator : public Component {
public:
    int frames = 0;

protected:
    void Update() override {
        // The signal arrives in the middle of a frame, which shows that the loop looks at the flag
        // between frames.
        if (++frames == 3) std::raise(SIGTERM);
    }
};

TEST(QuitSignalsTest, HeadlessRunsOfFramesStopBetweenFramesOnceASignalArrived) {
    const QuitSignals quitSignals;
    Scene scene;
    HeadlessPlatform platform(scene);
    auto& terminator = scene.CreateGameObject("t").AddComponent<Terminator>();
    platform.RunFrames(100);
    EXPECT_EQ(terminator.frames, 3);
    EXPECT_TRUE(HeadlessPlatform::QuitRequested());
    // The flag is still set, so neither this run nor the next starts a frame, though both ask for
    // 10 seconds.
    platform.RunFor(10);
    EXPECT_FALSE(platform.RunUntil([] { return false; }, 10));
    EXPECT_EQ(terminator.frames, 3) << "no frame runs after the signal";
}

}  // namespace
