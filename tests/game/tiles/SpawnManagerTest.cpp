/*
 * Checks how the board shown in the scene is filled from the rules: a new board, a restored one,
 * refills after a turn and the tutorial's two stages. The rules decide the numbers and the spawner
 * places or drops tiles to match. Refill tests therefore set the same position twice, before the
 * tap in the rules and after the merge in the scene, and call PlayUpTo to bring the rules' story
 * to its refill. They then start the refill by an event or a direct call and run time forward,
 * checking positions, trails and published events.
 */
#include "game/tiles/SpawnManager.h"

#include <gtest/gtest.h>

#include <array>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/GameData.h"
#include "game/rules/Game.h"
#include "tests/game/tiles/TilesFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;
using game::GridNode;
using game::Tile;
using Lines = std::vector<std::string>;

class SpawnManagerTest : public TilesFixture {
protected:
    // The fall is followed by a pause of 0.2 seconds before the refill counts as finished; the two
    // extra frames make up for steps that start on the next frame.
    void FinishRefill() { RunFor(kOuterSlideTime + 0.2 + 2 * kFrame); }

    // One row, 8 8 7 1 2: the 7 tapped merges the 8s into a 9, which leaves the 1 and the 2 too
    // small once the two emptied cells are refilled. The scene stands as the merge left it.
    void PlayEliminatingTurn() {
        // The 7 rises to 8, joins the two 8s and becomes the 9. With 9 as the highest number
        // refills begin at 3, which puts the 1 and the 2 out of range.
        RestoreInRules({{8, 8, 7, 1, 2}});
        LayBoard({{0, 0, 9, 1, 2}});
        PlayUpTo({2, 0}, game::rules::StoryKind::Refill);
    }
};

TEST_F(SpawnManagerTest, ANewBoardShowsTheRulesBoard) {
    LayBoard({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    // The rules need the same 3 columns and 4 rows as the laid grid, because each node's number is
    // looked up by its cell.
    game::rules::Game rules({3, 4, 2, kSubtractor}, 5);
    rules.StartFresh();

    spawner->SpawnTiles(rules.board());

    for (const GridNode* node : grid->Nodes) {
        ASSERT_NE(node->Tile, nullptr);
        EXPECT_TRUE(node->Tile->gameObject().activeInHierarchy());
        EXPECT_EQ(node->Tile->transform().position(), node->Position());
        EXPECT_EQ(node->Tile->Number, rules.board().Number(node->Cell));
    }
    EXPECT_EQ(pooler->GetActiveTiles().size(), grid->Nodes.size());
    // Filling a new board is silent: none of the events the log records may be published.
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(SpawnManagerTest, ARestoredBoardPutsTheSavedTilesFirstAndTheRulesFillForTheRest) {
    LayBoard({{0, 0}, {0, 0}});  // listed (-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5)
    game::GameData saved(3);
    // Of the six entries two are usable: 5 at the top left and 12 at the bottom left. The 0 and
    // the -3 are not tile numbers, (7, 7) lies off the board, and the last entry rounds to the
    // cell the 5 already holds, so the first one stays.
    saved.Tiles = {{{-0.5f, 0.5f, 0}, 5},   {{0.5f, 0.5f, 0}, 0},   {{7, 7, 0}, 4},
                   {{-0.5f, -0.5f, 0}, 12}, {{0.5f, -0.5f, 0}, -3}, {{-0.45f, 0.5f, 0}, 8}};
    game::rules::Game rules({2, 2, 2, kSubtractor}, 5);
    // The same entries as cells, with (-1, -1) standing for the position off the board. Scene and
    // rules must skip the same ones, or they would disagree about which cells hold a saved tile.
    rules.Restore(
        std::vector<game::rules::PlacedTile>{
            {{0, 1}, 5}, {{1, 1}, 0}, {{-1, -1}, 4}, {{0, 0}, 12}, {{1, 0}, -3}, {{0, 1}, 8}},
        3);

    spawner->SpawnTilesFromSave(saved, rules.board());

    // Cells run from the bottom left, row by row, so the two saved numbers stand at 0 and 2 and
    // the rules' own numbers fill 1 and 3.
    EXPECT_EQ(Numbers(), (std::vector<int>{12, rules.board().Number(1), 5, rules.board().Number(3)}));
    EXPECT_EQ(grid->Nodes[0]->Tile->transform().position(), (engine::Vector3{-0.5f, -0.5f, 0}));
    EXPECT_EQ(pooler->GetActiveTiles().size(), 4u) << "one tile per cell, none for the skipped entries";
}

TEST_F(SpawnManagerTest, ARefillDropsTheStorysTilesFromAboveAndThenSwitchesInputOn) {
    // 1 2 2: the 1 tapped merges the row into a 3 on the left; the other two cells are refilled.
    RestoreInRules({{1, 2, 2}});
    LayBoard({{3, 0, 0}});
    PlayUpTo({0, 0}, game::rules::StoryKind::Refill);
    GridNode* middle = grid->Nodes[1];
    GridNode* right = grid->Nodes[2];

    EventBus::Publish(event::GravitySettled{});

    for (GridNode* node : {middle, right}) {
        ASSERT_NE(node->Tile, nullptr);
        Tile& tile = *node->Tile;
        // New tiles start five units above their own cells, although the cells already refer to
        // them and their numbers are set.
        EXPECT_EQ(tile.transform().position(), (node->Position() + engine::Vector3{0, 5, 0}));
        EXPECT_TRUE(tile.longTrail->activeSelf());
        EXPECT_FALSE(tile.shortTrail->activeSelf());
        EXPECT_EQ(tile.GetComponent<engine::Animator>()->currentState(), "Idle");
        EXPECT_EQ(tile.Number, game->Rules().board().Number(node->Cell));
    }
    // Both fall together, slowly at first (ease in).
    RunFor(kOuterSlideTime / 2);
    for (GridNode* node : {middle, right}) {
        const float fallen = node->Position().y + 5 - node->Tile->transform().position().y;
        EXPECT_GT(fallen, 0.0f);
        // Half of the five units is 2.5; an ease-in has covered less than that at half time.
        EXPECT_LT(fallen, 2.5f);
    }
    RunFor(kOuterSlideTime / 2 + 2 * kFrame);
    for (GridNode* node : {middle, right}) EXPECT_EQ(node->Tile->transform().position(), node->Position());
    // The tiles have landed, but input must wait for the pause that follows.
    EXPECT_TRUE(events.Only("EnableInput").empty());

    RunFor(0.2 + kFrame);
    for (GridNode* node : {middle, right}) {
        EXPECT_FALSE(node->Tile->longTrail->activeSelf());
        EXPECT_TRUE(node->Tile->shortTrail->activeSelf());
    }
    // The end of the sequence is announced before input is switched on.
    EXPECT_EQ(events.lines, (Lines{"OnEndSequence", "EnableInput"}));
}

TEST_F(SpawnManagerTest, ARefillOfOtherCellsThanTheEmptyOnesIsAnError) {
    RestoreInRules({{1, 2, 2}});
    // The story refills cells 1 and 2, but here cell 1 still shows a 2, so the scene and the rules
    // no longer agree.
    LayBoard({{3, 2, 0}});
    PlayUpTo({0, 0}, game::rules::StoryKind::Refill);
    EXPECT_THROW(spawner->FillUpGrid({}), std::logic_error);
}

TEST_F(SpawnManagerTest, TilesTheStoryRemovesJumpOffAndGravityFollows) {
    PlayEliminatingTurn();
    // The cells let go of these tiles when the removal starts, so the pointers are kept to follow
    // the tiles afterwards.
    std::vector<Tile*> tooSmall{grid->Nodes[3]->Tile, grid->Nodes[4]->Tile};

    spawner->FillUpGrid({});
    const std::vector<int> refilled = Numbers();
    for (const int number : {refilled[0], refilled[1]}) {
        EXPECT_GE(number, 3);  // beside a 9, refills give 3 to 7
        EXPECT_LE(number, 7);
    }
    FinishRefill();

    // The banner appears once the refill has landed and carries 2, the largest number below the
    // range. EnableInput is absent because the turn goes on with gravity.
    EXPECT_EQ(events.lines, (Lines{"OnNewBiggestNumber 2 false"}));
    // The cells read 0, meaning empty, as soon as the jump begins, not when it ends.
    EXPECT_EQ(Numbers(), (std::vector<int>{refilled[0], refilled[1], 9, 0, 0}));
    for (Tile* tile : tooSmall) {
        EXPECT_TRUE(tile->gameObject().activeSelf());  // still jumping off the board
        EXPECT_FALSE(tile->longTrail->activeSelf());
        EXPECT_FALSE(tile->shortTrail->activeSelf());
    }

    RunFor(0.6 + kFrame);
    for (Tile* tile : tooSmall) EXPECT_FALSE(tile->gameObject().activeSelf());
    EXPECT_EQ(events.lines.size(), 1u);

    // The completion comes 1.0 seconds after the removal starts, 0.4 after the jump has ended. Its
    // count of 0 means that no taps are given back.
    RunFor(0.4 + kFrame);
    EXPECT_EQ(events.lines, (Lines{"OnNewBiggestNumber 2 false", "OnMergeComplete 0 (0, 0)"}));
}

TEST_F(SpawnManagerTest, RemovedTilesJumpBelowTheBoardTowardsTheCamera) {
    PlayEliminatingTurn();
    GridNode* cell = grid->Nodes[3];
    Tile* removed = cell->Tile;
    spawner->FillUpGrid({});
    FinishRefill();
    ASSERT_EQ(cell->Tile, nullptr);

    bool roseAboveTheCell = false;
    // The height is sampled frame by frame, because the rise is over by the end of the jump and
    // the final position would not show it.
    for (double passed = 0; passed < 0.6 + 2 * kFrame; passed += kFrame) {
        RunFor(kFrame);
        roseAboveTheCell = roseAboveTheCell || removed->transform().position().y > cell->Position().y + 0.5f;
    }
    EXPECT_TRUE(roseAboveTheCell);
    // The tile ends seven units below its cell and one unit nearer the camera, which lies towards
    // negative z.
    const engine::Vector3 end = cell->Position() + engine::Vector3{0, -7, -1};
    EXPECT_EQ(removed->transform().position(), end);
    EXPECT_FALSE(removed->gameObject().activeSelf());
}

TEST_F(SpawnManagerTest, DisablingAndEnablingAgainLeavesOneSubscriptionEach) {
    const auto counts = [] {
        return std::array{EventBus::ListenerCount<event::GravitySettled>(),
                          EventBus::ListenerCount<event::FirstTutorialDone>()};
    };
    // Other objects in the scene may listen to the same events, so the test compares with the
    // starting counts instead of fixed numbers.
    const auto before = counts();
    for (int round = 0; round < 2; ++round) {
        spawner->SetEnabled(false);
        EXPECT_EQ(counts(), (std::array{before[0] - 1, before[1] - 1}));
        spawner->SetEnabled(true);
        // Enabling twice in a row must not subscribe a second time, or one GravitySettled would
        // start two refills.
        spawner->SetEnabled(true);
        EXPECT_EQ(counts(), before);
    }
}

class TutorialBoardsTest : public SpawnManagerTest {
protected:
    // The 2 x 2 board in the order its generation lists the cells, and the rules' first tutorial board.
    void LayTutorialGrid() {
        // The second argument is the cell's index in the rules, counted from the bottom left row
        // by row. The nodes are added in the order 2, 3, 1, 0, which differs from the order the
        // spawner later sorts them into.
        AddNode({-0.5f, 0.5f, 0}, 2);
        AddNode({0.5f, 0.5f, 0}, 3);
        AddNode({0.5f, -0.5f, 0}, 1);
        AddNode({-0.5f, -0.5f, 0}, 0);
        game::rules::Game rules(game::RulesSettings(), 5);
        rules.StartTutorial();
        game->SetRules(rules);
    }

    const engine::GameObject* SpriteMask() const {
        for (const auto& root : scene.roots())
            if (root->IsAlive() && root->name() == "SpriteMask") return root.get();
        return nullptr;
    }
};

TEST_F(TutorialBoardsTest, TheFirstBoardReadsTwoTwoOverTwoOne) {
    LayTutorialGrid();
    spawner->SpawnFirstTutorial(game->Rules().board());

    const std::vector<engine::Vector3> topRowFirst{
        {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}};
    for (std::size_t i = 0; i < topRowFirst.size(); ++i) {
        EXPECT_EQ(grid->Nodes[i]->Position(), topRowFirst[i]);  // the grid's own list is sorted
        EXPECT_EQ(grid->Nodes[i]->Tile->transform().position(), topRowFirst[i]);
    }
    // Read in the sorted order, top row first, which puts the 1 at the bottom right.
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 2, 2, 1}));
    ASSERT_NE(SpriteMask(), nullptr);
    EXPECT_EQ(SpriteMask()->transform().position(), (engine::Vector3{0.48f, -1.18f, -2}));
}

TEST_F(TutorialBoardsTest, TheSecondStageDropsSixesIntoTheEmptiedCells) {
    LayTutorialGrid();
    spawner->SpawnFirstTutorial(game->Rules().board());
    // This moves only the rules forward. The tiles on the board are changed by hand below to match
    // the merge.
    PlayUpTo({1, 0}, game::rules::StoryKind::Refill);
    // The first stage's merge: the three 2s flew into the bottom-right cell, which rose to 3.
    for (std::size_t i = 0; i < 3; ++i) {
        // Switching the tile off is not enough: the node must also lose its pointer, since the
        // refill goes by empty cells.
        grid->Nodes[i]->Tile->gameObject().SetActive(false);
        grid->Nodes[i]->Tile = nullptr;
    }
    // InitMaterial takes a zero-based value, so 2 makes the tile a 3.
    grid->Nodes[3]->Tile->InitMaterial(2);

    EventBus::Publish(event::FirstTutorialDone{});

    for (std::size_t i = 0; i < 3; ++i) {
        const GridNode& node = *grid->Nodes[i];
        EXPECT_EQ(node.Tile->transform().position(), (node.Position() + engine::Vector3{0, 5, 0}));
        EXPECT_TRUE(node.Tile->longTrail->activeSelf());
    }
    FinishRefill();
    // The refilled cells come first in the sorted list, and the merged 3 keeps its place in the
    // last one.
    EXPECT_EQ(Numbers(), (std::vector<int>{6, 6, 6, 3}));
    for (std::size_t i = 0; i < 3; ++i) {
        const GridNode& node = *grid->Nodes[i];
        EXPECT_EQ(node.Tile->transform().position(), node.Position());
        EXPECT_TRUE(node.Tile->shortTrail->activeSelf());
        EXPECT_FALSE(node.Tile->longTrail->activeSelf());
    }
    EXPECT_EQ(events.lines, (Lines{"OnFirstTutorialDone", "EnableInput"}));
    ASSERT_NE(SpriteMask(), nullptr);
}

}  // namespace
