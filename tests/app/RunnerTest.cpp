// The chainup executable as a user runs it: options, scripts, exit codes and what it prints.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/Base64.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("chainup-runner-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << content;
        return path.string();
    }

    Outcome Chainup(const std::string& arguments, const std::string& script = "") {
        const std::string scriptPath = Write("script.txt", script);
        const std::string errPath = (folder / "stderr.txt").string();
        const std::string command = std::string(CHAINUP_BINARY) + " " + arguments + " < " + scriptPath + " 2> " + errPath;
        Outcome run;
        FILE* pipe = ::popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream errFile(errPath);
        run.err.assign(std::istreambuf_iterator<char>(errFile), {});
        return run;
    }

    std::string Headless() const { return "--headless --data-dir " + (folder / "data").string() + " --script -"; }

    fs::path folder;
};

TEST_F(RunnerTest, FirstRunDumpsTheTutorialAndWritesTheSave) {
    const Outcome run = Chainup(Headless(), "dump\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["state"], "Tutorial");
    EXPECT_EQ(dump["taps"], 4);
    EXPECT_EQ(dump["width"], 2);
    EXPECT_EQ(dump["height"], 2);
    EXPECT_EQ(dump["board"], nlohmann::json::parse("[[2,2],[2,1]]"));
    for (const char* key : {"score", "best", "input", "screens", "texts"}) EXPECT_TRUE(dump.contains(key)) << key;

    std::ifstream saveFile(folder / "data" / "zubpp");
    const std::string encoded{std::istreambuf_iterator<char>(saveFile), {}};
    const auto decoded = engine::Base64::Decode(encoded);
    ASSERT_TRUE(decoded);
    const auto record = nlohmann::ordered_json::parse(*decoded);
    EXPECT_EQ(record.size(), 14u);
    EXPECT_EQ(record.begin().key(), "Level");
    EXPECT_EQ(record["tutorialDone"], false);
}

TEST_F(RunnerTest, ScriptedTapsPlayTheTutorialIntoAGame) {
    const Outcome run = Chainup(Headless() + " --seed 3", "tap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\ntap 1 0\nsettle\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["state"], "Gameplay");
    EXPECT_EQ(dump["taps"], 5);
    EXPECT_EQ(dump["width"], 5);
    EXPECT_EQ(dump["height"], 7);
}

TEST_F(RunnerTest, BadCommandLinesAndScriptLinesExitWithCodeTwo) {
    struct Case {
        std::string arguments, script, mentions;
    };
    const Case cases[] = {
        {"--headless --bogus", "", "--bogus"},
        {"--headless --seed x", "", "--seed"},
        {"--headless --screen 10by20", "", "--screen"},
        {Headless(), "dump\njump 3\n", "line 2"},
        {Headless(), "frames -1\n", "line 1"},
        {Headless(), "tap 9 9\n", "outside"},
    };
    for (const Case& c : cases) {
        const Outcome run = Chainup(c.arguments, c.script);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << " / " << c.script;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << "a bad line is found before anything runs: " << run.out;
    }
}

TEST_F(RunnerTest, ABrokenSettingsAssetStopsStartUpNamingFileAndField) {
    const fs::path resources = folder / "resources";
    fs::copy(CHAINUP_RESOURCES_DIR, resources, fs::copy_options::recursive);
    std::ifstream original(resources / "_Configuration" / "Levels.json");
    auto levels = nlohmann::json::parse(original);
    original.close();
    levels["Width"] = 0;
    Write("resources/_Configuration/Levels.json", levels.dump());

    const Outcome run = Chainup(Headless() + " --resources " + resources.string(), "dump\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find("Levels.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Width"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty());
}

TEST_F(RunnerTest, UnknownTemplatesAndNumbersJsonCannotHoldStopStartUpInEveryMode) {
    struct Case {
        const char* asset;
        std::string from, to;  // the shipped text and what replaces it
        std::string expected;  // the line after "chainup: <resources>/_Configuration/"
    };
    const Case cases[] = {
        {"GUI.json", R"("GameoverLoseScreen")", R"("Nope")",
         R"(GUI.json: field "AllGUIScreens[1].Template": no template named "Nope")"},
        {"Gameplay.json", R"("MergeTime": 0.15)", R"("MergeTime": 1e400)",
         R"(Gameplay.json: field "MergeTime": number out of range 1e400 at line 4, column 16)"},
    };
    const fs::path resources = folder / "resources";
    for (const Case& c : cases) {
        fs::remove_all(resources);
        fs::copy(CHAINUP_RESOURCES_DIR, resources, fs::copy_options::recursive);
        const fs::path asset = resources / "_Configuration" / c.asset;
        std::ifstream shippedFile(asset);
        std::string text{std::istreambuf_iterator<char>(shippedFile), {}};
        shippedFile.close();
        ASSERT_NE(text.find(c.from), std::string::npos) << c.asset;
        text.replace(text.find(c.from), c.from.size(), c.to);
        Write("resources/_Configuration/" + std::string(c.asset), text);

        const std::string data = " --data-dir " + (folder / "data").string() + " --resources " + resources.string();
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
