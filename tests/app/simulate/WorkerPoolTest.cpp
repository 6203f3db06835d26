#include "app/simulate/WorkerPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "tests/support/CrashWithoutCore.h"

using namespace chainup::simulate;

namespace {

// This process's children, running or not yet reaped: what /proc lists with it as parent.
std::set<int> Children() {
    std::set<int> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read after its last ')'.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == ::getpid())
            children.insert(std::stoi(line));
    }
    return children;
}

PlayedGame Played(int index) {
    PlayedGame game;
    game.row = {index, static_cast<std::uint64_t>(index) * 7, PolicyKind::Greedy, {index + 1, 10 * index, 3}};
    return game;
}

TEST(WorkerPoolTest, RowsComeBackWholeInIndexOrder) {
    const std::vector<int> indexes = {0, 2, 3, 5, 8, 9, 11};
    std::size_t lastDone = 0;
    const std::vector<PlayedGame> games = PlayInWorkers(indexes, 3, Played, [&](std::size_t done) { lastDone = done; });
    ASSERT_EQ(games.size(), indexes.size());
    for (std::size_t i = 0; i < indexes.size(); ++i) EXPECT_EQ(games[i].row, Played(indexes[i]).row);
    EXPECT_EQ(lastDone, indexes.size());
}

// A failure ends the run at once with its reason, the other workers stopped and reaped.
TEST(WorkerPoolTest, AFailedWorkerEndsTheRunSayingWhyAndLeavesNoChild) {
    // Games other than index 1 never end, unless a case plays them alone.
    const auto hang = [](int) -> PlayedGame {
        ::pause();
        std::abort();
    };
    struct Case {
        const char* name;
        std::vector<int> indexes;
        int jobs;
        PlayOne play;
        std::string message;
    };
    const Case cases[] = {
        {"a game throws",
         {0, 1, 2},
         3,
         [&](int index) { return index == 1 ? throw std::runtime_error("no board for game 1") : hang(index); },
         "no board for game 1"},
        {"a worker crashes",
         {1, 4},
         1,
         [](int) -> PlayedGame { testing_support::CrashWithoutCore(); },
         "a worker was killed by signal 6 (Aborted) after 0 of 2 games"},
        {"a worker ends writing nothing",
         {1, 4},
         1,
         [](int) -> PlayedGame { ::_exit(0); },
         "a worker stopped after 0 of 2 games"},
    };
    const std::set<int> before = Children();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT([&] { PlayInWorkers(c.indexes, c.jobs, c.play); },
                    ::testing::ThrowsMessage<WorkerError>(::testing::StrEq(c.message)));
        EXPECT_EQ(Children(), before);
    }
}

}  // namespace
