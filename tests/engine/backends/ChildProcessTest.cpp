#include "engine/backends/ChildProcess.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/storage/Log.h"
#include "tests/support/CrashWithoutCore.h"

using namespace engine;

namespace {

int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// Reaped: the pid is no child of ours any more (a zombie would still be one).
bool Reaped(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD; }

struct Case {
    const char* name;
    ChildProcess::Body body;
    std::string output;
    ChildEnding ending;
    std::string description;
};

class ChildProcessTest : public ::testing::Test {
protected:
    // What a throwing body logs goes to the test's log, not to its output.
    void SetUp() override {
        Log::SetSink([](LogLevel, std::string_view) {});
    }
    void TearDown() override { Log::SetSink({}); }
};

TEST_F(ChildProcessTest, ReportsWhatTheChildWroteAndHowItEnded) {
    const Case cases[] = {
        {"writes and succeeds", [](int out) { return WriteAll(out, "a line\n") ? 0 : 9; }, "a line\n", {0, 0}, ""},
        {"writes nothing", [](int) { return 0; }, "", {0, 0}, ""},
        {"exits with a code",
         [](int out) { return WriteAll(out, "half") ? 23 : 9; },
         "half",
         {23, 0},
         "exited with 23"},
        {"throws",
         [](int) -> int { throw std::runtime_error("bad game"); },
         "",
         {ChildProcess::kThrewCode, 0},
         "exited with 70"},
        {"aborts",
         [](int) -> int { testing_support::CrashWithoutCore(); },
         "",
         {0, SIGABRT},
         "was killed by signal 6 (Aborted)"},
        {"is killed",
         [](int out) { return WriteAll(out, "before") ? ::raise(SIGKILL) : 9; },
         "before",
         {0, SIGKILL},
         "was killed by signal 9 (Killed)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildProcess child(c.body);
        EXPECT_EQ(child.ReadAll(), c.output);
        const pid_t pid = child.pid();
        const ChildEnding ending = child.Wait();
        EXPECT_EQ(ending.exitCode, c.ending.exitCode);
        EXPECT_EQ(ending.signal, c.ending.signal);
        EXPECT_EQ(ending.Succeeded(), c.description.empty());
        EXPECT_EQ(ending.Describe(), c.description);
        EXPECT_TRUE(Reaped(pid));
    }
}

// More than a pipe holds at once: the child's writes and the parent's reads come in parts.
TEST_F(ChildProcessTest, CarriesOutputLargerThanThePipe) {
    std::string text;
    for (int i = 0; text.size() < (1 << 20); ++i) text += std::to_string(i) + ',';
    ChildProcess child([&](int out) { return WriteAll(out, text) ? 0 : 1; });
    EXPECT_EQ(child.ReadAll(), text);
    EXPECT_TRUE(child.Wait().Succeeded());
}

TEST_F(ChildProcessTest, LeavesNoDescriptorAndNoZombieOnAnyPath) {
    const int before = OpenDescriptors();
    pid_t waited = -1, dropped = -1, writing = -1, replaced = -1, moved = -1;
    {
        ChildProcess child([](int) { return 0; });
        waited = child.pid();
        child.Wait();
    }
    {
        // Still running when its object goes.
        ChildProcess child([](int) { return ::pause(); });
        dropped = child.pid();
    }
    {
        // Waited for while it still writes: the closed pipe ends it instead of blocking it.
        ChildProcess child([](int out) {
            while (WriteAll(out, std::string(4096, 'x'))) {
            }
            return 0;
        });
        writing = child.pid();
        std::string some;
        ASSERT_TRUE(child.ReadSome(some));
        EXPECT_EQ(child.Wait().signal, SIGPIPE);
    }
    {
        ChildProcess second([](int) { return 0; });
        replaced = second.pid();
        {
            ChildProcess first([](int) { return ::pause(); });
            moved = first.pid();
            second = std::move(first);
        }
        // The child lives on in its new owner.
        EXPECT_EQ(second.pid(), moved);
        EXPECT_FALSE(Reaped(moved));
    }
    for (const pid_t pid : {waited, dropped, writing, replaced, moved}) EXPECT_TRUE(Reaped(pid)) << pid;
    EXPECT_EQ(OpenDescriptors(), before);
}

// A signal that interrupts the parent's read and wait does not end them early.
TEST_F(ChildProcessTest, ReadAndWaitOutlastInterruptingSignals) {
    static std::atomic<int> interruptions;
    interruptions = 0;
    struct sigaction action {
    }, previous{};
    action.sa_handler = [](int) { ++interruptions; };
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the blocked calls return EINTR
    ASSERT_EQ(::sigaction(SIGALRM, &action, &previous), 0);
    const itimerval every10ms{{0, 10000}, {0, 10000}};
    ASSERT_EQ(::setitimer(ITIMER_REAL, &every10ms, nullptr), 0);

    ChildProcess child([](int out) {
        ::usleep(200000);
        if (!WriteAll(out, "late")) return 9;
        ::close(out);  // the parent's read ends here, its wait begins
        ::usleep(200000);
        return 4;
    });
    const std::string output = child.ReadAll();
    const ChildEnding ending = child.Wait();

    const itimerval off{};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    ::sigaction(SIGALRM, &previous, nullptr);
    EXPECT_EQ(output, "late");
    EXPECT_EQ(ending.exitCode, 4);
    EXPECT_GT(interruptions, 0);
}

// Exit flushes the child's own streams; neither way writes the parent's buffered text again.
TEST_F(ChildProcessTest, ExitFlushesTheChildsStreamsAndNeverThePendingOnesOfTheParent) {
    for (const ChildExit exit : {ChildExit::Exit, ChildExit::Immediate}) {
        std::FILE* parentFile = std::tmpfile();
        ASSERT_NE(parentFile, nullptr);
        std::fputs("once", parentFile);  // buffered, not yet written
        ChildProcess child(
            [](int out) {
                std::FILE* stream = ::fdopen(::dup(out), "w");
                return stream != nullptr && std::fputs("flushed at exit", stream) >= 0 ? 0 : 9;
            },
            exit);
        EXPECT_EQ(child.ReadAll(), exit == ChildExit::Exit ? "flushed at exit" : "");
        EXPECT_TRUE(child.Wait().Succeeded());
        std::rewind(parentFile);
        char text[16] = {};
        EXPECT_EQ(std::fread(text, 1, sizeof text - 1, parentFile), 4u);
        EXPECT_STREQ(text, "once");
        std::fclose(parentFile);
    }
}

// Runs `check` in a child of its own, where it may lower the process's limits; its exit code.
int InOwnProcess(int (*check)()) {
    ChildProcess isolated([check](int) { return check(); });
    return isolated.Wait().exitCode;
}

constexpr int kThrewAndLeftNothingOpen = 0;
constexpr int kCannotProvoke = 77;

// Starts a child where none can start; `lift` takes the limit off again before the count.
int StartExpectingFailure(int descriptorsBefore, const std::function<void()>& lift) {
    try {
        ChildProcess child([](int) { return 0; });
        return 1;
    } catch (const std::system_error&) {
        lift();
        return OpenDescriptors() == descriptorsBefore ? kThrewAndLeftNothingOpen : 2;
    }
}

TEST_F(ChildProcessTest, ThrowsAndLeavesNothingOpenWhenNoPipeCanBeMade) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' runtime tests memory through a pipe of its own, which the limit fails too.
    GTEST_SKIP() << "a sanitizer build cannot run out of descriptors";
#endif
    const int code = InOwnProcess([] {
        const int before = OpenDescriptors();
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return kCannotProvoke;
        const rlimit lifted = limit;
        // Every descriptor below the lowest free one is taken: no new one may open.
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        if (lowestFree < 0 || ::setrlimit(RLIMIT_NOFILE, &limit) != 0) return kCannotProvoke;
        return StartExpectingFailure(before, [&] { ::setrlimit(RLIMIT_NOFILE, &lifted); });
    });
    EXPECT_EQ(code, kThrewAndLeftNothingOpen);
}

TEST_F(ChildProcessTest, ThrowsAndClosesThePipeWhenNoProcessCanBeMade) {
    const int code = InOwnProcess([] {
        const int before = OpenDescriptors();
        // The process limit binds no root: become an ordinary user first.
        const rlimit none{0, 0};
        if ((::geteuid() == 0 && ::setuid(65534) != 0) || ::setrlimit(RLIMIT_NPROC, &none) != 0) return kCannotProvoke;
        return StartExpectingFailure(before, [] {});
    });
    if (code == kCannotProvoke) GTEST_SKIP() << "this machine does not let a process limit its children";
    EXPECT_EQ(code, kThrewAndLeftNothingOpen);
}

}  // namespace
