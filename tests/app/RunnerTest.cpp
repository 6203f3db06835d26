// The chainup executable as a user runs it: options, scripts, exit codes and what it prints.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Base64.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbServer.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// Both results are negative because a normal exit code lies between 0 and 255, so a comparison
// with an expected code can't mistake a killed or hung run for an ended one.
constexpr int kKilledBySignal = -1;
constexpr int kHung = -2;

// What one finished run of Chainup left behind. The exit code stays at -1 unless the status from
// the shell is that of a normal exit.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The save file's record; not an object when the file is missing or unreadable.
nlohmann::ordered_json ReadSave(const fs::path& path) {
    std::ifstream saveFile(path);
    const std::string encoded{std::istreambuf_iterator<char>(saveFile), {}};
    const auto decoded = engine::Base64::Decode(encoded);
    // The null returned here and the discarded value that parse gives for bad JSON (its last
    // argument turns exceptions off) both answer false to is_object(), so callers need one check
    // for a missing file, bad Base64 and bad JSON.
    if (!decoded) return nullptr;
    return nlohmann::ordered_json::parse(*decoded, nullptr, false);
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A chainup process the test talks to while it runs: its standard input stays open until
// CloseInput, its output is read line by line, and it can be sent signals. A run that outlives
// the test is killed.
class LiveRun {
public:
    // Starts the program with a pipe on standard input, a pipe on standard output and a file for
    // standard error. The arguments go straight to the program with no shell between, so spaces
    // and quotes in them need no escaping, unlike those given to RunnerTest::Chainup.
    LiveRun(const std::vector<std::string>& arguments, const fs::path& errPath) {
        int in[2], out[2];
        // Close-on-exec keeps the child from inheriting the four pipe ends under their own
        // numbers. If it held the write end of its own input, CloseInput would never give it an
        // end of file. The copies that dup2 makes on descriptors 0 and 1 don't carry the flag, so
        // those stay open.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // O_TRUNC empties the file at each start, so what a test reads from it afterwards belongs
        // to the latest run that was given this path.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> words{CHAINUP_BINARY};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // argv holds pointers into the strings of words, so words must be complete before this
        // loop and must outlive the spawn: a later insertion could move the strings.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = ::posix_spawn(&pid, CHAINUP_BINARY, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        // The parent keeps the write end of the input pipe and the read end of the output pipe. It
        // has closed the other two, so ReadLine sees the end of output once the child has ended.
        input = in[1];
        output = out[0];
        if (spawned != 0) throw std::runtime_error("cannot start chainup");
    }
    ~LiveRun() {
        // pid is positive only while the child hasn't been reaped: Wait and SignalUntilEnded set
        // it to -1 on success and leave it alone when they return kHung, so a hung run is killed
        // here. The waitpid means the process is really gone when the destructor returns, which
        // the lock test relies on.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        CloseInput();
        ::close(output);
    }
    LiveRun(const LiveRun&) = delete;
    LiveRun& operator=(const LiveRun&) = delete;

    // The whole text must go out in one write. The scripts sent here are a few short lines, well
    // within a pipe's capacity. A failed assertion leaves this method only, and the calling test
    // goes on.
    void Send(const std::string& text) { ASSERT_EQ(::write(input, text.data(), text.size()), ssize_t(text.size())); }
    // Gives the program the end of its script. It can be called twice, as the destructor does
    // after a test's own call, because the descriptor is set to -1 once closed.
    void CloseInput() {
        if (input >= 0) ::close(input);
        input = -1;
    }
    // Call this only before Wait or SignalUntilEnded has reported the end: they set pid to -1, and
    // kill takes -1 to mean every process the caller may signal.
    void Signal(int signal) { ::kill(pid, signal); }
    // Whether the run has its handler for the signal in place yet (SigCgt in /proc).
    bool Catches(int signal) const {
        // SigCgt is a hexadecimal mask in which signal n has bit n - 1. SIGTERM is 15, so its bit
        // is 14, or 0x4000. The number starts after the seven characters of "SigCgt:", and stoull
        // skips the tab before it.
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
        // Reached when the status can't be opened or has no such line, so a caller that polls just
        // tries again.
        return false;
    }

    // The next line of output without its newline; empty at the end of output or after 30 s.
    std::string ReadLine() {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        std::size_t newline;
        // The search comes before the deadline check, so a line already held in pending is
        // returned without touching the pipe, and newline is up to date when the loop ends for
        // either reason.
        while ((newline = pending.find('\n')) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd watched{output, POLLIN, 0};
            // Waiting at most 100 ms at a time brings the loop back to its deadline check even if
            // the program prints nothing. A blocking read alone could hang the test.
            if (::poll(&watched, 1, 100) <= 0) continue;
            std::array<char, 4096> buffer{};
            const ssize_t count = ::read(output, buffer.data(), buffer.size());
            // A closed pipe also wakes poll, and read then returns 0. Text left in pending without
            // a newline isn't returned as a line.
            if (count <= 0) break;
            pending.append(buffer.data(), static_cast<std::size_t>(count));
        }
        // A blank line gives the same empty result as the end of output or a timeout, so callers
        // that test for empty expect lines with text in them.
        if (newline == std::string::npos) return {};
        std::string line = pending.substr(0, newline);
        // One read may bring several lines. What follows the newline stays in pending for the next
        // call.
        pending.erase(0, newline + 1);
        return line;
    }

    // Sends the signals in turn, one every 0.1 ms, until the run ends; then as Wait.
    int SignalUntilEnded(const std::vector<int>& signals) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child runs. Until waitpid reports its end the
        // child stays a zombie and its pid can't be given to another process, so a signal sent
        // just after it ended reaches no stranger. With three signals, i runs through 0, 1, 2, 0
        // and so on.
        for (std::size_t i = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++i) {
            if (std::chrono::steady_clock::now() > deadline) return kHung;
            ::kill(pid, signals[i % signals.size()]);
            std::this_thread::sleep_for(100us);
        }
        // The child has been reaped and its number may be used again, so the destructor must not
        // signal it.
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal;
    }

    // The exit code; kKilledBySignal, or kHung when the run has not ended within 30 s.
    int Wait() {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        int status = 0;
        // Polls every 10 ms instead of blocking, so that a run that never ends gives kHung and not
        // a stuck test. pid is kept in that case for the destructor to kill.
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return kHung;
            std::this_thread::sleep_for(10ms);
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal;
    }

private:
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    // Output read from the pipe but not yet handed out by ReadLine.
    std::string pending;
};

// Gives each test its own temporary folder, where the helpers keep the script, the standard error
// text and the game's data folder. Chainup runs the program to its end through the shell; tests
// that must act during a run use LiveRun on the same folder.
class RunnerTest : public ::testing::Test {
protected:
    // Creates the folders on the way to the file and replaces a file that exists. The returned
    // path can go straight into a command line.
    std::string Write(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a program started next can read the file.
        std::ofstream(path) << content;
        return path.string();
    }

    // Runs a command to its end and collects its output, its errors and its exit code. The shell
    // splits arguments and binary into words: '' in arguments becomes an empty argument, and
    // binary may start with a wrapper such as env or setpriv. Paths go in unquoted, so they must
    // hold no spaces.
    Outcome Chainup(const std::string& arguments, const std::string& script = "",
                    const std::string& binary = CHAINUP_BINARY) {
        // Written on each call, even for an empty script, so standard input is a file that ends
        // and the program can't wait on the terminal of the test run.
        const std::string scriptPath = Write("script.txt", script);
        const std::string errPath = (folder / "stderr.txt").string();
        const std::string command = binary + " " + arguments + " < " + scriptPath + " 2> " + errPath;
        Outcome run;
        FILE* pipe = ::popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
        // pclose waits for the command to end. The error file is read after it, because a program
        // can still write errors once its output has ended.
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream errFile(errPath);
        run.err.assign(std::istreambuf_iterator<char>(errFile), {});
        return run;
    }

    // The usual arguments for a run without a window. The script comes from standard input, where
    // Chainup puts it. Calls within one test share the data folder, so a later run finds the save
    // of an earlier one.
    std::string Headless() const { return "--headless --data-dir " + (folder / "data").string() + " --script -"; }

    // Reads the file that Chainup and most LiveRuns write to, mostly to explain a failed
    // assertion. It can also be called while the run is still going.
    std::string Err() const {
        std::ifstream errFile(folder / "stderr.txt");
        return {std::istreambuf_iterator<char>(errFile), {}};
    }

    // Plays the tutorial, dumps, then runs hours of frames: the signal comes in their midst.
    void QuitsInOrderOn(const char* mode, int signal) {
        const fs::path data = folder / "data";
        // The test calls this helper once for each mode and signal, and a save left by the call
        // before would start the game past the tutorial that the script plays.
        fs::remove_all(data);
        LiveRun run({mode, "--screen", "108x192", "--seed", "3", "--data-dir", data.string(), "--script", "-"},
                    folder / "stderr.txt");
        // The four taps finish the tutorial. The huge frame count keeps the run busy far longer
        // than the test, so the run ends because of the signal and not because the script ran out.
        run.Send("tap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\ndump\nframes 2000000000\n");
        // The script has to end before its first command runs, so without this the ReadLine below
        // would wait for its full 30 s.
        run.CloseInput();
        // The dump's line shows that the taps have been played and that the script has come as far
        // as the long run of frames.
        const std::string line = run.ReadLine();
        ASSERT_FALSE(line.empty()) << Err();
        const auto dump = nlohmann::json::parse(line);
        ASSERT_EQ(dump["state"], "Gameplay");
        // Whatever was written so far goes: only the quit save can bring the file back.
        fs::remove(data / "zubpp");
        run.Signal(signal);
        EXPECT_EQ(run.Wait(), 0) << Err();
        const auto record = ReadSave(data / "zubpp");
        ASSERT_TRUE(record.is_object()) << "no save after the signal";
        EXPECT_EQ(record["tutorialDone"], true);
        // The dump was taken before the signal, and nothing in the script after it taps, so the
        // score in the quit save must be the same.
        EXPECT_EQ(record["score"], dump["score"]);
        EXPECT_GT(record["appQuitTime"].get<double>(), 0);
    }

    // Declared before folder, whose initializer reads its path: members are built in the order of
    // declaration.
    testing_support::TempFolder temp;
    const fs::path folder{temp.Path()};
};

TEST_F(RunnerTest, FirstRunDumpsTheTutorialAndWritesTheSave) {
    const Outcome run = Chainup(Headless(), "dump\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["state"], "Tutorial");
    EXPECT_EQ(dump["taps"], 4);
    EXPECT_EQ(dump["width"], 2);
    EXPECT_EQ(dump["height"], 2);
    // One string per cell value would be clumsy, so the expected board is parsed from text. It has
    // two rows of two, matching the width and height above.
    EXPECT_EQ(dump["board"], nlohmann::json::parse("[[2,2],[2,1]]"));
    for (const char* key : {"score", "best", "input", "screens", "texts"}) EXPECT_TRUE(dump.contains(key)) << key;

    const auto record = ReadSave(folder / "data" / "zubpp");
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record.size(), 14u);
    // ordered_json keeps the keys in the order of the file, so begin() is the first key the game
    // wrote.
    EXPECT_EQ(record.begin().key(), "Level");
    EXPECT_EQ(record["tutorialDone"], false);
}

TEST_F(RunnerTest, ScriptedTapsPlayTheTutorialIntoAGame) {
    const Outcome run =
        Chainup(Headless() + " --seed 3", "tap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["state"], "Gameplay");
    // The tutorial's board was 2 by 2 with 4 taps. These three values show that the four taps led
    // on to a real game and not just to another tutorial step.
    EXPECT_EQ(dump["taps"], 5);
    EXPECT_EQ(dump["width"], 5);
    EXPECT_EQ(dump["height"], 7);
}

TEST_F(RunnerTest, TheDailyBoardIsPlayedFromTheMenuToItsEnd) {
    std::string script =
        "tap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\ndump\n"
        "press Menu\npress Daily board\npress Play today's board\nsettle\n";
    // Eight passes over the 5 by 7 cells make 280 taps, each settled before the next. The aim is
    // to use up the daily game whatever the board holds, so the expected end is a lost game and
    // not a certain score.
    for (int round = 0; round < 8; ++round)
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 5; ++column)
                script += "tap " + std::to_string(column) + " " + std::to_string(row) + "\nsettle\n";
    script += "dump\n";
    const Outcome run = Chainup(Headless() + " --date 2026-12-25", script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::string before, after;
    // The script has two dumps of one line each: the first describes the ordinary game before the
    // menu is opened, the second the daily game at its end.
    std::getline(lines, before);
    std::getline(lines, after);
    const auto game = nlohmann::json::parse(before);
    const auto daily = nlohmann::json::parse(after);
    EXPECT_EQ(daily["state"], "GameOverLose");
    EXPECT_TRUE(daily["daily"]);
    EXPECT_NE(std::find(daily["buttons"].begin(), daily["buttons"].end(), "Try again"), daily["buttons"].end());

    const auto results = nlohmann::json::parse(ReadText(folder / "data" / "daily.json"));
    // Days since 1 January 1970: 56 years of 365 days and 14 leap days give 20454 for 1 January
    // 2026, and 25 December is 358 days later, so 20812.
    EXPECT_EQ(results["day"], 20812);  // 2026-12-25
    EXPECT_EQ(results["bestScore"], daily["best"]);
    EXPECT_GT(results["bestScore"].get<int>(), 0);
    // The quit at the script's end saved the game the daily interrupted, not the daily's.
    const auto record = ReadSave(folder / "data" / "zubpp");
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["score"], game["score"]);
    EXPECT_EQ(record["bestScore"], game["best"]);
}

TEST_F(RunnerTest, ControlQQuitsWithTheQuitSaveAndRunsNoFurtherLine) {
    const Outcome run = Chainup(Headless() + " --seed 3", "key ctrl+q\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The dump on the second line would have printed, so empty output shows that the script
    // stopped at the key.
    EXPECT_TRUE(run.out.empty()) << run.out;
    const auto record = ReadSave(folder / "data" / "zubpp");
    ASSERT_TRUE(record.is_object());
    // The time is above zero once the game has made its quit save, so this tells an orderly quit
    // from a mere end of the process.
    EXPECT_GT(record["appQuitTime"].get<double>(), 0);
}

TEST_F(RunnerTest, BadCommandLinesAndScriptLinesExitWithCodeTwo) {
    struct Case {
        std::string arguments, script, mentions;
    };
    // The first seven cases fail on an option's own value, and the date cases cover a day that
    // doesn't exist, a year before 1970, a missing digit and a sign in place of a digit. The cases
    // with Headless() have good options and a bad script line. The last three pass an empty path,
    // which the shell makes from ''.
    const Case cases[] = {
        {"--headless --bogus", "", "--bogus"},
        {"--headless --seed x", "", "--seed"},
        {"--headless --screen 10by20", "", "--screen"},
        {"--headless --date 2026-02-30", "", "--date"},
        {"--headless --date 1969-12-31", "", "--date"},
        {"--headless --date 2026-1-01", "", "--date"},
        {"--headless --date +026-01-01", "", "--date"},
        {Headless(), "dump\njump 3\n", "line 2"},
        {Headless(), "frames -1\n", "line 1"},
        {Headless(), "tap 9 9\n", "outside"},
        {Headless(), "key ctrl+\n", "key expects"},
        {Headless(), "key page-up\n", "key expects"},
        {Headless(), "press\n", "press expects"},
        {Headless(), "press Nowhere\n", "no button on the screen says \"Nowhere\""},
        {"--headless --data-dir '' --script -", "quit\n", "--data-dir needs a path"},
        {"--headless --resources '' --script -", "quit\n", "--resources needs a path"},
        {"--headless --script ''", "", "--script needs a path"},
    };
    for (const Case& c : cases) {
        const Outcome run = Chainup(c.arguments, c.script);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << " / " << c.script;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        // In the case with "jump 3" the first line is a valid dump. It must not print, since the
        // whole script is checked before its first line runs.
        EXPECT_TRUE(run.out.empty()) << "a bad line is found before anything runs: " << run.out;
    }
}

TEST_F(RunnerTest, HelpAndVersionPrintAndExitZeroWithoutStartingTheGame) {
    const std::string data = (folder / "data").string();
    struct Case {
        std::string arguments;
        std::vector<std::string> mentions;
    };
    // Two cases put a bad argument after --help or --version, and it must go unnoticed. They also
    // name the data folder, so that the check below would see it if the game had started.
    const Case cases[] = {
        {"--help",
         {"usage: chainup", "--headless", "--data-dir DIR", "--script FILE|-", "--version", "Exit codes",
          "--recording-hand", "H shows", "Ctrl+Q: quit", "--date YYYY-MM-DD"}},
        {"-h", {"usage: chainup", "--help"}},
        {"--headless --data-dir " + data + " --help --bogus", {"usage: chainup"}},  // the reading ends at --help
        {"--version", {"chainup "}},
        {"--headless --data-dir " + data + " --version --seed x", {"chainup "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = Chainup(c.arguments, "dump\n");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.err.empty()) << run.err;
        for (const std::string& mention : c.mentions) EXPECT_NE(run.out.find(mention), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("\"state\""), std::string::npos) << "no script ran: " << run.out;
        EXPECT_FALSE(fs::exists(data)) << "the game never started";
    }
    const std::string version = Chainup("--version").out;
    // regex_match needs the whole output to fit, so an extra line or a missing final newline fails
    // here.
    EXPECT_TRUE(std::regex_match(version, std::regex("chainup [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version;
}

// The counterpart of the cases above: arguments are read from left to right, so a bad one that
// comes first is reported before --help is reached.
TEST_F(RunnerTest, AnArgumentBeforeHelpIsStillReadAndCanFail) {
    const Outcome run = Chainup("--bogus --help");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--bogus"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

// An install prefix moved elsewhere: the game reads the data of the prefix it lies in, not of
// the build tree or the working folder.
TEST_F(RunnerTest, AnInstalledBinaryReadsTheResourcesOfItsOwnPrefix) {
    const fs::path prefix = folder / "moved" / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share");
    fs::copy_file(CHAINUP_BINARY, prefix / "bin" / "chainup");
    // The resources go to share/chainup beside bin, which is where the copied program has to find
    // them without a --resources option.
    fs::copy(CHAINUP_RESOURCES_DIR, prefix / "share" / "chainup", fs::copy_options::recursive);
    const std::string installed = (prefix / "bin" / "chainup").string();

    const Outcome played = Chainup(Headless(), "dump\n", installed);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(nlohmann::json::parse(played.out)["state"], "Tutorial");

    // The first run alone can't tell which copy of the resources was read. Breaking the file
    // inside the moved prefix can: the program has to fail now, and its message has to give the
    // path of this copy.
    const fs::path levels = prefix / "share" / "chainup" / "_Configuration" / "Levels.json";
    std::ifstream original(levels);
    auto broken = nlohmann::json::parse(original);
    original.close();
    broken["Width"] = 0;
    std::ofstream(levels) << broken.dump();
    const Outcome refused = Chainup(Headless(), "dump\n", installed);
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_NE(refused.err.find(levels.string()), std::string::npos) << refused.err;
}

TEST_F(RunnerTest, ABrokenSettingsAssetStopsStartUpNamingFileAndField) {
    const fs::path resources = folder / "resources";
    fs::copy(CHAINUP_RESOURCES_DIR, resources, fs::copy_options::recursive);
    std::ifstream original(resources / "_Configuration" / "Levels.json");
    auto levels = nlohmann::json::parse(original);
    // The input stream is closed before the same file is replaced below.
    original.close();
    levels["Width"] = 0;
    Write("resources/_Configuration/Levels.json", levels.dump());

    const Outcome run = Chainup(Headless() + " --resources " + resources.string(), "dump\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find("Levels.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Width"), std::string::npos) << run.err;
    // One newline means one line of message, with no second error that follows from the first.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty());
}

TEST_F(RunnerTest, AScriptThatCannotBeReadExitsWithCodeTwoAndRunsNothing) {
    fs::create_directories(folder / "scripts");
    struct Case {
        std::string script, reason;
    };
    // Reading /proc/self/mem starts at address 0, which isn't mapped, so the read gives an
    // input/output error although opening the file worked.
    const Case cases[] = {
        {(folder / "scripts").string(), "is a directory"},
        {(folder / "missing.txt").string(), "no such file or directory"},
        {"/proc/self/mem", "input/output error"},  // opens, but the first read fails
    };
    for (const Case& c : cases) {
        const Outcome run = Chainup("--headless --data-dir " + (folder / "data").string() + " --script " + c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_EQ(run.err, "chainup: cannot read script \"" + c.script + "\": " + c.reason + "\n");
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_FALSE(fs::exists(folder / "data" / "zubpp")) << "the game never started";
    }
}

TEST_F(RunnerTest, ADataFolderThatIsAFileOrCannotBeMadeStopsStartUp) {
    const std::string file = Write("occupied", "a file, not a folder");
    // The first path is the file itself, and the second would need a folder inside it. Both
    // messages have to name the file as the obstacle, even when the path that was asked for is
    // longer.
    for (const std::string& dataDir : {file, file + "/data"}) {
        const Outcome run = Chainup("--headless --data-dir " + dataDir + " --script -", "dump\n");
        EXPECT_EQ(run.exitCode, 2) << dataDir;
        EXPECT_NE(run.err.find("data folder \"" + dataDir + "\""), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("\"" + file + "\" is not a folder"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST_F(RunnerTest, QuitSignalsSaveThenExitZeroInEveryMode) {
    struct Case {
        const char* mode;
        int signal;
    };
    // Three signals in two modes make six runs. The window isn't among them and has its own signal
    // tests further down.
    const Case cases[] = {{"--headless", SIGTERM},  {"--headless", SIGINT},  {"--headless", SIGHUP},
                          {"--offscreen", SIGTERM}, {"--offscreen", SIGINT}, {"--offscreen", SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + strsignal(c.signal));
        QuitsInOrderOn(c.mode, c.signal);
    }
}

TEST_F(RunnerTest, AQuitSignalWhileTheScriptIsStillComingEndsTheRunUnstarted) {
    const fs::path data = folder / "data";
    LiveRun run({"--headless", "--data-dir", data.string(), "--script", "-"}, folder / "stderr.txt");
    // The program has one whole line but no end of file, so it still waits for the rest of the
    // script when the signal comes.
    run.Send("dump\n");  // and standard input stays open
    // The handlers are in place before the data folder is made.
    for (int i = 0; i < 3000 && !fs::exists(data); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(fs::exists(data)) << Err();
    run.Signal(SIGTERM);
    EXPECT_EQ(run.Wait(), 0) << Err();
    // The process has ended, so its side of the pipe is closed and ReadLine returns at once with
    // what was printed, which must be nothing.
    EXPECT_TRUE(run.ReadLine().empty()) << "no command runs from a script cut short";
    EXPECT_FALSE(fs::exists(data / "zubpp")) << "the game never started, so nothing was saved";
}

// Two copies on one data folder: the second refuses before it touches a file, even the
// temporary file of a save the first has in flight, and the lock dies with the process that
// held it, however it ends.
TEST_F(RunnerTest, ASecondCopyOnTheSameDataFolderRefusesWithCodeFourAndTouchesNothing) {
    const fs::path data = folder / "data";
    // An optional lets the test end the first copy halfway through with reset(). LiveRun can't be
    // copied, so it is built in place by emplace.
    std::optional<LiveRun> first;
    first.emplace(std::vector<std::string>{"--headless", "--data-dir", data.string(), "--script", "-"},
                  folder / "first-stderr.txt");
    // The dump shows that the first copy has started and holds the folder, and the frames keep it
    // alive while the other copies try.
    first->Send("dump\nframes 2000000000\n");
    first->CloseInput();
    ASSERT_FALSE(first->ReadLine().empty()) << "the first copy plays";
    // Stands in for the temporary file of an unfinished save. A copy that tidied the folder before
    // it had the lock would delete it.
    const std::string inFlight = Write("data/zubpp.tmp-Ab12Cd", "a save being written");
    const std::string saved = ReadText(data / "zubpp");
    // The time is kept as well as the text: a save rewritten with the same bytes would show only
    // in the time.
    const auto savedAt = fs::last_write_time(data / "zubpp");

    struct Case {
        const char* what;
        std::string arguments, binary;
    };
    const std::string dataDir = " --data-dir " + data.string();
    // The last case opens a window, and env removes both display variables, so the refusal has to
    // reach standard error without a message box.
    const Case cases[] = {
        {"headless", "--headless" + dataDir + " --script -", CHAINUP_BINARY},
        {"offscreen", "--offscreen" + dataDir + " --script -", CHAINUP_BINARY},
        {"a window with no display for its message box", dataDir,
         std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + CHAINUP_BINARY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome second = Chainup(c.arguments, "dump\nquit\n", c.binary);
        EXPECT_EQ(second.exitCode, 4) << second.err;
        EXPECT_NE(second.err.find("Chain Up is already open"), std::string::npos) << second.err;
        EXPECT_NE(second.err.find(data.string()), std::string::npos) << second.err;
        EXPECT_TRUE(second.out.empty()) << second.out;
        EXPECT_TRUE(fs::exists(inFlight)) << "the first copy's temporary file was removed";
        EXPECT_EQ(ReadText(data / "zubpp"), saved);
        EXPECT_EQ(fs::last_write_time(data / "zubpp"), savedAt);
        // A copy that is refused must not add files of its own either.
        EXPECT_FALSE(fs::exists(data / "analytics.jsonl"));
    }

    // The destructor of LiveRun also waits for the killed process, so the lock has been given up
    // by the time the next copy starts.
    first.reset();  // killed with SIGKILL: no chance to let go of anything itself
    const Outcome after = Chainup(Headless(), "dump\nquit\n");
    EXPECT_EQ(after.exitCode, 0) << after.err;
    EXPECT_FALSE(fs::exists(inFlight)) << "a copy that holds the lock cleans up what a cut write left";
}

// Standard streams as a caller may leave them: closed, or a pipe whose reader has gone.
TEST_F(RunnerTest, ClosedOrBrokenStandardStreamsEndTheRunWithCodeTwoAndAMessage) {
    // Given is a normal stream, Closed leaves the descriptor shut when the program starts, and
    // ReaderGone is a pipe whose read end is already closed.
    enum class Stream { Given, Closed, ReaderGone };
    struct Case {
        const char* what;
        Stream in, out;
        std::string mentions;
        bool played;  // the game started, so its quit save is on the disk
    };
    // With standard input closed there is no script, so the game never starts and leaves no save.
    // In the two output cases the game starts and fails only at the dump, so the quit save must
    // exist.
    const Case cases[] = {
        {"standard input closed", Stream::Closed, Stream::Given, "cannot read script \"-\": standard input is closed",
         false},
        {"standard output closed", Stream::Given, Stream::Closed, "line 2 \"dump\": cannot write the dump", true},
        {"standard output's reader gone", Stream::Given, Stream::ReaderGone,
         "line 2 \"dump\": cannot write the dump: broken pipe", true},
    };
    const fs::path data = folder / "data";
    const std::string script = Write("script.txt", "tap 1 0\ndump\nsettle\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (c.in == Stream::Closed) posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
        else posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
        int pipeEnds[2] = {-1, -1};
        if (c.out == Stream::Closed) posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        if (c.out == Stream::ReaderGone) {
            // The read end is closed before the program starts, so its first write to the pipe
            // fails. That write also raises SIGPIPE, which ends a process by default, and the
            // check for a normal exit below shows that the program doesn't die of it.
            ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
            ::close(pipeEnds[0]);
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        }
        const std::string errPath = (folder / "stderr.txt").string();
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> words{CHAINUP_BINARY, "--headless",  "--seed",   "3",
                                       "--data-dir",   data.string(), "--script", "-"};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        ASSERT_EQ(::posix_spawn(&pid, CHAINUP_BINARY, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
        int status = 0;
        // Waits up to 3000 times 10 ms, so 30 s, for the program to end.
        for (int i = 0; i < 3000 && ::waitpid(pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(10ms);
        // If the loop has already reaped the child, this call returns -1 and not 0, and the status
        // from the loop stands. A result of 0 means the child is still running.
        if (::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "hung";
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_NE(Err().find(c.mentions), std::string::npos) << Err();
        const auto record = ReadSave(data / "zubpp");
        // ReadSave gives no object when the file is missing, so this one line checks both that a
        // played game was saved and that an unplayed one wasn't.
        EXPECT_EQ(record.is_object(), c.played);
        if (c.played) {
            EXPECT_GT(record["appQuitTime"].get<double>(), 0) << "the quit save was made";
        }
    }
}

// A record with a played game and the given best score, as the game writes it.
std::string SaveWithBest(int bestScore) {
    // With the tutorial marked as done the game starts in play. There is no appQuitTime here, so a
    // test that later finds one knows that the game has written the file itself.
    nlohmann::ordered_json record = {{"Level", 0}, {"globalLevelDoneCount", 0}, {"tutorialDone", true}, {"currency", 0},
                                     {"score", 0}, {"bestScore", bestScore},    {"isLevelSaved", false}};
    return engine::Base64::Encode(record.dump());
}

// Compares whole texts and not parts of them, so the text must match exactly what the dump lists.
bool Shows(const nlohmann::json& dump, const std::string& text) {
    const auto& texts = dump["texts"];
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A save the player may not read is no corrupt save: it stays where it is, as it is, and the
// game says so and writes nothing over it; the next start that may read it plays on from it.
// Root reads everything, so a root test plays as nobody.
TEST_F(RunnerTest, ASaveThatCannotBeReadIsLeftUntouchedAndReadAgainAtTheNextStart) {
    const fs::path data = folder / "data";
    const std::string saved = SaveWithBest(10660);
    Write("data/zubpp", saved);
    // Read and write for the owner alone. In a root run the save stays root's while the game plays
    // as another user, so these permissions are what keep it from being read.
    fs::permissions(data / "zubpp", fs::perms::owner_read | fs::perms::owner_write);
    std::string asPlayer;
    if (::geteuid() == 0) {
        // The other user needs execute permission to pass through the temporary folder, and
        // ownership of the data folder to create files in it. That way the save itself is the one
        // thing denied.
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
        asPlayer = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    } else {
        // Without root the game runs as the file's owner, so taking every permission away is
        // enough.
        fs::permissions(data / "zubpp", fs::perms::none);
    }
    // The wrapper goes in front of the program's path and the shell runs both. Without root it is
    // empty and the program starts directly.
    const Outcome refused = Chainup(Headless() + " --seed 3", "tap 1 0\nsettle\ndump\n", asPlayer + CHAINUP_BINARY);
    ASSERT_EQ(refused.exitCode, 0) << refused.err;
    EXPECT_NE(refused.err.find("cannot be read (Permission denied)"), std::string::npos) << refused.err;
    EXPECT_TRUE(Shows(nlohmann::json::parse(refused.out), "Saved progress can't be read: check the disk"))
        << refused.out;
    // The permissions come back before the text is compared, since without root the test itself
    // couldn't read the file either. The next start needs them as well.
    fs::permissions(data / "zubpp", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadText(data / "zubpp"), saved) << "played on without saving over it";
    for (const auto& entry : fs::directory_iterator(data)) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }

    if (::geteuid() == 0) {
        // In a root run the permissions alone don't help the other user, so the save is handed
        // over before the second start.
        ASSERT_EQ(::chown((data / "zubpp").c_str(), 65534, 65534), 0);
    }
    const Outcome readable = Chainup(Headless(), "settle\ndump\n", asPlayer + CHAINUP_BINARY);
    ASSERT_EQ(readable.exitCode, 0) << readable.err;
    const auto dump = nlohmann::json::parse(readable.out);
    // The best score comes from the save written at the start, so the second run has read it and
    // hasn't begun anew.
    EXPECT_EQ(dump["best"], 10660);
    EXPECT_EQ(dump["state"], "Gameplay");
    EXPECT_FALSE(Shows(dump, "Saved progress can't be read: check the disk"));
}

// The settings and the best games beside the save are left as they are when the player may not
// read them, the game playing on with what stands without them and saving the game as usual.
TEST_F(RunnerTest, AFileBesideTheSaveThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* file;
        const char* script;  // what would write it
    };
    // Each script does what would normally write its file: a tap in a game for the best games, a
    // changed setting for the settings.
    for (const Case& c : {Case{"best-games.json", "tap 1 0\nsettle\nquit\n"},
                          Case{"settings.json", "press Menu\npress Settings\npress Vibration: on\nquit\n"}}) {
        const fs::path data = folder / "data";
        fs::remove_all(data);
        Write("data/zubpp", SaveWithBest(700));
        const std::string content = "what the player wrote";
        // The text isn't JSON, so a game that did read it would have cause to treat it as corrupt.
        // The loop below looks for such a renamed file.
        Write(std::string("data/") + c.file, content);
        fs::permissions(data / c.file, fs::perms::owner_read | fs::perms::owner_write);
        std::string asPlayer;
        if (::geteuid() == 0) {
            fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
            // The save is handed over too but the file under test is not, so the game can read the
            // one and not the other.
            ASSERT_EQ(::chown((data / "zubpp").c_str(), 65534, 65534), 0);
            asPlayer = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        } else {
            fs::permissions(data / c.file, fs::perms::none);
        }
        const Outcome run = Chainup(Headless() + " --seed 3", c.script, asPlayer + CHAINUP_BINARY);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("cannot be read (Permission denied)"), std::string::npos) << run.err;
        fs::permissions(data / c.file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadText(data / c.file), content) << c.file;
        for (const auto& entry : fs::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
        const auto record = ReadSave(data / "zubpp");
        ASSERT_TRUE(record.is_object()) << c.file;
        // Leaving the unreadable file alone must not stop the save, so the quit time has to be in
        // the record.
        EXPECT_GT(record["appQuitTime"].get<double>(), 0) << c.file;
    }
}

// Players keep saves in a synced folder through a link: the link stays, and the file it points
// to is the one brought up to date, its leftovers cleaned up beside it.
TEST_F(RunnerTest, ASaveThatIsASymbolicLinkStaysOneAndItsTargetIsWritten) {
    const fs::path data = folder / "data";
    Write("synced/zubpp", SaveWithBest(4820));
    // A leftover beside the real file and not beside the link: the program has to follow the link
    // to find the folder to clean.
    const std::string leftover = Write("synced/zubpp.tmp-Xy12Zw", "a cut write");
    fs::create_directories(data);
    // A relative target is resolved from the folder that holds the link, so from data it leads to
    // the synced folder beside it.
    fs::create_symlink("../synced/zubpp", data / "zubpp");
    const Outcome run = Chainup(Headless() + " --seed 3", "tap 1 0\nsettle\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(data / "zubpp"));
    const auto record = ReadSave(folder / "synced" / "zubpp");
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["bestScore"], 4820);
    EXPECT_GT(record["appQuitTime"].get<double>(), 0) << "the quit save reached the synced file";
    EXPECT_FALSE(fs::exists(leftover));
    // No temporary file may be left beside the link, since the save is written where the link
    // points.
    for (const auto& entry : fs::directory_iterator(data)) {
        EXPECT_EQ(entry.path().filename().string().find("zubpp.tmp"), std::string::npos) << entry.path();
    }
}

// The last defence against a second writer: a save never lowers the best score on the disk.
TEST_F(RunnerTest, ASaveKeepsAHigherBestScoreWrittenMeanwhile) {
    const fs::path data = folder / "data";
    Write("data/zubpp", SaveWithBest(2160));
    LiveRun run({"--headless", "--seed", "3", "--data-dir", data.string(), "--script", "-"}, folder / "stderr.txt");
    run.Send("dump\nframes 2000000000\n");
    run.CloseInput();
    const std::string line = run.ReadLine();
    ASSERT_FALSE(line.empty()) << Err();
    // Shows that the run has loaded 2160 before the file changes under it.
    ASSERT_EQ(nlohmann::json::parse(line)["best"], 2160);
    // Plays the second writer. The run still has 2160 in memory, so a plain write of its own
    // record would lower the score on the disk from 6820.
    Write("data/zubpp", SaveWithBest(6820));
    run.Signal(SIGTERM);
    ASSERT_EQ(run.Wait(), 0) << Err();
    const auto record = ReadSave(data / "zubpp");
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["bestScore"], 6820);
    // The record put there by the test has no quit time, so this shows that the game did save and
    // the 6820 isn't just the test's file left as it was.
    EXPECT_GT(record["appQuitTime"].get<double>(), 0);
}

TEST_F(RunnerTest, UnknownTemplatesAndNumbersJsonCannotHoldStopStartUpInEveryMode) {
    struct Case {
        const char* asset;
        std::string from, to;  // the shipped text and what replaces it
        std::string expected;  // the line after "chainup: <resources>/_Configuration/"
    };
    // 1e400 is beyond the range of a double, so it can't be set through a parsed document. That is
    // why the assets are changed as text.
    const Case cases[] = {
        {"GUI.json", R"("GameoverLoseScreen")", R"("Nope")",
         R"(GUI.json: field "AllGUIScreens[1].Template": no template named "Nope")"},
        {"Gameplay.json", R"("MergeTime": 0.15)", R"("MergeTime": 1e400)",
         R"(Gameplay.json: field "MergeTime": number out of range 1e400 at line 4, column 16)"},
    };
    const fs::path resources = folder / "resources";
    for (const Case& c : cases) {
        // A fresh copy for each case, so the fault of the case before can't be the one reported.
        fs::remove_all(resources);
        fs::copy(CHAINUP_RESOURCES_DIR, resources, fs::copy_options::recursive);
        const fs::path asset = resources / "_Configuration" / c.asset;
        std::ifstream shippedFile(asset);
        std::string text{std::istreambuf_iterator<char>(shippedFile), {}};
        shippedFile.close();
        // If the shipped asset no longer holds this text, the test stops with the asset's name
        // instead of going on with a position that doesn't exist.
        ASSERT_NE(text.find(c.from), std::string::npos) << c.asset;
        text.replace(text.find(c.from), c.from.size(), c.to);
        Write("resources/_Configuration/" + std::string(c.asset), text);

        const std::string data = " --data-dir " + (folder / "data").string() + " --resources " + resources.string();
        // The empty mode is the window. The same asset has to give the same single line in all
        // three, and the comparison below covers the whole of standard error.
        for (const std::string mode : {"--headless --script -", "--offscreen --script -", ""}) {
            SCOPED_TRACE(std::string(c.asset) + " " + mode);
            const Outcome run = Chainup(mode + data, "dump\n");
            EXPECT_EQ(run.exitCode, 3);
            EXPECT_EQ(run.err, "chainup: " + (resources / "_Configuration").string() + "/" + c.expected + "\n");
            EXPECT_TRUE(run.out.empty()) << run.out;
        }
    }
}

}  // namespace

namespace {

// Sets an environment variable for the runs it lives through, then puts the old value back.
class ScopedVariable {
public:
    // The parameter has the same name as the member and has been moved from by the time the body
    // runs, so the body has to say this->name.
    ScopedVariable(std::string name, const std::string& value) : name(std::move(name)) {
        // The value is copied before setenv, which may invalidate the pointer from getenv. The
        // optional stays empty when the variable wasn't set, so the destructor can tell that from
        // an empty value and unset it again.
        if (const char* old = std::getenv(this->name.c_str())) saved = old;
        ::setenv(this->name.c_str(), value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (saved) ::setenv(name.c_str(), saved->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> saved;
};

}  // namespace

// The window under SDL's dummy driver (one 1024 x 768 display, which keeps the places it is
// given), closed by a quit signal as soon as the game hears signals.
TEST_F(RunnerTest, TheWindowOpensFittedThenWhereThePlayerLeftIt) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    const fs::path data = folder / "data";
    const fs::path placement = data / "window.json";
    // Starts the window, waits up to 30 s until its SIGTERM handler is in place, then closes it. A
    // signal sent before that would kill the process, and no placement would be saved.
    const auto openAndClose = [&](std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments{"--data-dir", data.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        LiveRun run(arguments, folder / "stderr.txt");
        for (int i = 0; i < 3000 && !run.Catches(SIGTERM); ++i) std::this_thread::sleep_for(10ms);
        run.Signal(SIGTERM);
        EXPECT_EQ(run.Wait(), 0) << Err();
    };
    // Parses without exceptions, so a missing or broken file gives a value that fails the
    // comparison and doesn't end the test.
    const auto placed = [&] { return nlohmann::json::parse(ReadText(placement), nullptr, false); };
    // 768 - 48 points of frame leave 720: 45 steps of 9 x 16, centred under the title bar.
    const nlohmann::json fitted = {{"x", 309}, {"y", 40}, {"width", 405}, {"height", 720}};

    openAndClose();
    EXPECT_EQ(placed(), fitted) << "a first launch";

    const nlohmann::json left = {{"x", 50}, {"y", 60}, {"width", 360}, {"height", 640}};
    std::ofstream(placement) << left.dump();
    openAndClose();
    EXPECT_EQ(placed(), left) << "back where it was left, and saved there again";

    // The placement from the step before is still on the disk, so it has to come through a run
    // with another size unchanged.
    openAndClose({"--screen", "300x500"});
    EXPECT_EQ(placed(), left) << "a size given for one run leaves the remembered place alone";

    struct Refused {
        const char* what;
        std::string text;
        const char* note;
    };
    // In the first text x is 5000 while the one display is 1024 wide. Both texts must lead back to
    // the fitted window and to a note on standard error.
    const Refused refused[] = {
        {"off every display", R"({"x": 5000, "y": 60, "width": 360, "height": 640})", "on no display"},
        {"not JSON", "{x: 50", "not a JSON object"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        std::ofstream(placement) << r.text;
        openAndClose();
        EXPECT_EQ(placed(), fitted);
        EXPECT_NE(Err().find(r.note), std::string::npos) << Err();
    }
}

// Quit signals at the edges of a run: from the first moment the game hears them (its first
// instruction), through start-up and the scene's build, and in bursts of every kind, each run
// ends in the quit save and exit 0, in every mode, and the saved game is kept.
class RunnerSignalTest : public RunnerTest {
protected:
    // Plays the tutorial to its end so that each test starts with a save worth losing. The record
    // is kept for comparison, and a best score above zero is required because a lost save would
    // otherwise look the same as a kept one.
    void SetUp() override {
        ASSERT_EQ(
            Chainup(Headless() + " --seed 3", "tap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\n")
                .exitCode,
            0)
            << Err();
        saved = ReadSave(folder / "data" / "zubpp");
        ASSERT_EQ(saved["tutorialDone"], true) << saved;
        ASSERT_GT(saved["bestScore"].get<int>(), 0) << saved;
    }

    struct Mode {
        const char* name;
        std::vector<std::string> arguments;
    };
    // The window under SDL's dummy driver (set by each test).
    const std::vector<Mode> modes = {
        {"headless", {"--headless", "--script", "-"}}, {"offscreen", {"--offscreen", "--script", "-"}}, {"window", {}}};

    // Starts the program on the save that SetUp made. LiveRun can't be copied or moved, so it has
    // to be returned as a temporary, which is built directly in the caller's variable.
    LiveRun Start(const Mode& mode) const {
        std::vector<std::string> arguments = mode.arguments;
        arguments.insert(arguments.end(), {"--data-dir", (folder / "data").string()});
        return LiveRun(arguments, folder / "stderr.txt");
    }

    static void AwaitHandlers(LiveRun& run) {
        // Yields instead of sleeping, so the test goes on as soon as the handler appears and the
        // delays counted from here mean what they say.
        for (int i = 0; i < 300000 && !run.Catches(SIGTERM); ++i) std::this_thread::yield();
        ASSERT_TRUE(run.Catches(SIGTERM));
    }

    void ExpectTheSaveKept() const {
        const auto record = ReadSave(folder / "data" / "zubpp");
        ASSERT_TRUE(record.is_object()) << "the save is gone";
        EXPECT_EQ(record["tutorialDone"], true);
        // Compares with the record from SetUp, so a save replaced by a fresh one fails as much as
        // a missing one.
        EXPECT_EQ(record["bestScore"], saved["bestScore"]);
    }

    nlohmann::ordered_json saved;
};

TEST_F(RunnerSignalTest, ASignalAtStartUpQuitsInOrder) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    // At once; before the data folder is claimed; while the scene is built or the window opens.
    for (const auto after : {0ms, 2ms, 30ms, 150ms}) {
        // Four delays in three modes make twelve runs. No script is sent and the input stays open,
        // so the headless and offscreen runs have no command to play when the signal comes.
        for (const Mode& mode : modes) {
            SCOPED_TRACE(std::string(mode.name) + ", " + std::to_string(after.count()) + " ms in");
            LiveRun run = Start(mode);
            AwaitHandlers(run);
            std::this_thread::sleep_for(after);
            run.Signal(SIGTERM);
            EXPECT_EQ(run.Wait(), 0) << Err();
            ExpectTheSaveKept();
        }
    }
}

TEST_F(RunnerSignalTest, SignalsOfEveryKindUntilTheEndQuitInOrder) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        LiveRun run = Start(mode);
        AwaitHandlers(run);
        // Only the window mode has no arguments. It reads no script, so there is no line of output
        // to wait for and a fixed pause takes its place.
        if (mode.arguments.empty()) {
            std::this_thread::sleep_for(300ms);  // the window is up and sleeping on its still board
        } else {
            run.Send("dump\nframes 2000000000\n");
            run.CloseInput();
            ASSERT_FALSE(run.ReadLine().empty()) << Err();
        }
        // Through the quit save and the run's end, to its last instruction.
        EXPECT_EQ(run.SignalUntilEnded({SIGTERM, SIGINT, SIGHUP}), 0) << Err();
        ExpectTheSaveKept();
    }
}

// A second window's "already open" box is the desktop's and waits for the player: a quit signal
// ends that wait too, and the refusal's code stands.
TEST_F(RunnerSignalTest, ASignalClosesTheAlreadyOpenBox) {
    const auto& display = testing_support::XvfbServer::Shared().display();
    if (!display) GTEST_SKIP() << "Xvfb could not start";
    const fs::path data = folder / "data";
    // Holds the data folder so that the second copy is refused. Its errors go to a file of their
    // own, since Err() below must show those of the second copy.
    LiveRun first({"--headless", "--data-dir", data.string(), "--script", "-"}, folder / "first-stderr.txt");
    first.Send("dump\nframes 2000000000\n");
    first.CloseInput();
    ASSERT_FALSE(first.ReadLine().empty()) << "the first copy plays";

    // Set before the second copy starts, because a program gets its environment when it is
    // spawned.
    const ScopedVariable x11("DISPLAY", *display);
    LiveRun second({"--data-dir", data.string()}, folder / "stderr.txt");
    // The line on standard error comes just before the box.
    for (int i = 0; i < 3000 && Err().find("already open") == std::string::npos; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_NE(Err().find("already open"), std::string::npos) << Err();
    // Gives the box time to open after the line was seen, so the signals arrive while it waits for
    // the player.
    std::this_thread::sleep_for(300ms);
    second.Signal(SIGTERM);
    second.Signal(SIGHUP);
    // The code is 4, that of a refused copy, and not the 0 of a run that a signal ends in order.
    EXPECT_EQ(second.Wait(), 4) << Err();
}
