/*
 * Sends reports to FileAnalytics and reads the resulting file back from a temporary folder. Beyond
 * the format of the lines, the tests cover rotation and the cases where a report cannot be
 * written: it is then dropped with a warning, and the file is left as it was. Some tests change
 * state shared by the whole process, namely the file size limit, a signal handler and
 * PersistentData, and put it back or reset it before they end.
 */
#include "engine/services/FileAnalytics.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Log.h"
#include "engine/storage/PersistentData.h"
#include "tests/support/FifoWatch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResetPlatform.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class FileAnalyticsTest : public ::testing::Test {
protected:
    std::vector<std::string> Lines() const { return LinesOf(file); }
    static std::vector<std::string> LinesOf(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        // getline drops the newline and also returns a last line that lacks one, so a half-written
        // line would show up as an extra entry.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    testing_support::TempFolder temp;
    // Members are initialised in the order they are declared, so temp must come before folder, and
    // folder before file.
    const std::filesystem::path folder{temp.Path()};
    const std::filesystem::path file = folder / "analytics.jsonl";
};

TEST_F(FileAnalyticsTest, AppendsOneJsonLinePerReport) {
    std::ofstream(file) << "{\"event\":\"earlier\"}\n";
    FileAnalytics analytics(file);

    analytics.GameStarted(std::nullopt);
    analytics.GameFinished(false, 120.0f, "0", {});
    analytics.GameFinished(true, 0.5f, std::nullopt, {{"mode", "daily"}});
    // Whole numbers stay whole (a count must read back as one); JSON holds no infinity.
    analytics.Report("game_summary",
                     {{"taps", 31.0}, {"seconds", 48.5}, {"big", 1e300}, {"odd", -HUGE_VAL}, {"resumed", false}});

    // The earlier line survives, so reports are appended. A score keeps its decimal point even
    // when whole, while whole report fields lose theirs, and an empty map leaves out "extra"
    // altogether.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  R"({"event":"earlier"})",
                  R"({"event":"game_started","level":null})",
                  R"({"event":"game_finished","levelComplete":false,"score":120.0,"level":"0"})",
                  R"({"event":"game_finished","levelComplete":true,"score":0.5,"level":null,"extra":{"mode":"daily"}})",
                  R"({"event":"game_summary","taps":31,"seconds":48.5,"big":1e+300,"odd":null,"resumed":false})",
              }));
}

TEST_F(FileAnalyticsTest, AReportThatCannotBeWrittenIsDroppedWithAWarning) {
    const std::filesystem::path unwritable = folder / "missing" / "analytics.jsonl";
    FileAnalytics analytics(unwritable);
    testing_support::LogCapture log;

    EXPECT_NO_THROW(analytics.GameStarted("1"));

    const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);

    // The missing parent folder is not created on the way.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(unwritable.string()), std::string::npos) << warnings[0];
}

TEST_F(FileAnalyticsTest, TextThatIsNotUtf8IsReplacedRatherThanThrown) {
    FileAnalytics analytics(file);

    EXPECT_NO_THROW(analytics.GameStarted(std::string("\xff")));

    // The byte 0xFF never occurs in valid UTF-8; EF BF BD is the encoding of U+FFFD, the
    // replacement character.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"{\"event\":\"game_started\",\"level\":\"\xEF\xBF\xBD\"}"}));
}

TEST_F(FileAnalyticsTest, AFileAboutToPassTheLimitIsRotatedKeepingOneOldFile) {
    const std::filesystem::path old = folder / "analytics.jsonl.1";
    std::ofstream(old) << "oldest\n";
    const std::string fits = R"({"event":"game_started","level":null})";
    // The 2 stands for two newlines, the filler's own and the one after the report, so the file
    // and the first report together come to exactly kMaxFileBytes.
    const std::string filler = std::string(FileAnalytics::kMaxFileBytes - fits.size() - 2, 'x') + "\n";
    std::ofstream(file) << filler;
    FileAnalytics analytics(file);

    analytics.GameStarted(std::nullopt);
    // Reaching the limit exactly does not rotate the file; the next report would pass it, so that
    // one does.
    EXPECT_EQ(std::filesystem::file_size(file), FileAnalytics::kMaxFileBytes);
    analytics.GameStarted("1");

    EXPECT_EQ(Lines(), std::vector<std::string>{R"({"event":"game_started","level":"1"})"});
    const std::vector<std::string> rotated = LinesOf(old);
    ASSERT_EQ(rotated.size(), 2u);
    // The former old file is gone: the rotated one holds the filler and the report that still
    // fitted.
    EXPECT_EQ(rotated[0], filler.substr(0, filler.size() - 1));
    EXPECT_EQ(rotated[1], fits);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

TEST_F(FileAnalyticsTest, AFifoOrAFolderAtThePathDropsTheReportWithoutBlocking) {
    testing_support::LogCapture log;
    testing_support::FifoWatch fifo(file.string());
    FileAnalytics analytics(file);
    // Opening a FIFO for writing normally waits until someone reads from it, which would hang the
    // caller.
    EXPECT_TRUE(fifo.ReturnsUnaided([&] { analytics.GameStarted("1"); }));

    FileAnalytics intoAFolder(folder);
    intoAFolder.GameStarted("1");

    ASSERT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_NE(log.Lines()[0].message.find(file.string()), std::string::npos) << log.Lines()[0].message;
    EXPECT_NE(log.Lines()[0].message.find("not a regular file"), std::string::npos) << log.Lines()[0].message;
    // The FIFO is left in place, neither removed nor replaced by a file.
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

// A disk that fills up mid-line, as the file size limit makes it: the system takes what fits.
TEST_F(FileAnalyticsTest, AReportCutShortByAFullDiskLeavesNoHalfLineBehind) {
    const std::string earlier = R"({"event":"earlier"})";
    std::ofstream(file) << earlier << '\n';
    FileAnalytics analytics(file);
    testing_support::LogCapture log;
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The file already holds earlier.size() + 1 bytes, so 10 bytes of the new line fit before the
    // limit stops the write. The hard limit stays as it was, because an unprivileged process could
    // not raise it again.
    const rlimit tight{earlier.size() + 11, limit.rlim_max};
    // By default this signal ends the process; when it is ignored, the write past the limit fails
    // with an error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    analytics.GameStarted("1");
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The 10 bytes that did fit are taken off again. Had they stayed, the next report would have
    // been joined to them on one line.
    EXPECT_EQ(std::filesystem::file_size(file), earlier.size() + 1);
    analytics.GameStarted("2");
    EXPECT_EQ(Lines(), (std::vector<std::string>{earlier, R"({"event":"game_started","level":"2"})"}));
}

TEST_F(FileAnalyticsTest, WhileTheSaveCannotBeWrittenNoReportTakesItsSpace) {
    testing_support::ResetPlatform(folder.string());
    const std::string save = (folder / "zubpp").string();
    std::filesystem::create_directory(save);  // nothing can replace a folder
    FileAnalytics analytics(file);
    testing_support::LogCapture log;
    // This failed save is what holds reports back: the analytics file itself could be written.
    EXPECT_THROW(PersistentData::Store().WriteAtomic(save, "record", FileStore::Durability::Synced),
                 std::filesystem::filesystem_error);
    analytics.GameStarted("1");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    std::filesystem::remove(save);
    // Once a save succeeds, reports are written again. The one dropped in between is not made up
    // for, so only the second appears.
    PersistentData::Store().WriteAtomic(save, "record", FileStore::Durability::Synced);
    analytics.GameStarted("2");
    EXPECT_EQ(Lines(), std::vector<std::string>{R"({"event":"game_started","level":"2"})"});
    // PersistentData still points at the temporary folder, which goes away with the fixture.
    PersistentData::Reset();
}

}  // namespace
