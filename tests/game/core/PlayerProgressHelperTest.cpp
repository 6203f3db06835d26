#include "game/core/PlayerProgressHelper.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/PersistentData.h"
#include "game/core/Encryptor.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempFolder.h"

using engine::LogLevel;
using game::Encryptor;
using game::GameData;
using game::PlayerProgress;
using game::PlayerProgressHelper;

namespace {

const std::string kNewRecordJson =
    R"({"Level":0,"globalLevelDoneCount":0,"tutorialDone":false,"currency":0,"score":0,"bestScore":0,)"
    R"("gameData":{"TapsLeft":0,"Tiles":[]},"musicOn":true,"sfxOn":true,"hapticOn":true,"appQuitTime":0.0,)"
    R"("appQuitDateTime":{},"finishedTutorials":0,"isLevelSaved":false})";

class PlayerProgressHelperTest : public testing::Test {
protected:
    PlayerProgressHelperTest() { engine::PersistentData::SetPath(folder.Path()); }
    ~PlayerProgressHelperTest() override { engine::PersistentData::Reset(); }

    void WriteSaveFile(const std::string& content) { folder.Write("zubpp", content); }
    std::string SavedJson() const { return Encryptor::DecryptBase64(folder.Read("zubpp")); }
    bool CorruptCopyExists() const { return std::filesystem::exists(folder.File("zubpp.corrupt")); }

    testing_support::TempFolder folder;
    testing_support::LogCapture log;
};

// A saved board of the shipped 5 x 7 size, with positions as the grid lays them out.
std::shared_ptr<GameData> FullBoard() {
    auto board = std::make_shared<GameData>(4);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            const engine::Vector3 position{-2.0f + column, 3.0f - row + 0.1f * column, 0.0f};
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
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
    EXPECT_FALSE(CorruptCopyExists());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(PlayerProgressHelperTest, ANewRecordIsWrittenByteForByte) {
    PlayerProgressHelper::ReadPlayerProgress();
    const std::string content = folder.Read("zubpp");
    EXPECT_EQ(content, Encryptor::EncryptBase64(kNewRecordJson));
    EXPECT_EQ(SavedJson(), kNewRecordJson);
}

TEST_F(PlayerProgressHelperTest, EveryFieldRoundTrips) {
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
    progress.appQuitTime = 1063995150.1234567891;
    progress.finishedTutorials = 8;
    progress.isLevelSaved = true;
    PlayerProgressHelper::SavePlayerProgress(&progress);
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), progress);
}

TEST_F(PlayerProgressHelperTest, ABoardOf35TilesIsWrittenWholeAndReadsBack) {
    PlayerProgress progress;
    progress.tutorialDone = true;
    progress.isLevelSaved = true;
    progress.gameData = FullBoard();
    PlayerProgressHelper::SavePlayerProgress(&progress);

    const nlohmann::json saved = nlohmann::json::parse(SavedJson());
    EXPECT_EQ(saved["gameData"]["TapsLeft"], 4);
    ASSERT_EQ(saved["gameData"]["Tiles"].size(), 35u);
    for (const auto& tile : saved["gameData"]["Tiles"]) {
        EXPECT_EQ(tile.size(), 2u);
        EXPECT_TRUE(tile["Position"].contains("x") && tile["Position"].contains("y") && tile["Position"].contains("z"));
        EXPECT_TRUE(tile["Number"].is_number_integer());
    }

    const PlayerProgress read = PlayerProgressHelper::ReadPlayerProgress();
    ASSERT_TRUE(read.gameData);
    EXPECT_EQ(*read.gameData, *progress.gameData);
    EXPECT_TRUE(read.isLevelSaved);
}

TEST_F(PlayerProgressHelperTest, ContentThatIsNotARecordIsKeptAsideAndReplaced) {
    const auto encoded = [](const std::string& text) { return Encryptor::EncryptBase64(text); };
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
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        WriteSaveFile(content);
        const int warningsBefore = log.Count(LogLevel::Warning);
        EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
        EXPECT_EQ(folder.Read("zubpp.corrupt"), content);
        EXPECT_EQ(SavedJson(), kNewRecordJson);
        EXPECT_EQ(log.Count(LogLevel::Warning), warningsBefore + 1);
        EXPECT_NE(log.Lines().back().message.find("zubpp.corrupt"), std::string::npos) << log.Lines().back().message;
    }
}

TEST_F(PlayerProgressHelperTest, AnEmptyFileGivesANewRecordWithoutACopy) {
    WriteSaveFile("");
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), PlayerProgress{});
    EXPECT_EQ(SavedJson(), kNewRecordJson);
    EXPECT_FALSE(CorruptCopyExists());
}

struct LenientCase {
    const char* json;
    void (*expect)(PlayerProgress&);  // turns a new record into the expected one
};

TEST_F(PlayerProgressHelperTest, TheReaderAcceptsEveryWellFormedVariant) {
    const LenientCase cases[] = {
        {R"({})", [](PlayerProgress&) {}},
        {R"({"Level":1.0,"score":1e1,"bestScore":2E2,"currency":-0.0})",
         [](PlayerProgress& p) { p.Level = 1, p.score = 10, p.bestScore = 200; }},
        {R"({"appQuitTime":1063995150,"appQuitDateTime":"2024-01-01T12:30:00"})",
         [](PlayerProgress& p) { p.appQuitTime = 1063995150; }},
        {R"({"appQuitDateTime":[1,{"a":2}]})", [](PlayerProgress&) {}},
        {R"({"unknown":{"deep":[1]},"tutorialDone":true})", [](PlayerProgress& p) { p.tutorialDone = true; }},
        {R"({"gameData":null})", [](PlayerProgress&) {}},
        {R"({"gameData":{"TapsLeft":0,"Tiles":[]},"isLevelSaved":false})", [](PlayerProgress&) {}},
        {R"({"isLevelSaved":false,"gameData":{"TapsLeft":3,"Tiles":[{"Position":{"x":1,"y":2,"z":0},"Number":5}]}})",
         [](PlayerProgress&) {}},
        {R"({"isLevelSaved":true,"gameData":{"TapsLeft":3.0,"Tiles":[{"Number":5},{"Position":{"y":-0.5}}]}})",
         [](PlayerProgress& p) {
             p.isLevelSaved = true;
             p.gameData = std::make_shared<GameData>(3);
             p.gameData->Tiles.emplace_back(engine::Vector3{0, 0, 0}, 5);
             p.gameData->Tiles.emplace_back(engine::Vector3{0, -0.5f, 0}, 0);
         }},
    };
    for (const LenientCase& c : cases) {
        SCOPED_TRACE(c.json);
        WriteSaveFile(Encryptor::EncryptBase64(c.json));
        PlayerProgress expected;
        c.expect(expected);
        EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_FALSE(CorruptCopyExists());
    }
}

TEST_F(PlayerProgressHelperTest, ASavedLevelWithoutABoardLoadsAsNoSavedLevel) {
    for (const char* json : {R"({"score":9,"isLevelSaved":true})", R"({"score":9,"isLevelSaved":true,"gameData":null})"}) {
        SCOPED_TRACE(json);
        WriteSaveFile(Encryptor::EncryptBase64(json));
        const PlayerProgress progress = PlayerProgressHelper::ReadPlayerProgress();
        EXPECT_FALSE(progress.isLevelSaved);
        EXPECT_FALSE(progress.gameData);
        EXPECT_EQ(progress.score, 9);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(PlayerProgressHelperTest, SavingNothingKeepsTheOldFile) {
    WriteSaveFile("old");
    PlayerProgressHelper::SavePlayerProgress(nullptr);
    EXPECT_EQ(folder.Read("zubpp"), "old");
}

TEST_F(PlayerProgressHelperTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
    folder.Write("not-a-folder", "");
    engine::PersistentData::SetPath(folder.File("not-a-folder/data"));
    const PlayerProgress progress = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_EQ(progress, PlayerProgress{});
    ASSERT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Lines().back().message.find(folder.File("not-a-folder/data/zubpp")), std::string::npos)
        << log.Lines().back().message;
}

}  // namespace
