/*
 * Checks that a window's rectangle survives being saved as JSON and loaded again, and that bad
 * input is turned away. Parse works on text alone and gives either a rectangle or the reason for
 * rejecting it; Load adds the file reading and logs a warning for a bad file. Save applies bounds
 * as well, so a bad rectangle does not replace a good file.
 */
#include "engine/backends/WindowPlacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/FileStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(WindowPlacementTest, ReadsAGoodFileAndRejectsEveryBadOneWithItsReason) {
    struct Case {
        const char* text;
        const char* problem;  // empty for a good file
        WindowRect rect;
    };
    // The second good row shows that key order is free, unknown keys are ignored and the bounds
    // themselves are allowed; 89 and 65537 lie just outside. The width 4294967836 is 2^32 + 540,
    // so cutting it to 32 bits would make it pass as 540.
    const Case cases[] = {
        {R"({"x": 120, "y": 80, "width": 540, "height": 960})", "", {120, 80, 540, 960}},
        {R"({"height": 160, "width": 90, "y": -65536, "x": 65536, "note": 1})", "", {65536, -65536, 90, 160}},
        {"", "not a JSON object", {}},
        {"[120, 80, 540, 960]", "not a JSON object", {}},
        {R"({"x": 120, "y": 80, "width": 540)", "not a JSON object", {}},
        {R"({"x": 120, "y": 80, "width": 540})", R"(no "height")", {}},
        {R"({"x": 1.5, "y": 80, "width": 540, "height": 960})", R"("x" is not an integer)", {}},
        {R"({"x": 120, "y": "80", "width": 540, "height": 960})", R"("y" is not an integer)", {}},
        {R"({"x": 120, "y": 80, "width": 89, "height": 960})", R"("width" is outside 90 to 16384)", {}},
        {R"({"x": 120, "y": 80, "width": 540, "height": -960})", R"("height" is outside 90 to 16384)", {}},
        {R"({"x": 65537, "y": 80, "width": 540, "height": 960})", R"("x" is outside -65536 to 65536)", {}},
        // Past every integer type: no wrap-around into a small value.
        {R"({"x": 120, "y": 18446744073709551615, "width": 540, "height": 960})",
         R"("y" is outside -65536 to 65536)",
         {}},
        {R"({"x": 120, "y": 80, "width": 4294967836, "height": 960})", R"("width" is outside 90 to 16384)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const WindowPlacement::Parsed parsed = WindowPlacement::Parse(c.text);
        EXPECT_EQ(parsed.problem, c.problem);
        EXPECT_EQ(parsed.rect.has_value(), std::string(c.problem).empty());
        // A rejected text has no rectangle, so the default one stands in and matches the empty
        // braces of its row.
        EXPECT_EQ(parsed.rect.value_or(WindowRect{}), c.rect);
    }
}

TEST(WindowPlacementTest, SaveThenLoadGivesThePlacementBack) {
    testing_support::TempFolder folder;
    const std::string path = folder.Path() + "/window.json";
    EXPECT_EQ(WindowPlacement::Load(path), std::nullopt) << "a first launch";
    WindowPlacement::Save(path, {-200, 35, 405, 720});
    // The negative x is kept, as a display may lie left of the main one. The outer parentheses
    // stop the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(WindowPlacement::Load(path), (WindowRect{-200, 35, 405, 720}));
}

TEST(WindowPlacementTest, ABadFileIsLoggedAndLeftUnused) {
    testing_support::TempFolder folder;
    const std::string path = folder.Path() + "/window.json";
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    // The oversized text is one byte over the limit and all spaces. Its expected message is "not
    // read" and not the JSON one, which shows that the size is checked before any parsing.
    const Case cases[] = {
        {"garbage", "\x01\xff not json", "not a JSON object"},
        {"too large a file", std::string(WindowPlacement::kMaxFileBytes + 1, ' '), "not read"},
        {"out of bounds", R"({"x": 0, "y": 0, "width": 100000, "height": 960})", R"("width" is outside)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileStore::WriteAtomic(path, c.text);
        // A new capture for each case, begun after the file is written, so the single warning
        // counted below comes from Load.
        testing_support::LogCapture log;
        EXPECT_EQ(WindowPlacement::Load(path), std::nullopt);
        const auto warnings = log.Messages(LogLevel::Warning);
        // Must stop the test on failure, since the next lines index the first warning.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("fitted size"), std::string::npos) << warnings[0];
    }
    // The file from the last case has to go first, because a directory cannot be created over it.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // a folder where the file should be
    testing_support::LogCapture log;
    EXPECT_EQ(WindowPlacement::Load(path), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(WindowPlacementTest, ASaveThatCannotBeMadeOrIsOutOfBoundsKeepsTheLastGoodFile) {
    testing_support::TempFolder folder;
    const std::string path = folder.Path() + "/window.json";
    WindowPlacement::Save(path, {10, 20, 540, 960});
    testing_support::LogCapture log;
    // A height of 50 is under the minimum of 90, so Save refuses it and the file from the first
    // save stays.
    WindowPlacement::Save(path, {10, 20, 540, 50});  // a collapsed window
    WindowPlacement::Save(folder.Path() + "/no/such/folder/window.json", {10, 20, 540, 960});
    // One warning for each failed save: the rectangle out of bounds and the folder that does not
    // exist.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(WindowPlacement::Load(path), (WindowRect{10, 20, 540, 960}));
}

}  // namespace
}  // namespace engine
