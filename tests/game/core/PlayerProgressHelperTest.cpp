/*
 * Checks how the player's record is written to and read from one encoded JSON file, down to the
 * exact bytes. A test usually puts some content at the save path, reads it through
 * PlayerProgressHelper, and then looks at three things: the record returned, the files now in the
 * folder and the lines logged. Content that cannot be read must give a new record, while the old
 * content moves to a zubpp.corrupt name. The fixture gives each test its own temporary folder and
 * log, and points the game's data path at that folder before the test body runs.
 */
#include "game/core/PlayerProgressHelper.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/PersistentData.h"
#include "game/core/SaveEncoding.h"
#include "tests/support/FifoWatch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

using engine::LogLevel;
using game::GameData;
using game::PlayerProgress;
using game::PlayerProgressHelper;
using game::SaveEncoding;

namespace {

// Key order, spacing and the 0.0 of the quit time all count, because this text is compared as a
// string. A record without a board is still written with an empty one.
const std::string kNewRecordJson =
    R"({"Level":0,"globalLevelDoneCount":0,"tutorialDone":false,"currency":0,"score":0,"bestScore":0,)"
    R"("gameData":{"TapsLeft":0,"Tiles":[]},"musicOn":true,"sfxOn":true,"hapticOn":true,"appQuitTime":0.0,)"
    R"("appQuitDateTime":{},"finishedTutorials":0,"isLevelSaved":false})";

class PlayerProgressHelperTest : public testing::Test {
protected:
    // Members are built before this body runs, so the folder already exists and the log is already
    // in place when the game is reset.
    PlayerProgressHelperTest() { testing_support::ResetGame(folder.Path()); }
    // This body runs before the members are destroyed, so the data path is reset while the folder
    // is still there.
    ~PlayerProgressHelperTest() override { engine::PersistentData::Reset(); }

    void WriteSaveFile(const std::string& content) { folder.Write("zubpp", content); }
    std::string SavedJson() const { return SaveEncoding::Decode(folder.Read("zubpp")); }
    bool CorruptCopyExists() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            // The prefix also matches the numbered copies, such as zubpp.corrupt.3.
            if (entry.path().filename().string().starts_with("zubpp.corrupt")) return true;
        }
        return false;
    }
    // The last log line, which says what became of the save file.
    const std::string& LastLine() const { return log.Lines().back().message; }

    testing_support::TempFolder folder;
    testing_support::LogCapture log;
};

// A saved board of the shipped 5 x 7 size, with positions as the grid lays them out.
std::shared_ptr<GameData> FullBoard() {
    auto board = std::make_shared<GameData>(4);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Row 0, column 0 lies at (-2, 3) and row 6, column 4 at (2, -2.6). The steps of 0.1
            // give floats with no exact decimal-to-binary match, so a save that rounds too early
            // would not read back equal.
            const engine::Vector3 position{-2.0f + column, 3.0f - row + 0.1f * column, 0.0f};
            // Numbers run from 1 to 9 and start again: row 1, column 3 gets 1 + 8 % 9 = 9, and the
            // next tile gets 1 + 9 % 9 = 1.
            board->Tiles.emplace_back(position, 1 + (row * 5 + column) % 9);
        }
    }
    return board;
}

TEST_F(PlayerProgressHelperTest, TheSaveFileLivesInTheDataFolder) {
    EXPECT_EQ(PlayerProgressHelper::SaveFilePath(), folder.Path() + "/zubpp");
}

TEST_F(PlayerProgressHelperTest, FirstStartWritesANewRecordThatReadsBackTheSame) {
    const PlayerProgress progress = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_EQ(progress, PlayerProgress{});
    ASSERT_TRUE(std::filesystem::exists(PlayerProgressHelper::SaveFilePath()));
    // The first read found no file and wrote one, so this second read takes the path through the
    // file.
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
    EXPECT_FALSE(CorruptCopyExists());
    // A missing file is the normal first start and must not be reported as a problem.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(PlayerProgressHelperTest, ANewRecordIsWrittenByteForByte) {
    PlayerProgressHelper::ReadPlayerProgress();
    const std::string content = folder.Read("zubpp");
    EXPECT_EQ(content, SaveEncoding::Encode(kNewRecordJson));
    EXPECT_EQ(SavedJson(), kNewRecordJson);
}

// Saves follow one another on every settled turn: each writes its own record and nothing of the
// one before, whether the board grew, shrank or went.
TEST_F(PlayerProgressHelperTest, EachSaveWritesExactlyItsOwnRecordWhateverCameBefore) {
    PlayerProgress full;
    full.score = 9;
    full.isLevelSaved = true;
    full.gameData = FullBoard();
    PlayerProgress oneTile;
    oneTile.gameData = std::make_shared<GameData>(2);
    // isLevelSaved stays false here, yet the tile is expected in the file: writing keeps the board
    // it is given, and it is reading that drops a board not marked as saved.
    oneTile.gameData->Tiles.emplace_back(engine::Vector3{0.5f, -1.0f, 0.0f}, 3);
    const std::string oneTileJson =
        R"({"Level":0,"globalLevelDoneCount":0,"tutorialDone":false,"currency":0,"score":0,"bestScore":0,)"
        R"("gameData":{"TapsLeft":2,"Tiles":[{"Position":{"x":0.5,"y":-1.0,"z":0.0},"Number":3}]},"musicOn":true,)"
        R"("sfxOn":true,"hapticOn":true,"appQuitTime":0.0,"appQuitDateTime":{},"finishedTutorials":0,)"
        R"("isLevelSaved":false})";

    PlayerProgressHelper::SavePlayerProgress(&full);
    const PlayerProgress newRecord;
    // A short record follows a long one, so any tiles left over from the full board would show in
    // the text.
    PlayerProgressHelper::SavePlayerProgress(&newRecord);
    EXPECT_EQ(SavedJson(), kNewRecordJson);
    PlayerProgressHelper::SavePlayerProgress(&full);
    PlayerProgressHelper::SavePlayerProgress(&oneTile);
    EXPECT_EQ(SavedJson(), oneTileJson);
    PlayerProgressHelper::SavePlayerProgress(&full);
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), full);
}

TEST_F(PlayerProgressHelperTest, EveryFieldRoundTrips) {
    // Every value set below differs from that of a new record, so a field lost in writing or
    // reading cannot pass unnoticed.
    PlayerProgress progress;
    progress.Level = 3;
    progress.globalLevelDoneCount = 4;
    progress.tutorialDone = true;
    progress.currency = 5;
    progress.score = 6;
    progress.bestScore = 7;
    progress.gameData = FullBoard();
    progress.musicOn = false;
    progress.sfxOn = false;
    progress.hapticOn = false;
    // Doubles of this size lie about 0.00000012 apart, so the literal is rounded first, and the
    // file must then carry enough digits to give back that same double.
    progress.appQuitTime = 1063995150.1234567891;
    progress.finishedTutorials = 8;
    // Without this mark the reader would drop the board, and the comparison would fail.
    progress.isLevelSaved = true;
    EXPECT_TRUE(PlayerProgressHelper::SavePlayerProgress(&progress));
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), progress);
}

TEST_F(PlayerProgressHelperTest, ABoardOf35TilesIsWrittenWholeAndReadsBack) {
    PlayerProgress progress;
    progress.tutorialDone = true;
    progress.isLevelSaved = true;
    progress.gameData = FullBoard();
    PlayerProgressHelper::SavePlayerProgress(&progress);

    // Parsed with the JSON library and not with the reader under test, so a mistake shared by
    // writer and reader would still show.
    const nlohmann::json saved = nlohmann::json::parse(SavedJson());
    EXPECT_EQ(saved["gameData"]["TapsLeft"], 4);
    ASSERT_EQ(saved["gameData"]["Tiles"].size(), 35u);
    for (const auto& tile : saved["gameData"]["Tiles"]) {
        // Position and Number are the only keys a tile may have.
        EXPECT_EQ(tile.size(), 2u);
        EXPECT_TRUE(tile["Position"].contains("x") && tile["Position"].contains("y") && tile["Position"].contains("z"));
        EXPECT_TRUE(tile["Number"].is_number_integer());
    }

    const PlayerProgress read = PlayerProgressHelper::ReadPlayerProgress();
    ASSERT_TRUE(read.gameData);
    // Compares the boards themselves, not the two pointers, which belong to separate objects.
    EXPECT_EQ(*read.gameData, *progress.gameData);
    EXPECT_TRUE(read.isLevelSaved);
}

TEST_F(PlayerProgressHelperTest, ContentThatIsNotARecordIsKeptAsideAndReplaced) {
    // Encoding the text lets a case get past the decoding step, so that it fails on its JSON or
    // its values. The first two cases are left raw and fail earlier.
    const auto encoded = [](const std::string& text) { return SaveEncoding::Encode(text); };
    // The cases go from text that does not decode, through wrong types, to numbers out of range:
    // 1.5 is not whole, 3000000000 does not fit an int and 1e300 does not fit a float. The bounds
    // are 1000000 for a tile, 1000000 either way for taps, and 0 to 1000000000 for both scores.
    // Most boards here are not marked as saved, so a bad board spoils the record even where a good
    // one would be dropped.
    const std::string cases[] = {
        "!!!",
        "/w==",  // Base64 of a byte that is no UTF-8
        encoded("not JSON"),
        encoded("[1, 2]"),
        encoded("null"),
        encoded(R"({"score":"high"})"),
        encoded(R"({"score":1.5})"),
        encoded(R"({"score":3000000000})"),
        encoded(R"({"tutorialDone":1})"),
        encoded(R"({"appQuitTime":"noon"})"),
        encoded(R"({"gameData":5})"),
        encoded(R"({"gameData":{"Tiles":{}}})"),
        encoded(R"({"isLevelSaved":true,"gameData":{"Tiles":[{"Position":{"x":"left"},"Number":1}]}})"),
        encoded(R"({"gameData":{"Tiles":[{"Position":{"x":1e300},"Number":1}]}})"),
        // Past the bounds of a saved game.
        encoded(R"({"gameData":{"Tiles":[{"Number":1000001}]}})"),
        encoded(R"({"gameData":{"Tiles":[{"Number":2147483647}]}})"),
        encoded(R"({"gameData":{"TapsLeft":1000001}})"),
        encoded(R"({"gameData":{"TapsLeft":-1000001}})"),
        encoded(R"({"gameData":{"TapsLeft":-2147483648}})"),
        encoded(R"({"score":1000000001})"),
        encoded(R"({"score":-1})"),
        encoded(R"({"bestScore":1000000001})"),
        encoded(R"({"bestScore":-1})"),
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        WriteSaveFile(content);
        // The log runs on through all cases, so each one is measured against the count before it.
        const int warningsBefore = log.Count(LogLevel::Warning);
        EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
        // The copy must hold the original text unchanged, while the save path already has a new
        // record.
        EXPECT_EQ(folder.Read("zubpp.corrupt"), content);
        EXPECT_EQ(SavedJson(), kNewRecordJson);
        EXPECT_EQ(log.Count(LogLevel::Warning), warningsBefore + 1);
        EXPECT_NE(LastLine().find("zubpp.corrupt"), std::string::npos) << LastLine();
        // Frees the plain name; otherwise the next case would be kept as zubpp.corrupt.1 and the
        // check above would look at an old copy.
        std::filesystem::remove(folder.File("zubpp.corrupt"));
    }
}

TEST_F(PlayerProgressHelperTest, EachUnreadableSaveIsKeptUnderItsOwnNameUpToTen) {
    const std::vector<std::string> expectedNames = {
        "zubpp.corrupt",   "zubpp.corrupt.1", "zubpp.corrupt.2", "zubpp.corrupt.3", "zubpp.corrupt.4",
        "zubpp.corrupt.5", "zubpp.corrupt.6", "zubpp.corrupt.7", "zubpp.corrupt.8", "zubpp.corrupt.9"};
    // Twelve bad files meet ten names. The first ten fill them in order; after that the oldest
    // goes, the others move down one name and the newest takes zubpp.corrupt.9. At the end
    // zubpp.corrupt holds "bad 2" and zubpp.corrupt.9 holds "bad 11".
    for (int i = 0; i < 12; ++i) {
        WriteSaveFile("bad " + std::to_string(i));
        PlayerProgressHelper::ReadPlayerProgress();
        const std::string keptAs = expectedNames[std::min(i, 9)];
        // The space after the name matters: without it zubpp.corrupt would also match a line that
        // names zubpp.corrupt.1.
        EXPECT_NE(LastLine().find("kept it as " + folder.File(keptAs) + " "), std::string::npos) << LastLine();
    }
    // The two oldest were dropped; the newest is always kept.
    for (int n = 0; n < 10; ++n) EXPECT_EQ(folder.Read(expectedNames[n]), "bad " + std::to_string(n + 2));
    EXPECT_FALSE(std::filesystem::exists(folder.File("zubpp.corrupt.10")));
}

TEST_F(PlayerProgressHelperTest, SurroundingWhitespaceAndAByteOrderMarkAreReadThrough) {
    PlayerProgress saved;
    saved.tutorialDone = true;
    saved.bestScore = 420;
    const std::string encoded = SaveEncoding::Encode(R"({"tutorialDone":true,"bestScore":420})");
    // These three bytes are the UTF-8 byte order mark.
    const std::string bom = "\xEF\xBB\xBF";
    // Each pair is the text before and after the record. The mark may be followed by whitespace
    // but not preceded by it.
    const std::pair<std::string, std::string> cases[] = {
        {"", "\n"}, {"", "\r\n"}, {" \t", " \n\n"}, {"\n", ""}, {bom, ""}, {bom, "\n"}, {bom + " \r\n", "\t"},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(testing::PrintToString(before + "|" + after));
        WriteSaveFile(before + encoded + after);
        EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), saved);
        EXPECT_FALSE(CorruptCopyExists());
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Whitespace inside the text, or a mark that is not at the start, is no record.
    for (const std::string& content : {encoded.substr(0, 4) + "\n" + encoded.substr(4), " " + bom + encoded}) {
        // The line break is put after four characters, a whole Base64 group, so both halves are
        // still well formed and only the break itself is at fault.
        WriteSaveFile(content);
        EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
        EXPECT_EQ(folder.Read("zubpp.corrupt"), content);
        std::filesystem::remove(folder.File("zubpp.corrupt"));
    }
    // What is written keeps the exact format.
    PlayerProgressHelper::SavePlayerProgress(&saved);
    // The new file has no mark, no whitespace around it, and every key, though the text read
    // before had only two.
    EXPECT_EQ(folder.Read("zubpp"), SaveEncoding::Encode(R"({"Level":0,"globalLevelDoneCount":0,"tutorialDone":true,)"
                                                         R"("currency":0,"score":0,"bestScore":420,"gameData":)"
                                                         R"({"TapsLeft":0,"Tiles":[]},"musicOn":true,"sfxOn":true,)"
                                                         R"("hapticOn":true,"appQuitTime":0.0,"appQuitDateTime":{},)"
                                                         R"("finishedTutorials":0,"isLevelSaved":false})"));
}

TEST_F(PlayerProgressHelperTest, AFileOfWhitespaceAloneIsLikeAnEmptyOne) {
    // Once the mark and the whitespace are skipped nothing is left, so there is nothing worth
    // keeping aside.
    WriteSaveFile("\xEF\xBB\xBF \r\n");
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
    EXPECT_EQ(SavedJson(), kNewRecordJson);
    EXPECT_FALSE(CorruptCopyExists());
}

TEST_F(PlayerProgressHelperTest, AFifoAtTheSavePathIsMovedAsideWithoutBlocking) {
    testing_support::FifoWatch fifo(PlayerProgressHelper::SaveFilePath());
    PlayerProgress progress;
    // Set to a value a new record does not have, so the comparison below proves that the read
    // returned and was assigned.
    progress.score = 1;
    // Opening a FIFO for reading normally waits until someone opens it for writing, so a reader
    // that opens the path without checking its type would hang at start-up.
    EXPECT_TRUE(fifo.ReturnsUnaided([&] { progress = PlayerProgressHelper::ReadPlayerProgress(); }));
    EXPECT_EQ(progress, PlayerProgress{});
    // The FIFO itself was renamed; its content was not copied into a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(folder.File("zubpp.corrupt")));
    EXPECT_EQ(SavedJson(), kNewRecordJson);
    EXPECT_NE(LastLine().find("not a regular file"), std::string::npos) << LastLine();
}

TEST_F(PlayerProgressHelperTest, AFolderAtTheSavePathIsMovedAsideWhole) {
    // Writing a file below zubpp makes the save path a folder, and that folder must keep its
    // content when it is moved.
    folder.Write("zubpp/inside", "the player's own file");
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
    EXPECT_EQ(folder.Read("zubpp.corrupt/inside"), "the player's own file");
    EXPECT_EQ(SavedJson(), kNewRecordJson);
}

TEST_F(PlayerProgressHelperTest, ASaveAbove1MiBIsKeptAsideUnread) {
    constexpr std::size_t kLimit = 1 << 20;
    const std::string encoded = SaveEncoding::Encode(R"({"bestScore":7})");
    // Pads a valid save with spaces to exactly 1048576 bytes. Trailing whitespace is skipped, so
    // the size alone decides, and the limit itself is still allowed.
    WriteSaveFile(encoded + std::string(kLimit - encoded.size(), ' '));
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress().bestScore, 7);

    // One space more than the file that was just read without trouble.
    const std::string tooLarge = encoded + std::string(kLimit - encoded.size() + 1, ' ');
    WriteSaveFile(tooLarge);
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
    EXPECT_EQ(folder.Read("zubpp.corrupt"), tooLarge);
    EXPECT_NE(LastLine().find("larger than 1 MiB"), std::string::npos) << LastLine();
}

TEST_F(PlayerProgressHelperTest, HostileShapesWithinTheLimitNeverCrashTheReader) {
    const auto tiles = [](std::size_t count, const std::string& tile) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i) list += (i ? "," : "") + tile;
        // The level is marked as saved, so the tiles stay in the record after reading and can be
        // counted.
        return R"({"isLevelSaved":true,"gameData":{"TapsLeft":3,"Tiles":[)" + list + "]}}";
    };
    // 260,000 empty tiles: as much as fits in the limit.
    WriteSaveFile(SaveEncoding::Encode(tiles(260'000, "{}")));
    const PlayerProgress many = PlayerProgressHelper::ReadPlayerProgress();
    ASSERT_TRUE(many.gameData);
    // The JSON is about 780,000 bytes long and Base64 adds a third, which gives about 1,040,000,
    // just under the limit. An empty tile still counts as a tile.
    EXPECT_EQ(many.gameData->Tiles.size(), 260'000u);

    // Ten million tiles are far past it.
    WriteSaveFile(SaveEncoding::Encode(tiles(10'000'000, "{}")));
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
    // Removed so that the last check of this test can only find the copy made for the nested case.
    std::filesystem::remove(folder.File("zubpp.corrupt"));

    // Nesting as deep as fits.
    WriteSaveFile(SaveEncoding::Encode(R"({"gameData":{"Tiles":[)" + std::string(390'000, '[') +
                                       std::string(390'000, ']') + "]}}"));
    // The nested text is also about 1,040,000 bytes when encoded, so the size check does not stop
    // it. A reader that called itself once per bracket could run out of stack here.
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
    EXPECT_TRUE(CorruptCopyExists());
}

TEST_F(PlayerProgressHelperTest, TemporariesOfAKilledWriteAreRemovedAtStartUp) {
    PlayerProgress saved;
    saved.score = 5;
    PlayerProgressHelper::SavePlayerProgress(&saved);
    // The first two names are leftovers that must go; the other two share the folder, one of them
    // even the zubpp prefix, and must stay.
    for (const char* name : {"zubpp.tmp-Ab12Cd", "zubpp.tmp-zz99yy", "analytics.jsonl", "zubpp.corrupt"}) {
        folder.Write(name, "x");
    }
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), saved);
    EXPECT_FALSE(std::filesystem::exists(folder.File("zubpp.tmp-Ab12Cd")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("zubpp.tmp-zz99yy")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("analytics.jsonl")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("zubpp.corrupt")));
    // One line for each file removed; reading a good save adds none.
    ASSERT_EQ(log.Count(LogLevel::Info), 2);
    // A directory listing has no fixed order, so this check relies on the leftovers being removed
    // in order of name.
    EXPECT_NE(log.Lines()[0].message.find(folder.File("zubpp.tmp-Ab12Cd")), std::string::npos)
        << log.Lines()[0].message;
}

TEST_F(PlayerProgressHelperTest, AnEmptyFileGivesANewRecordWithoutACopy) {
    // An empty file counts as no save at all, unlike content that cannot be read.
    WriteSaveFile("");
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
    EXPECT_EQ(SavedJson(), kNewRecordJson);
    EXPECT_FALSE(CorruptCopyExists());
}

struct LenientCase {
    const char* json;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*expect)(PlayerProgress&);  // turns a new record into the expected one
};

TEST_F(PlayerProgressHelperTest, TheReaderAcceptsEveryWellFormedVariant) {
    // Whole numbers may be written as 1.0, 1e1 or 2E2, which give 1, 10 and 200. Missing keys keep
    // their defaults, unknown keys are ignored, and appQuitDateTime may hold anything. A board not
    // marked as saved is dropped, so those cases expect a plain new record.
    const LenientCase cases[] = {
        {R"({})", [](PlayerProgress&) {}},
        {R"({"Level":1.0,"score":1e1,"bestScore":2E2,"currency":-0.0})",
         [](PlayerProgress& p) { p.Level = 1, p.score = 10, p.bestScore = 200; }},
        {R"({"appQuitTime":1063995150,"appQuitDateTime":"2024-01-01T12:30:00"})",
         [](PlayerProgress& p) { p.appQuitTime = 1063995150; }},
        {R"({"appQuitDateTime":[1,{"a":2}]})", [](PlayerProgress&) {}},
        {R"({"unknown":{"deep":[1]},"tutorialDone":true})", [](PlayerProgress& p) { p.tutorialDone = true; }},
        {R"({"gameData":null})", [](PlayerProgress&) {}},
        {R"({"score":1000000000,"bestScore":0,"Level":2147483647,"currency":-2147483648})",
         [](PlayerProgress& p) { p.score = 1'000'000'000, p.Level = 2147483647, p.currency = -2147483647 - 1; }},
        {R"({"isLevelSaved":true,"gameData":{"TapsLeft":-1000000,"Tiles":[{"Number":1000000}]}})",
         [](PlayerProgress& p) {
             // Both values sit exactly on their bounds, which are still allowed; one step further
             // is refused in the test of replaced content.
             p.isLevelSaved = true;
             p.gameData = std::make_shared<GameData>(-1'000'000);
             p.gameData->Tiles.emplace_back(engine::Vector3{0, 0, 0}, 1'000'000);
         }},
        {R"({"isLevelSaved":true,"gameData":{"TapsLeft":1000000,"Tiles":[]}})",
         [](PlayerProgress& p) { p.isLevelSaved = true, p.gameData = std::make_shared<GameData>(1'000'000); }},
        {R"({"gameData":{"TapsLeft":0,"Tiles":[]},"isLevelSaved":false})", [](PlayerProgress&) {}},
        {R"({"isLevelSaved":false,"gameData":{"TapsLeft":3,"Tiles":[{"Position":{"x":1,"y":2,"z":0},"Number":5}]}})",
         [](PlayerProgress&) {}},
        {R"({"isLevelSaved":true,"gameData":{"TapsLeft":3.0,"Tiles":[{"Number":5},{"Position":{"y":-0.5}}]}})",
         [](PlayerProgress& p) {
             p.isLevelSaved = true;
             p.gameData = std::make_shared<GameData>(3);
             // The first tile has no Position and gets zeros. The second has only y, so x and z
             // become 0, and its missing Number becomes 0 as well.
             p.gameData->Tiles.emplace_back(engine::Vector3{0, 0, 0}, 5);
             p.gameData->Tiles.emplace_back(engine::Vector3{0, -0.5f, 0}, 0);
         }},
    };
    for (const LenientCase& c : cases) {
        SCOPED_TRACE(c.json);
        WriteSaveFile(SaveEncoding::Encode(c.json));
        PlayerProgress expected;
        c.expect(expected);
        EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), expected);
        // Counts over all cases so far, as none of them may log a warning.
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_FALSE(CorruptCopyExists());
    }
}

TEST_F(PlayerProgressHelperTest, ASavedLevelWithoutABoardLoadsAsNoSavedLevel) {
    for (const char* json :
         {R"({"score":9,"isLevelSaved":true})", R"({"score":9,"isLevelSaved":true,"gameData":null})"}) {
        SCOPED_TRACE(json);
        WriteSaveFile(SaveEncoding::Encode(json));
        const PlayerProgress progress = PlayerProgressHelper::ReadPlayerProgress();
        // The mark is cleared in memory, so a caller that trusts it never looks for a board that
        // is not there; the score is kept.
        EXPECT_FALSE(progress.isLevelSaved);
        EXPECT_FALSE(progress.gameData);
        EXPECT_EQ(progress.score, 9);
    }
    // One warning for each of the two texts.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(PlayerProgressHelperTest, SavingNothingKeepsTheOldFile) {
    // This text is no valid record, but saving nothing neither reads nor replaces it, and still
    // reports success.
    WriteSaveFile("old");
    EXPECT_TRUE(PlayerProgressHelper::SavePlayerProgress(nullptr));
    EXPECT_EQ(folder.Read("zubpp"), "old");
}

TEST_F(PlayerProgressHelperTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
    // A regular file where a folder is needed makes every write below it fail, even for a user
    // with full rights.
    folder.Write("not-a-folder", "");
    engine::PersistentData::SetPath(folder.File("not-a-folder/data"));  // logs that it cannot make the folder
    // Taken after SetPath, which logs a line of its own.
    const int errorsBefore = log.Count(LogLevel::Error);
    PlayerProgress progress = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_EQ(progress, PlayerProgress{});
    // The read finds no save and tries to write a new record. That one failed write is the only
    // error, and the caller still gets a usable record.
    ASSERT_EQ(log.Count(LogLevel::Error), errorsBefore + 1);
    EXPECT_NE(LastLine().find(folder.File("not-a-folder/data/zubpp")), std::string::npos) << LastLine();
    EXPECT_NE(LastLine().find("Not a directory"), std::string::npos) << LastLine();

    progress.score = 3;
    EXPECT_FALSE(PlayerProgressHelper::SavePlayerProgress(&progress));
    EXPECT_EQ(log.Count(LogLevel::Error), errorsBefore + 2);
    // With a working folder the same record can be saved, so the earlier failures leave nothing
    // behind that blocks later saves.
    engine::PersistentData::SetPath(folder.Path());
    EXPECT_TRUE(PlayerProgressHelper::SavePlayerProgress(&progress));
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), progress);
}

}  // namespace
