// The simulate and replay commands, run as the built binary.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// An exit code of -1 stands for a process that did not exit by itself, for instance one ended by a
// signal.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string. Binary mode keeps the bytes as written,
// which the comparisons of whole files rely on.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SimulateCommandTest : public ::testing::Test {
protected:
    // The arguments go through the shell unquoted, so a caller must quote a value with spaces
    // itself. Standard error goes to a file, which keeps it apart from the output and leaves a
    // single pipe to drain. The next call overwrites that file, so its text is copied into the
    // outcome at once.
    Outcome Chainup(const std::string& arguments) {
        const fs::path errPath = folder / "stderr.txt";
        const std::string command = std::string(CHAINUP_BINARY) + " " + arguments + " 2> " + errPath.string();
        Outcome run;
        FILE* pipe = ::popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
        // Waits for the process to end; only then is the error file complete.
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = Read(errPath);
        return run;
    }

    // Runs a simulation into folder/name and gives back that folder.
    fs::path Simulate(const std::string& name, const std::string& arguments) {
        const fs::path out = folder / name;
        const Outcome run = Chainup("simulate " + arguments + " --out " + out.string());
        // A non-fatal check, since GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value. The caller goes on with the folder even if the run failed.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Standard error is a file here, not a terminal: no progress bar.
        EXPECT_EQ(run.err, "");
        return out;
    }

    // A copy of the shipped settings with one Gameplay value changed.
    fs::path SettingsWith(const std::string& name, const std::string& field, const std::string& value) {
        const fs::path copy = folder / name;
        fs::copy(CHAINUP_RESOURCES_DIR, copy, fs::copy_options::recursive);
        const fs::path gameplay = copy / "_Configuration" / "Gameplay.json";
        // The ordered form keeps the keys in the file's order when it is written back.
        auto json = nlohmann::ordered_json::parse(Read(gameplay));
        // The value is JSON text, so "3" gives a number and "\"soon\"" a string, which lets a test
        // plant a value of the wrong type.
        json[field] = nlohmann::ordered_json::parse(value);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the folder is handed out.
        std::ofstream(gameplay) << json.dump(2);
        return copy;
    }

    testing_support::TempFolder temp;
    // Initialised from temp, which must therefore stay declared above it. GoogleTest builds a new
    // fixture for each test, so tests can reuse names such as "run".
    const fs::path folder{temp.Path()};
};

// Nine games do not divide evenly among four workers, and the files are compared byte for byte, so
// the order of rows must not depend on which worker finishes first.
TEST_F(SimulateCommandTest, GamesDoNotDependOnTheNumberOfWorkers) {
    for (const char* policy : {"random", "greedy"}) {
        const std::string common = std::string("--games 9 --seed 4 --max-taps 12 --policy ") + policy;
        const std::string one = Read(Simulate(std::string("one-") + policy, common + " --jobs 1") / "games.csv");
        const std::string four = Read(Simulate(std::string("four-") + policy, common + " --jobs 4") / "games.csv");
        EXPECT_EQ(one, four) << policy;
        // A header and nine games.
        EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 10) << one;
    }
}

// Eleven games of two policies make 22, which two shards split unevenly: 6 games of each policy
// against 5, or 12 against 10.
TEST_F(SimulateCommandTest, ShardsMergeIntoTheWholeRun) {
    const std::string common = "--games 11 --seed 8 --jobs 3 --policies random,softmax:1 --trace";
    const fs::path whole = Simulate("whole", common);
    const fs::path first = Simulate("first", common + " --shard 1/2");
    const fs::path second = Simulate("second", common + " --shard 2/2");
    // Makes sure the shard really is a part; if it held the whole run, the merge would prove
    // nothing.
    EXPECT_NE(Read(first / "games.csv"), Read(whole / "games.csv"));
    const Outcome merged = Chainup("simulate --merge " + first.string() + " " + second.string() + " --out " +
                                   (folder / "merged").string());
    ASSERT_EQ(merged.exitCode, 0) << merged.err;
    EXPECT_EQ(Read(folder / "merged" / "games.csv"), Read(whole / "games.csv"));
    EXPECT_EQ(Read(folder / "merged" / "taps.csv"), Read(whole / "taps.csv"));
    auto mergedSummary = nlohmann::json::parse(Read(folder / "merged" / "summary.json"));
    auto played = nlohmann::json::parse(Read(whole / "summary.json"));
    // The "run" part tells how the results came about and may differ between a merge and a single
    // run. The entries that must carry over are compared first, then the part is dropped so that
    // the rest can be compared as a whole.
    EXPECT_EQ(mergedSummary["run"]["seed"], 8);
    EXPECT_EQ(mergedSummary["run"]["policies"], played["run"]["policies"]);
    EXPECT_EQ(mergedSummary["run"]["settings_files"], played["run"]["settings_files"]);
    mergedSummary.erase("run");
    played.erase("run");
    EXPECT_EQ(mergedSummary, played);

    // Its index would fit beside the first shard, but its games come from another seed.
    const fs::path reseeded =
        Simulate("reseeded", "--games 11 --seed 9 --jobs 3 --policies random,softmax:1 --shard 2/2");
    struct Refused {
        std::string folders, message;
    };
    const Refused refused[] = {
        // The same shard twice: its games would count double.
        {first.string() + " " + first.string(), "in more than one shard"},
        {first.string() + " " + reseeded.string(), "it has another seed"},
        {first.string(), "hold 12 of the run's 22 games"},
    };
    for (const Refused& r : refused) {
        const Outcome bad = Chainup("simulate --merge " + r.folders + " --out " + (folder / "bad").string());
        EXPECT_EQ(bad.exitCode, 2) << r.folders;
        EXPECT_NE(bad.err.find(r.message), std::string::npos) << bad.err;
    }
    // Unless a part is all there is, and the report says so.
    const Outcome part =
        Chainup("simulate --merge " + first.string() + " --partial --out " + (folder / "part").string());
    ASSERT_EQ(part.exitCode, 0) << part.err;
    // The first shard holds 12 of 22 games, which leaves 10.
    EXPECT_EQ(nlohmann::json::parse(Read(folder / "part" / "summary.json"))["missing_games"], 10);
    EXPECT_NE(Read(folder / "part" / "report.html").find("10 games of the run are missing"), std::string::npos);
}

// The designers' GNU parallel example, on this machine: four processes that find their shard in
// PARALLEL_SEQ, joined into the run one process plays.
TEST_F(SimulateCommandTest, FourShardsFromGnuParallelJoinIntoTheUnshardedRun) {
    ASSERT_EQ(std::system("command -v parallel > /dev/null"), 0) << "GNU parallel is missing: scripts/setup test";
    // 22 games do not split evenly into 4 shards, so the join has to cope with shards of different
    // sizes.
    const std::string common = "--games 22 --seed 6 --policies random,greedy --max-taps 80 --trace --jobs 2";
    const fs::path whole = Simulate("whole", common);
    const fs::path joined = folder / "joined";
    const std::string script = std::string(CHAINUP_SOURCE_DIR) + "/docs/designers/parallel-shards.sh";
    // The script is told which binary to run through CHAINUP, then gets the folder to join into,
    // the number of shards and, after the colon, the options of the simulation. Its output is kept
    // in a file to be shown if it fails.
    const std::string command = "CHAINUP=" + std::string(CHAINUP_BINARY) + " " + script + " " + joined.string() +
                                " 4 : " + common + " > " + (folder / "parallel.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(folder / "parallel.txt");
    // The shards are left in a folder beside the joined one. Their summaries must name
    // PARALLEL_SEQ as the source, which shows that the four processes found their numbers there
    // and were not given them.
    for (int k = 1; k <= 4; ++k) {
        const auto shard = nlohmann::json::parse(
            Read(folder / "joined.shards" / ("shard-" + std::to_string(k)) / "summary.json"))["run"]["shard"];
        EXPECT_EQ(shard, std::to_string(k) + "/4, from PARALLEL_SEQ=" + std::to_string(k));
    }
    for (const char* file : {"games.csv", "taps.csv"}) EXPECT_EQ(Read(joined / file), Read(whole / file)) << file;
    auto joinedSummary = nlohmann::json::parse(Read(joined / "summary.json"));
    auto played = nlohmann::json::parse(Read(whole / "summary.json"));
    joinedSummary.erase("run");
    played.erase("run");
    EXPECT_EQ(joinedSummary, played);
}

TEST_F(SimulateCommandTest, AReplayPlaysTheGameOfItsRow) {
    const fs::path out = Simulate("run", "--games 3 --seed 21 --policy greedy --max-taps 20 --jobs 2");
    std::ifstream csv(out / "games.csv");
    std::string header, row;
    std::getline(csv, header);
    std::getline(csv, row);
    // The third line read: the header and the row of game 0 come before it.
    std::getline(csv, row);  // game 1
    ASSERT_TRUE(row.starts_with("1,")) << row;
    // By its index in the run, which gives the seed, model and tap limit: the row as games.csv has it.
    const Outcome ofRun = Chainup("replay --headless --run " + out.string() + " --game 1");
    ASSERT_EQ(ofRun.exitCode, 0) << ofRun.err;
    EXPECT_NE(ofRun.out.find("tap "), std::string::npos);
    // The replay prints its result as a line starting with "# ". Including the line's end makes
    // the whole row match, not just its start.
    EXPECT_NE(ofRun.out.find("# " + row + "\n"), std::string::npos) << ofRun.out << "\nrow: " << row;
    // By its seed alone the game's index is unknown, and left blank.
    const std::string seed = row.substr(2, row.find(',', 2) - 2);
    const Outcome bySeed = Chainup("replay --headless --seed " + seed + " --policy greedy --max-taps 20");
    ASSERT_EQ(bySeed.exitCode, 0) << bySeed.err;
    // Compares what comes before the first "# " line, so both ways of naming the game must play
    // the same taps.
    EXPECT_EQ(bySeed.out.substr(0, bySeed.out.find("\n# ")), ofRun.out.substr(0, ofRun.out.find("\n# ")));
    // Dropping the first character removes the index and keeps its comma, which is how a row with
    // a blank index looks.
    EXPECT_NE(bySeed.out.find("# " + row.substr(1) + "\n"), std::string::npos) << bySeed.out;

    // Two policies share the index 0 here, so the index alone does not name one game.
    const fs::path two = Simulate("two", "--games 2 --seed 3 --policies random,greedy --max-taps 20 --jobs 2");
    // The first of two shards of games 0 to 3, which does not hold game 1.
    const fs::path sharded = Simulate("sharded", "--games 4 --seed 3 --policy random --max-taps 20 --shard 1/2");
    const fs::path other = SettingsWith("other", "NumberToMerge", "3");
    struct Refused {
        std::string arguments, message;
    };
    // The run must be readable, its settings must match those of the replay, and the index and
    // policy must point to one game that the folder holds. Each refusal names the rule that
    // failed.
    const Refused refused[] = {
        {"--run " + out.string() + " --game 3", "the run played games 0 to 2, not game 3"},
        {"--run " + out.string() + " --game 0 --resources " + other.string(), "are not the ones the run played"},
        {"--run " + two.string() + " --game 0", "the run played random, greedy: give --policy"},
        {"--run " + two.string() + " --game 0 --policy lookahead", "the run did not play lookahead"},
        {"--run " + sharded.string() + " --game 1", "holds no game 1 of random"},
        {"--run " + (folder / "nowhere").string() + " --game 0", "cannot read"},
    };
    for (const Refused& r : refused) {
        const Outcome bad = Chainup("replay --headless " + r.arguments);
        EXPECT_EQ(bad.exitCode, 2) << r.arguments;
        EXPECT_NE(bad.err.find(r.message), std::string::npos) << bad.err;
    }
    // The same two-policy run is accepted once the policy is given.
    const Outcome chosen = Chainup("replay --headless --run " + two.string() + " --game 1 --policy greedy");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
    EXPECT_NE(chosen.out.find("# 1,"), std::string::npos) << chosen.out;
    EXPECT_NE(chosen.out.find(",greedy,"), std::string::npos) << chosen.out;
}

// Offscreen, the screenshot is the game's end as the player saw it: the lose screen, open.
TEST_F(SimulateCommandTest, AReplaysScreenshotShowsTheLoseScreen) {
    // No --max-taps here, unlike the other replay tests: the game has to be lost for the lose
    // screen to open.
    const fs::path out = Simulate("run", "--games 2 --seed 21 --policy random --jobs 1");
    const fs::path shot = folder / "end.png";
    const Outcome replay =
        Chainup("replay --run " + out.string() + " --game 1 --offscreen --screenshot " + shot.string());
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    const testing_support::Picture picture(shot.string());
    // Checked before counting, as without a picture the pixel count below would mean nothing.
    ASSERT_TRUE(picture.loaded());
    // The lose screen's "Try again" button, a warm orange nothing else on the board shows.
    const int button = picture.Count([](const testing_support::Rgb& c) {
        return std::abs(c.r - 245) <= 3 && std::abs(c.g - 133) <= 3 && std::abs(c.b - 56) <= 3;
    });
    // More than one pixel in 40 must have the colour: in a picture of 400 by 800 that is over
    // 8000, so a few stray pixels are not enough.
    EXPECT_GT(button, picture.width() * picture.height() / 40);
}

// In the window the replay plays the same taps, in order, on the real clock; it stays open until
// it is closed (here by a quit signal once it says it is done).
TEST_F(SimulateCommandTest, AReplayInTheWindowPlaysTheSameTaps) {
    const std::string replay = std::string(CHAINUP_BINARY) + " replay --seed 42 --policy random --max-taps 2";
    // The headless replay of the same seed, policy and tap limit gives the list of taps the window
    // has to match.
    const Outcome script = Chainup("replay --headless --seed 42 --policy random --max-taps 2");
    ASSERT_EQ(script.exitCode, 0) << script.err;
    const fs::path out = folder / "window.txt";
    // The replay runs in the background with SDL's dummy video driver, which needs no display. The
    // loop looks for the done line up to 600 times, 0.1 s apart, so it gives up after about a
    // minute and sends the signal anyway. The final wait makes the replay's exit code that of the
    // whole script.
    const std::string shell = "SDL_VIDEODRIVER=dummy " + replay + " > " + out.string() + " 2>&1 & pid=$!; " +
                              "for i in $(seq 600); do grep -q \"window: done\" " + out.string() +
                              " && break; sleep 0.1; done; kill -TERM $pid; wait $pid";
    // The script is wrapped in single quotes, so it may contain only double ones.
    const int status = std::system(("bash -c '" + shell + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // Zero shows that the replay handled the signal and closed in order; a process killed by
    // SIGTERM would give 128 + 15 = 143 in bash.
    EXPECT_EQ(WEXITSTATUS(status), 0) << Read(out);
    // Keeps what follows the prefix on lines that start with it, so that the window's taps and the
    // headless ones can be compared although their prefixes differ.
    const auto taps = [](const std::string& text, const std::string& prefix) {
        std::vector<std::string> found;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
        return found;
    };
    const std::string played = Read(out);
    EXPECT_NE(played.find("window: done"), std::string::npos) << played;
    EXPECT_EQ(taps(played, "window: tap "), taps(script.out, "tap ")) << played;
    // Two empty lists would also be equal, so the script must hold at least one tap.
    EXPECT_FALSE(taps(script.out, "tap ").empty());
}

TEST_F(SimulateCommandTest, TheReportHoldsItsFiguresAndNothingFromOutside) {
    // The compared settings differ from the shipped ones in one value, which is enough for the two
    // sets of games to differ below.
    const fs::path other = SettingsWith("other", "NumberToMerge", "3");
    const fs::path out = Simulate("compared", "--games 12 --seed 2 --jobs 4 --compare " + other.string());
    const std::string html = Read(out / "report.html");
    // Counts places where the text occurs in the report, moving on by one character after each
    // find.
    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (auto at = html.find(text); at != std::string::npos; at = html.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<svg class='histogram'"), 3u);
    EXPECT_EQ(count("<svg class='survival'"), 1u);
    EXPECT_EQ(count("<svg class='hazard'"), 1u);
    EXPECT_EQ(count("<svg class='first-reach'"), 0u);  // drawn from a trace only
    EXPECT_GT(count("#2b6cb0"), 0u);
    EXPECT_GT(count("#dd6b20"), 0u);
    EXPECT_EQ(count("difference of means"), 1u);
    EXPECT_NE(html.find(other.string()), std::string::npos);
    // These would load or link to something outside the page. The report must open complete from
    // its single file, without a network.
    for (const char* outside : {"http:", "https:", "src=", "href=", "<script", "<link", "@import", "url("})
        EXPECT_EQ(count(outside), 0u) << outside;

    const auto summary = nlohmann::json::parse(Read(out / "summary.json"));
    EXPECT_EQ(summary["settings"]["games"], 12);
    EXPECT_EQ(summary["compare"]["resources"], other.string());
    EXPECT_TRUE(summary["difference"]["random"]["score"]["ci95"].is_array());
    const std::string compared = Read(out / "games-compare.csv");
    // A header and twelve games.
    EXPECT_EQ(std::count(compared.begin(), compared.end(), '\n'), 13);
    EXPECT_NE(compared, Read(out / "games.csv"));
}

TEST_F(SimulateCommandTest, ATraceHoldsEveryTapOfEveryModelAndTheReportDrawsIt) {
    const fs::path out = Simulate("traced", "--games 25 --seed 3 --policies random,rollouts:10 --max-taps 60 --trace");
    std::istringstream games(Read(out / "games.csv"));
    std::string line;
    std::getline(games, line);
    // Two policies play the same game indexes, so the index alone would not do as a key.
    std::map<std::pair<std::string, int>, int> tapsOf;  // (policy, game) -> taps
    while (std::getline(games, line)) {
        std::istringstream fields(line);
        // The row's first four fields, in the order of the file; the rest is not needed.
        std::string index, seed, policy, taps;
        std::getline(fields, index, ',');
        std::getline(fields, seed, ',');
        std::getline(fields, policy, ',');
        std::getline(fields, taps, ',');
        tapsOf[{policy, std::stoi(index)}] = std::stoi(taps);
    }
    // 25 games for each of the two policies.
    EXPECT_EQ(tapsOf.size(), 50u);
    // Every game's taps are numbered 1, 2, ... up to its row's count.
    std::istringstream trace(Read(out / "taps.csv"));
    std::getline(trace, line);
    EXPECT_EQ(line, "game,policy,tap,taps_left,highest_number,merges,chain_length,eliminations,score");
    std::map<std::pair<std::string, int>, int> traced;
    while (std::getline(trace, line)) {
        std::istringstream fields(line);
        std::string index, policy, tap;
        std::getline(fields, index, ',');
        std::getline(fields, policy, ',');
        std::getline(fields, tap, ',');
        // A game met for the first time starts at 0, so its first tap must be 1 and each later one
        // must be one higher. Rows of different games may be mixed, but a gap or a repeat within
        // one game fails. At the end the count is the number of taps traced.
        int& count = traced[std::pair(policy, std::stoi(index))];
        EXPECT_EQ(std::stoi(tap), ++count) << line;
    }
    // Comparing the whole maps also catches a game that is in one file but not in the other.
    EXPECT_EQ(traced, tapsOf);

    const std::string html = Read(out / "report.html");
    for (const char* chart : {"<svg class='first-reach'", "<svg class='chains'", "rollouts:10"})
        EXPECT_NE(html.find(chart), std::string::npos) << chart;
    const auto summary = nlohmann::json::parse(Read(out / "summary.json"));
    EXPECT_EQ(summary["settings"]["skill_depth"]["between"], nlohmann::json::array({"random", "rollouts:10"}));
    // The search player outlasts the careless one.
    EXPECT_GT(summary["settings"]["skill_depth"]["difference"]["taps"]["mean"].get<double>(), 0);
}

TEST_F(SimulateCommandTest, ASweepPlaysEachValueOnTheSameSeedsAndOpensWithItsVerdict) {
    // Two settings with two values each give four combinations, and the first uses the plain name
    // games.csv. The target's quotes are for the shell, as it contains spaces.
    const fs::path out = Simulate("swept",
                                  "--games 40 --seed 5 --policy greedy --sweep Gameplay.MaxNumberSpawnSubtractor=2,3"
                                  " --sweep Gameplay.NumberToMerge=2,3 --target \"median taps 1..99999\"");
    for (const char* file : {"games.csv", "games-2.csv", "games-3.csv", "games-4.csv"})
        EXPECT_TRUE(fs::exists(out / file)) << file;
    // The first and last combinations differ in both settings, so equal files would mean that the
    // values never reached the games.
    EXPECT_NE(Read(out / "games.csv"), Read(out / "games-4.csv"));
    const auto summary = nlohmann::json::parse(Read(out / "summary.json"));
    EXPECT_EQ(summary["settings"]["resources"], "MaxNumberSpawnSubtractor=2, NumberToMerge=2");
    // The first combination is reported under "settings" and serves as the base, which leaves
    // three here. The last of them, at index 2, has the second value of both settings.
    EXPECT_EQ(summary["sweep"].size(), 3u);
    EXPECT_EQ(summary["sweep"][2]["resources"], "MaxNumberSpawnSubtractor=3, NumberToMerge=3");
    EXPECT_TRUE(summary["sweep"][0]["difference_from_first"]["greedy"]["taps"]["p"].is_number());
    // One check for each combination. The target's range is so wide that the test does not hang on
    // the exact median.
    ASSERT_EQ(summary["verdict"]["checks"].size(), 4u);
    for (const auto& check : summary["verdict"]["checks"]) EXPECT_EQ(check["verdict"], "meets the target");
    const std::string html = Read(out / "report.html");
    // The verdict must come before the first figure. If it were missing, find would give npos, the
    // largest value, and the check would fail as well.
    EXPECT_LT(html.find("Verdict: median taps 1..99999"), html.find("<figure>"));

    // A value out of its settings' range stops the run before any game, naming the value.
    const Outcome bad =
        Chainup("simulate --games 5 --sweep Gameplay.MaxNumberSpawnSubtractor=1,65 --out " + (folder / "bad").string());
    // A value the settings refuse gives exit code 3, while a field that does not exist, further
    // down, is a mistake in the arguments and gives 2.
    EXPECT_EQ(bad.exitCode, 3);
    EXPECT_NE(bad.err.find("--sweep MaxNumberSpawnSubtractor=65"), std::string::npos) << bad.err;
    // The good value 1 comes before 65 in the list, yet no games are written for it: the values
    // are checked before play starts.
    EXPECT_FALSE(fs::exists(folder / "bad" / "games.csv"));
    const Outcome missing = Chainup("simulate --games 5 --sweep Gameplay.Nope=1 --out " + (folder / "bad").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("Gameplay.json has no number Nope"), std::string::npos) << missing.err;
}

// Games of a known temperature written as the game's summaries, among lines the fit must skip.
TEST_F(SimulateCommandTest, ACalibrationFindsTheTemperatureOfItsGamesAndCountsWhatItSkipped) {
    // The fit below uses another seed, so it has to find the temperature from the results and not
    // by playing the same games again.
    const fs::path run = Simulate("played", "--games 80 --seed 31 --policy softmax:2 --jobs 2");
    std::ifstream csv(run / "games.csv");
    std::string row;
    std::getline(csv, row);
    std::ofstream analytics(folder / "analytics.jsonl");
    // The started event is no summary and is passed over without being counted. The resumed game
    // is left out and counted as such. The three bad lines are the one that is not JSON, the one
    // with negative taps and the last, whose 10,000 open brackets try the parser with deep
    // nesting.
    analytics
        << "{\"event\":\"game_started\",\"level\":null}\n"
        << "{\"event\":\"game_summary\",\"taps\":7,\"score\":900,\"bestNumber\":5,\"seconds\":3,\"resumed\":true}\n"
        << "not json\n"
        << "{\"event\":\"game_summary\",\"taps\":-1,\"score\":0,\"bestNumber\":4,\"seconds\":1,\"resumed\":false}\n"
        << std::string(10'000, '[') << "\n";
    // The header was read above, so games counts from 0 and the seconds come out as 0.5, 2.5, 4.5
    // and so on. Fields 3, 4 and 5 of the row are the taps, the score and the highest number.
    // These lines end in "\r\n", which the reader must accept beside the plain ends above.
    for (int games = 0; std::getline(csv, row); ++games) {
        std::istringstream fields(row);
        std::vector<std::string> cells;
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        analytics << "{\"event\":\"game_summary\",\"taps\":" << cells[3] << ",\"score\":" << cells[4]
                  << ",\"bestNumber\":" << cells[5] << ",\"seconds\":" << 2 * games << ".5,\"resumed\":false}\r\n";
    }
    // Writes out what is still buffered; the command below reads the file while this stream is in
    // scope.
    analytics.close();

    const Outcome fit =
        Chainup("simulate --calibrate " + (folder / "analytics.jsonl").string() + " --games 100 --seed 5 --jobs 3");
    ASSERT_EQ(fit.exitCode, 0) << fit.err;
    EXPECT_NE(fit.out.find(": 80 finished games; 1 game resumed from a save left out (its taps before the restart "
                           "are not known); 3 bad lines skipped (the first is line 3)."),
              std::string::npos)
        << fit.out;
    const std::string best = "Best fit: softmax:";
    const auto at = fit.out.find(best);
    ASSERT_NE(at, std::string::npos) << fit.out;
    // std::stod stops at the first character that is not part of the number, so the text after the
    // temperature does no harm.
    const double temperature = std::stod(fit.out.substr(at + best.size()));
    // The fit may be off by a factor of 1.3 either way, so a value from about 1.54 to 2.6 passes
    // for the true 2.
    EXPECT_GT(temperature, 2 / 1.3) << fit.out;
    EXPECT_LT(temperature, 2 * 1.3) << fit.out;
    EXPECT_NE(fit.out.find("Goodness: taps KS D = "), std::string::npos) << fit.out;
}

TEST_F(SimulateCommandTest, HelpPrintsTheUsageAndPlaysNothing) {
    // Both commands print the same usage, on standard output and with exit code 0, as asking for
    // help is no error.
    for (const char* command : {"simulate --help", "replay --help"}) {
        const Outcome run = Chainup(command);
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_NE(run.out.find("usage: chainup simulate"), std::string::npos) << command;
        EXPECT_NE(run.out.find("chainup simulate --calibrate FILE"), std::string::npos) << command;
    }
}

TEST_F(SimulateCommandTest, BadInputStopsWithAClearMessageAndItsExitCode) {
    // The field exists but holds text where a number belongs, so reading the settings must fail
    // and name it.
    const fs::path broken = SettingsWith("broken", "MergeTime", "\"soon\"");
    // Both files of a run are present, but the summary does not describe one, which is a different
    // failure from a folder that cannot be read.
    fs::create_directories(folder / "garbage");
    std::ofstream(folder / "garbage" / "games.csv") << "not,a,run\n";
    std::ofstream(folder / "garbage" / "summary.json") << "{}";
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    // Exit code 2 stands for bad arguments or files and 3 for bad settings. The calibration with
    // broken settings still gives 2, because its missing file is noticed first. The garbage
    // games.csv holds a single line, hence the one bad line and no finished games.
    const Case cases[] = {
        {"simulate --games 0 --out x", 2, "--games expects"},
        {"simulate --games 2", 2, "needs --out"},
        {"simulate --games 2 --out " + (folder / "o").string() + " --resources " + broken.string(), 3, "MergeTime"},
        {"simulate --games 2 --out " + (folder / "o").string() + " --compare " + broken.string(), 3, "MergeTime"},
        {"simulate --merge " + (folder / "garbage").string() + " --out " + (folder / "o").string(), 2,
         "says nothing of its run"},
        {"simulate --merge " + (folder / "none").string() + " --out " + (folder / "o").string(), 2, "cannot read"},
        {"simulate --games 2 --out " + (folder / "garbage" / "games.csv").string(), 2, "cannot be made a folder"},
        {"simulate --calibrate " + (folder / "none.jsonl").string(), 2, "cannot read"},
        {"simulate --calibrate " + folder.string(), 2, "cannot read"},
        {"simulate --calibrate " + (folder / "garbage" / "games.csv").string(), 2,
         "holds too few finished games: 0 of the 30 a fit needs (bad lines: 1)"},
        {"simulate --calibrate x.jsonl --games 5", 2, "--games expects a whole number from 100"},
        {"simulate --calibrate x.jsonl --out " + (folder / "o").string(), 2, "unknown argument \"--out\""},
        {"simulate --calibrate x.jsonl --resources " + broken.string(), 2, "cannot read x.jsonl"},
        {"replay --policy random", 2, "needs --seed"},
        {"replay --seed 1 --headless --offscreen", 2, "give one"},
    };
    for (const Case& c : cases) {
        const Outcome run = Chainup(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
    }
}

// Root writes anywhere, so a root test runs the simulation as nobody. Not one game is played.
TEST_F(SimulateCommandTest, AnOutputFolderThatCannotBeWrittenStopsTheRunBeforeTheFirstGame) {
    const fs::path out = folder / "read-only";
    fs::create_directories(out);
    // Write permission goes only after the folder has been made; reading and entering it stay
    // allowed, so writing is the one thing that fails.
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    // The parent must let others pass through, or the user without rights could not reach the
    // output folder and would fail for another reason.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // An ordinary user is stopped by the missing permission as it is; only root has to change to
    // the ids 65534 and drop its groups.
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // Built here and not with Chainup, because the change of user has to stand before the binary.
    // Standard error joins the output, so the pipe carries the message.
    const std::string command =
        asUser + CHAINUP_BINARY + " simulate --games 200 --jobs 1 --out " + out.string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string err;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) err.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << err;
    EXPECT_NE(err.find("--out " + out.string() + " cannot be written to: permission denied"), std::string::npos) << err;
    // The refusal must leave nothing behind, such as a file from trying whether the folder can be
    // written.
    EXPECT_TRUE(fs::is_empty(out));
}

}  // namespace
