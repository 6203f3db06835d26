#include "engine/services/FileAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Log.h"

using namespace engine;

namespace {

class FileAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> Lines() const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // A folder per test, so tests may run side by side.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                         (std::string("FileAnalyticsTest.") +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::filesystem::path file = folder / "analytics.jsonl";
};

TEST_F(FileAnalyticsTest, AppendsOneJsonLinePerReport) {
    std::ofstream(file) << "{\"event\":\"earlier\"}\n";
    FileAnalytics analytics(file);

    analytics.GameStarted(std::nullopt);
    analytics.GameFinished(false, 120.0f, "0", {});
    analytics.GameFinished(true, 0.5f, std::nullopt, {{"mode", "daily"}});

    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"event":"earlier"})",
                           R"({"event":"game_started","level":null})",
                           R"({"event":"game_finished","levelComplete":false,"score":120.0,"level":"0"})",
                           R"({"event":"game_finished","levelComplete":true,"score":0.5,"level":null,"extra":{"mode":"daily"}})",
                       }));
}

TEST_F(FileAnalyticsTest, AReportThatCannotBeWrittenIsDroppedWithAWarning) {
    const std::filesystem::path unwritable = folder / "missing" / "analytics.jsonl";
    FileAnalytics analytics(unwritable);
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });

    EXPECT_NO_THROW(analytics.GameStarted("1"));
    Log::SetSink(previous);

    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(unwritable.string()), std::string::npos) << warnings[0];
}

TEST_F(FileAnalyticsTest, TextThatIsNotUtf8IsReplacedRatherThanThrown) {
    FileAnalytics analytics(file);

    EXPECT_NO_THROW(analytics.GameStarted(std::string("\xff")));

    EXPECT_EQ(Lines(), (std::vector<std::string>{"{\"event\":\"game_started\",\"level\":\"\xEF\xBF\xBD\"}"}));
}

}  // namespace
