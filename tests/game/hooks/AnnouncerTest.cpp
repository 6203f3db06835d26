// What a screen reader hears of the game: sentences from the real scene, played headless.
#include "game/hooks/Announcer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ScreenReader.h"
#include "game/flow/ScoreManager.h"
#include "game/play/TapManager.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;
using Sentences = std::vector<std::string>;

namespace {

// Takes the place of the current screen reader and keeps the sentences in the order they were
// spoken.
class RecordingReader final : public engine::ScreenReader {
public:
    // Makes a string of its own from the view, whose text need not outlive the call.
    void Announce(std::string_view sentence) override { heard.emplace_back(sentence); }
    Sentences heard;
};

// Swaps the shared screen reader for the length of one test. The swap is done before the test body
// runs, so the sentence spoken while GameFixture starts a level is caught too.
class AnnouncerTest : public ::testing::Test {
protected:
    AnnouncerTest() { engine::ScreenReader::SetCurrent(reader); }
    ~AnnouncerTest() override { engine::ScreenReader::SetCurrent(previous); }

    // Member initialisers run before the constructor's body, so this holds the old reader by the
    // time the new one is installed.
    std::shared_ptr<engine::ScreenReader> previous = engine::ScreenReader::Current();
    std::shared_ptr<RecordingReader> reader = std::make_shared<RecordingReader>();
};

}  // namespace

TEST(AnnouncerWordsTest, NumbersAreGroupedAndTakeTheirArticle) {
    const std::pair<int, const char*> grouped[] = {{0, "0"},          {999, "999"},           {1000, "1,000"},
                                                   {12340, "12,340"}, {1234567, "1,234,567"}, {-4100, "-4,100"}};
    for (const auto& [value, text] : grouped) EXPECT_EQ(game::Announcer::Grouped(value), text);
    // The article follows the spoken number: 8, 11, 18, 80 and 18,000 start with a vowel sound.
    // 110 and 1,100 are read as "one ...", so they take "a" although they begin with the digits
    // 11.
    const std::pair<int, const char*> articles[] = {{4, "a 4"},    {8, "an 8"},          {11, "an 11"},
                                                    {18, "an 18"}, {80, "an 80"},        {110, "a 110"},
                                                    {12, "a 12"},  {18000, "an 18,000"}, {1100, "a 1,100"}};
    for (const auto& [number, text] : articles) EXPECT_EQ(game::Announcer::WithArticle(number), text);
}

TEST_F(AnnouncerTest, ALevelsStartEachMergeOfAChainAndTheSettledStanding) {
    GameFixture game({.saved = SavedLevel{TwoStepChain(), 5, 100, 500}});
    EXPECT_EQ(reader->heard, (Sentences{"Score 100. 5 taps left."}));
    // Drops the opening sentence, so the first one heard next belongs to the tap.
    reader->heard.clear();
    game.Tap(1, 0);
    game.Settle();
    ASSERT_FALSE(reader->heard.empty());
    EXPECT_EQ(reader->heard.front(), "Score 100. 4 taps left.") << "the tap's cost, seen at once";
    Sentences merges;
    std::copy_if(reader->heard.begin(), reader->heard.end(), std::back_inserter(merges),
                 [](const std::string& s) { return s.starts_with("Merged"); });
    // The falls may add merges of their own, so only a minimum is fixed and only the first two are
    // compared.
    ASSERT_GE(merges.size(), 2u);
    EXPECT_EQ(Sentences(merges.begin(), merges.begin() + 2),
              (Sentences{"Merged three 2s into a 3", "Merged three 3s into a 4"}))
        << "the tap's chain; the falls merge after it";
    // The counters as the player sees them once the board has settled, said last and once.
    const std::string standing = "Score " + game::Announcer::Grouped(game::ScoreManager::Score()) + ". " +
                                 std::to_string(game::TapManager::instance()->TapsLeft()) + " taps left.";
    EXPECT_EQ(reader->heard.back(), standing);
    EXPECT_EQ(std::count(reader->heard.begin(), reader->heard.end(), standing), 1);
}

TEST_F(AnnouncerTest, ARefusedTapSaysWhy) {
    GameFixture game({.saved = SavedLevel{Checkerboard()}});
    // Forgets the sentence spoken at the level's start, so the refusal must be the only thing
    // heard.
    reader->heard.clear();
    game.Tap(1, 0);  // a 6: the highest on the board
    game.Settle();
    // The whole list is compared: a refused tap costs nothing, so no score or taps sentence
    // follows it.
    EXPECT_EQ(reader->heard, (Sentences{"The highest number can't be tapped"}));
}

TEST_F(AnnouncerTest, TheLastTapSaysTheGameIsOverWithTheScores) {
    GameFixture game({.saved = SavedLevel{Staircase(), 1, 12340, 20000}});
    game.Tap(0, 0);
    game.Settle();
    ASSERT_FALSE(reader->heard.empty());
    // The losing tap merges nothing, so the score stays at the saved 12340. The result must come
    // after any sentence about the counters.
    EXPECT_EQ(reader->heard.back(), "Game over: score 12,340, best 20,000");
}
