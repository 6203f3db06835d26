/*
 * Checks the rules model by itself, without running frames: boards are restored or replayed,
 * tapped with Play, and read back through the result, the story of events and the settled board.
 * Recorded games cover whole runs, while small boards pin down one rule at a time. The story
 * belongs to the caller and is reused from tap to tap, so its events must be read before the next
 * Play. Games are plain values, so a test can tap a copy and keep the original.
 */
#include "game/rules/Game.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/config/RulesSettings.h"
#include "tests/support/GoldenGames.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

namespace game::rules {
namespace {

using testing_support::GoldenGame;
using testing_support::GoldenTurn;

// Resets the game into a temporary folder before reading the settings. They are returned by value,
// so they don't depend on the folder object, which ends with the call.
Settings ShippedSettings() {
    const testing_support::TempFolder folder;
    testing_support::ResetGame(folder.Path());
    return RulesSettings();
}

TEST(RulesGoldenGames, TheModelSettlesOnEveryRecordedTurn) {
    const Settings settings = ShippedSettings();
    const std::vector<GoldenGame> games = testing_support::ReadGoldenGames(testing_support::GoldenGamesPath());
    ASSERT_FALSE(games.empty());
    auto story = std::make_unique<Story>();
    for (std::size_t g = 0; g < games.size(); ++g) {
        const GoldenGame& golden = games[g];
        SCOPED_TRACE("game " + std::to_string(g) + " (" + golden.policy + ", seed " + std::to_string(golden.seed) +
                     ")");
        Game game = testing_support::StartOf(golden, settings);
        // The first recorded turn is the starting position and has no tap to play, so it is
        // compared here and the loop starts at 1.
        ASSERT_EQ(TurnText(testing_support::TurnOf(game)), TurnText(golden.turns.front()));
        for (std::size_t t = 1; t < golden.turns.size(); ++t) {
            const GoldenTurn& expected = golden.turns[t];
            ASSERT_TRUE(game.Play({expected.column, expected.row}, story.get()).Accepted()) << "turn " << t;
            // Compared as text, so a mismatch prints both turns readably. ASSERT stops at the
            // first one, because every later turn builds on it.
            ASSERT_EQ(TurnText(testing_support::TurnOf(game, expected.column, expected.row)), TurnText(expected))
                << "turn " << t;
        }
    }
}

// A copy is a plain copy of bytes: trying a tap on one costs no allocation.
static_assert(std::is_trivially_copyable_v<Game>);
// Keeps copies small as well as plain: a member that grows past this limit fails the build.
static_assert(sizeof(Game) <= 1024);

// A board laid out as rows from the top.
std::vector<PlacedTile> Layout(const std::vector<std::vector<int>>& rows) {
    std::vector<PlacedTile> tiles;
    // Cells count rows from the bottom, so the order is flipped: with three rows, the first one
    // written becomes row 2.
    const int height = static_cast<int>(rows.size());
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++column)
            tiles.push_back(
                {{column, height - 1 - row}, rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]});
    return tiles;
}

Game Restored(const std::vector<std::vector<int>>& rows, int taps) {
    // The first two settings are the columns and rows, so the layouts passed in have to be 3 by 3.
    Game game({3, 3, 2, 2}, 7);
    const std::vector<PlacedTile> tiles = Layout(rows);
    game.Restore(tiles, taps);
    return game;
}

// Tapping the 2 makes a group of three 3s, then of three 4s, passing the highest number; the
// 1s that fall then merge into the cell the first of them landed in.
const std::vector<std::vector<int>> kChainBoard = {{1, 1, 1}, {3, 3, 1}, {2, 4, 4}};

TEST(RulesTurnTest, ATapTellsItsChainFallsAfterFallMergesAndRefillInOrder) {
    Game game = Restored(kChainBoard, 5);
    auto story = std::make_unique<Story>();
    const TurnResult result = game.Play({0, 0}, story.get());
    using K = StoryKind;
    // In the chain each group scores before the cell is raised; the merge after the fall raises
    // first and scores second. The four falls are the four 1s dropping into the gaps. After their
    // merge a 5, a 1 and a 2 remain, so 9 - 3 = 6 cells are refilled. The second gravity has no
    // fall, as those three tiles already rest on the floor or on each other.
    const std::vector<K> expected = {
        K::Tap,     K::Raise,  K::Group,  K::Leave,      K::Leave,  K::Score,    K::Raise,   K::Group,
        K::Leave,   K::Leave,  K::Score,  K::NewHighest, K::Raise,  K::ChainEnd, K::Gravity, K::Fall,
        K::Fall,    K::Fall,   K::Fall,   K::Group,      K::Leave,  K::Leave,    K::Raise,   K::Score,
        K::Gravity, K::Refill, K::Refill, K::Refill,     K::Refill, K::Refill,   K::Refill,  K::Settled};
    std::vector<K> kinds;
    for (const StoryEvent& event : *story) kinds.push_back(event.kind);
    ASSERT_EQ(kinds, expected);
    const Board& board = game.board();
    // Events hold cell indexes, and turning an index into column and row doesn't depend on the
    // tiles, so the settled board can decode events from earlier in the turn.
    const auto at = [&](std::size_t i) { return board.CellOf((*story)[i].cell); };
    const auto target = [&](std::size_t i) { return board.CellOf((*story)[i].other); };
    // The farther 3 flies into the nearer one, which flies into the tapped cell.
    EXPECT_EQ(at(3), (Cell{1, 1}));
    EXPECT_EQ(target(3), (Cell{0, 1}));
    EXPECT_EQ(at(4), (Cell{0, 1}));
    EXPECT_EQ(target(4), (Cell{0, 0}));
    // Event 11 is the NewHighest, told just before the raise that makes the 5.
    EXPECT_EQ((*story)[11].number, 5);
    EXPECT_EQ(at(19), (Cell{2, 0}));  // the 1s merge where the first landed tile stands
    // Two merges in the chain, 3s then 4s, and one of the fallen 1s. Only the chained two earn
    // taps back.
    EXPECT_EQ(result.merges, 3);
    EXPECT_EQ(result.chainMerges, 2);
    EXPECT_EQ(result.highestReached, 5);
    EXPECT_EQ(game.TapsLeft(), 4 + 2);             // the tap spent, a star per chained merge
    EXPECT_EQ(game.Score(), 60 + 60 + 1000 + 60);  // groups of three score twice their 30
    EXPECT_EQ(game.HighestKnown(), 5);             // learnt at the refill
    EXPECT_EQ(board.Number(board.IndexOf({0, 0})), 5);
    EXPECT_EQ(board.Number(board.IndexOf({2, 0})), 2);
    for (int cell = 0; cell < board.Size(); ++cell) EXPECT_GE(board.Number(cell), 1);
}

// The first group of a tap on the cell: each leaving cell with its layer, in leaving order.
std::vector<std::pair<Cell, int>> FirstGroupLeaving(Game game, Cell tapped, Story& story) {
    // The game was passed by value, so the caller's board stays untapped. Play must start the
    // story anew: callers hand in the same one again, and old events would be read first here.
    game.Play(tapped, &story);
    std::vector<std::pair<Cell, int>> leaving;
    for (const StoryEvent& event : story) {
        // A group's tiles leave before it scores, so the first Score ends the first group.
        if (event.kind == StoryKind::Score) break;
        if (event.kind == StoryKind::Leave) leaving.emplace_back(game.board().CellOf(event.cell), event.count);
    }
    return leaving;
}

TEST(RulesGroupTest, AGroupLeavesFarthestLayerFirstEachInTheOrderFound) {
    auto story = std::make_unique<Story>();
    using L = std::pair<Cell, int>;
    // Around a 3 that becomes a 4: the corners (two steps away) leave before the edges.
    Game square({3, 3, 2, 2}, 7);
    square.Restore(Layout({{4, 4, 4}, {4, 3, 4}, {4, 4, 4}}), 5);
    EXPECT_EQ(
        FirstGroupLeaving(square, {1, 1}, *story),
        (std::vector<L>{
            {{0, 0}, 2}, {{0, 2}, 2}, {{2, 2}, 2}, {{2, 0}, 2}, {{0, 1}, 1}, {{2, 1}, 1}, {{1, 0}, 1}, {{1, 2}, 1}}));
    // Distance runs through the group, never across a corner.
    Game snake({3, 5, 2, 2}, 7);
    // The tapped 4 at column 1, row 2 becomes a 5 and meets the right-hand column of 5s at (2, 2).
    // From there (2, 3) is two steps away and (2, 4) three. The 5 at (0, 1) touches the tapped
    // cell only by a corner and stays out.
    snake.Restore(Layout({{1, 2, 5}, {2, 1, 5}, {1, 4, 5}, {5, 2, 1}, {1, 3, 2}}), 5);
    EXPECT_EQ(FirstGroupLeaving(snake, {1, 2}, *story), (std::vector<L>{{{2, 4}, 3}, {{2, 3}, 2}, {{2, 2}, 1}}));
}

TEST(RulesGroupTest, AGroupMergesWhenLargerThanNumberToMergeAndScoresAComboPerThreeTiles) {
    struct Case {
        std::vector<std::vector<int>> rows;  // the tap is on the bottom-left cell, a 6 that becomes 7
        int merged;                          // 0: no merge
        int points;
    };
    // Each tile is worth 10, times one more than the number of full threes: 3 tiles give 30 * 2 =
    // 60, 5 give 50 * 2 = 100 and 6 give 60 * 3 = 180. In the second case the new 7 has one
    // neighbour alike, and a group of two is not larger than the setting of 2.
    const Case cases[] = {
        {{{9, 1, 1}, {6, 7, 7}}, 3, 60},
        {{{9, 1, 1}, {6, 7, 1}}, 0, 0},
        {{{9, 7, 7}, {6, 7, 7}}, 5, 100},
        {{{9, 7, 7, 7}, {6, 7, 7, 1}}, 6, 180},
    };
    for (const Case& c : cases) {
        Game game({static_cast<int>(c.rows.front().size()), 2, 2, 2}, 7);
        game.Restore(Layout(c.rows), 5);
        auto story = std::make_unique<Story>();
        game.Play({0, 0}, story.get());
        // Later groups in the chain or after a fall can score too, so only the first Score belongs
        // to the tapped group. Without a merge it must stay null.
        const StoryEvent* score = nullptr;
        for (const StoryEvent& event : *story)
            if (event.kind == StoryKind::Score && !score) score = &event;
        SCOPED_TRACE(c.merged);
        if (c.merged == 0) {
            EXPECT_EQ(score, nullptr);
            continue;
        }
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(score->count, c.merged);
        EXPECT_EQ(score->points, c.points);
    }
}

TEST(RulesTurnTest, ARefusedTapSaysWhyAndChangesNothing) {
    struct Case {
        const char* what;
        Game game;
        Cell cell;
        Refusal refusal;
    };
    Game tutorial = Restored(kChainBoard, 5);
    // A tap on this cell is accepted on the same board in normal play, so the refusal expected
    // below comes from the stage alone.
    tutorial.SetStage(Stage::SecondTutorialBoard);
    const Case cases[] = {
        {"outside the board", Restored(kChainBoard, 5), {3, 0}, Refusal::NotATile},
        {"the highest number", Restored(kChainBoard, 5), {1, 0}, Refusal::HighestNumber},
        {"a budget of zero", Restored(kChainBoard, 0), {0, 0}, Refusal::NoTaps},
        {"a 2 in the tutorial", tutorial, {0, 0}, Refusal::TutorialForbidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy takes the tap, and the case's own game stays as it was for the comparison of
        // the whole state.
        Game game = c.game;
        EXPECT_EQ(game.Play(c.cell).refusal, c.refusal);
        EXPECT_EQ(game, c.game);
    }
}

TEST(RulesTurnTest, TheLastTapWithoutAMergeLosesAndClearsTheScore) {
    Game game = Restored(kChainBoard, 1);
    // The best starts above the score, so the loss can be seen to clear one and keep the other.
    game.SetScores(500, 900);
    const TurnResult result = game.Play({0, 2});  // a 1 becomes a 2 beside nothing alike
    EXPECT_TRUE(result.lost);
    EXPECT_TRUE(game.Lost());
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.BestScore(), 900);
}

TEST(RulesRestoreTest, UnusableEntriesAreSkippedAndTheirCellsRefilled) {
    Game game({3, 3, 2, 2}, 7);
    // Of the five entries the second repeats a cell, the third lies off the board and the fourth
    // has no number, which leaves the 4 and the 1.
    const std::vector<PlacedTile> tiles = {{{0, 0}, 4}, {{0, 0}, 9}, {{5, 5}, 2}, {{1, 0}, 0}, {{2, 0}, 1}};
    EXPECT_TRUE(game.Restorable(tiles));
    game.Restore(tiles, 3);
    const Board& board = game.board();
    EXPECT_EQ(board.Number(board.IndexOf({0, 0})), 4);  // the first entry for a cell wins
    EXPECT_EQ(board.Number(board.IndexOf({2, 0})), 1);
    for (int cell = 0; cell < board.Size(); ++cell) EXPECT_GE(board.Number(cell), 1);
    // Both 3s show the highest number, which a tap refuses, whereas the list above keeps a 1 below
    // its 4.
    EXPECT_FALSE(game.Restorable(std::vector<PlacedTile>{{{0, 0}, 3}, {{1, 0}, 3}}));
    EXPECT_FALSE(game.Restorable({}));
}

TEST(RulesFreshBoardTest, NumbersAreOneToThreeAboutEquallyOften) {
    Game game({5, 7, 2, 2}, 3);
    // Indexed by the number itself, so slot 0 stays unused.
    std::array<int, 4> counts{};
    constexpr int kBoards = 200;
    for (int i = 0; i < kBoards; ++i) {
        game.StartFresh();
        for (int cell = 0; cell < game.board().Size(); ++cell) {
            const int number = game.board().Number(cell);
            ASSERT_GE(number, 1);
            ASSERT_LE(number, 3);
            ++counts[static_cast<std::size_t>(number)];
        }
    }
    // 200 boards of 5 * 7 = 35 cells give 7000 numbers, so about 2333 of each are expected, give
    // or take 233, a tenth of that.
    for (int number = 1; number <= 3; ++number)
        EXPECT_NEAR(counts[static_cast<std::size_t>(number)], kBoards * 35 / 3, kBoards * 35 / 30);
}

}  // namespace
}  // namespace game::rules
