#include "game/tiles/SpawnManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "game/core/EventBus.h"
#include "game/core/GameData.h"
#include "game/core/GameState.h"
#include "game/core/Message.h"
#include "tests/game/tiles/TilesFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
using game::GameState;
using game::GridNode;
using game::Message;
using game::Tile;
using Lines = std::vector<std::string>;

class SpawnManagerTest : public TilesFixture {
protected:
    // Tiles in play that sit in no cell, as on a board that is only counted.
    void PutInPlay(const std::vector<int>& numbers) {
        for (const int number : numbers)
            pooler->GetPooledObject({0, 0, 0})->GetComponent<Tile>()->InitMaterial(number - 1);
    }

    std::vector<Tile*> FreeTiles() const {
        std::vector<Tile*> free;
        for (engine::GameObject* object : pooler->pooledObjects())
            if (!object->activeSelf()) free.push_back(object->GetComponent<Tile>());
        return free;
    }

    // Every free tile in the pool shows `number` from an earlier game.
    void LeaveInPool(int number) {
        std::vector<engine::GameObject*> taken;
        for (std::size_t i = 0; i < pooler->pooledObjects().size(); ++i)
            taken.push_back(pooler->GetPooledObject({0, 0, 0}));
        for (engine::GameObject* object : taken) object->GetComponent<Tile>()->InitMaterial(number - 1);
        pooler->DisableObjects();
    }

    void FinishRefill() { RunFor(kOuterSlideTime + 0.2 + 2 * kFrame); }
};

TEST_F(SpawnManagerTest, ANewBoardHoldsOnlyOneToThreeAndResetsTheHighest) {
    LayBoard({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    spawner->BiggestNumber = 9;
    spawner->SpawnTiles();
    EXPECT_EQ(spawner->BiggestNumber, 3);
    for (const GridNode* node : grid->Nodes) {
        ASSERT_NE(node->Tile, nullptr);
        EXPECT_TRUE(node->Tile->gameObject().activeInHierarchy());
        EXPECT_EQ(node->Tile->transform().position(), node->Position());
        EXPECT_GE(node->Tile->Number, 1);
        EXPECT_LE(node->Tile->Number, 3);
    }
    EXPECT_EQ(pooler->GetActiveTiles().size(), grid->Nodes.size());
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(SpawnManagerTest, ARestoredBoardKeepsTheSavedNumbersAndRefillsWhatIsUnusable) {
    LayBoard({{0, 0}, {0, 0}});  // listed (-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5)
    game::GameData saved(3);
    saved.Tiles = {{{-0.5f, 0.5f, 0}, 5},   {{0.5f, 0.5f, 0}, 0},   {{7, 7, 0}, 4},
                   {{-0.5f, -0.5f, 0}, 12}, {{0.5f, -0.5f, 0}, -3}, {{-0.45f, 0.5f, 0}, 8}};
    spawner->BiggestNumber = 4;

    EXPECT_TRUE(spawner->Restorable(saved));
    spawner->SpawnTilesFromSave(saved);

    const std::vector<int> numbers = Numbers();
    EXPECT_EQ(numbers[0], 12);
    EXPECT_EQ(numbers[2], 5);
    // The skipped cells get numbers as a refill beside a 12 would give them (4 to 10).
    for (const int filled : {numbers[1], numbers[3]}) {
        EXPECT_GE(filled, 4);
        EXPECT_LE(filled, 10);
    }
    EXPECT_EQ(grid->Nodes[0]->Tile->transform().position(), (engine::Vector3{-0.5f, -0.5f, 0}));
    EXPECT_EQ(grid->Nodes[2]->Tile->transform().position(), (engine::Vector3{-0.5f, 0.5f, 0}));
    EXPECT_EQ(pooler->GetActiveTiles().size(), 4u) << "one tile per cell, none for the skipped entries";
}

TEST_F(SpawnManagerTest, ASavedBoardWithNothingToTapIsNotRestorable) {
    LayBoard({{0, 0}, {0, 0}});
    struct Case {
        std::vector<game::GameData::TileData> tiles;
        bool restorable;
    };
    const std::vector<Case> cases{
        {{}, false},
        {{{{7, 7, 0}, 4}, {{-0.5f, 0.5f, 0}, 0}}, false},         // off the board, below 1
        {{{{-0.5f, 0.5f, 0}, 4}, {{0.5f, 0.5f, 0}, 4}}, false},   // all alike
        {{{{-0.5f, 0.5f, 0}, 4}, {{-0.5f, 0.5f, 0}, 2}}, false},  // the second one for a cell is skipped
        {{{{-0.5f, 0.5f, 0}, 4}, {{0.5f, 0.5f, 0}, 4}, {{0.5f, -0.5f, 0}, 3}}, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        game::GameData saved(3);
        saved.Tiles = cases[i].tiles;
        EXPECT_EQ(spawner->Restorable(saved), cases[i].restorable) << "case " << i;
    }
}

TEST_F(SpawnManagerTest, EnteringGameplayStartsFromTheHighestNumberInPlayButNeverBelowThree) {
    struct Case {
        std::vector<int> inPlay;
        GameState state;
        int expected;
    };
    const std::vector<Case> cases{
        {{9, 4, 2}, GameState::Gameplay, 9},  // a restored board pays no bonus for its own 9
        {{2, 1, 2}, GameState::Gameplay, 3},    {{}, GameState::Gameplay, 3},
        {{9, 4, 2}, GameState::PreGameplay, 5}, {{9, 4, 2}, GameState::GameOverLose, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::ToString(c.state) + " with " + std::to_string(c.inPlay.size()) + " tiles");
        pooler->DisableObjects();
        PutInPlay(c.inPlay);
        spawner->BiggestNumber = 5;
        EventBus::Publish(Message::PostGameStateChange, c.state, GameState::PreGameplay);
        EXPECT_EQ(spawner->BiggestNumber, c.expected);
    }
}

TEST_F(SpawnManagerTest, AtStartTheHighestNumberInPlayIsTakenIfThereIsAny) {
    for (const auto& [inPlay, expected] : std::vector<std::pair<std::vector<int>, int>>{{{2, 7, 1}, 7}, {{}, 5}}) {
        SCOPED_TRACE(std::to_string(inPlay.size()) + " tiles");
        pooler->DisableObjects();
        PutInPlay(inPlay);
        auto& fresh = scene.CreateGameObject("Spawner").AddComponent<game::SpawnManager>();
        fresh.BiggestNumber = 5;
        RunFor(kFrame);
        EXPECT_EQ(fresh.BiggestNumber, expected);
    }
}

TEST_F(SpawnManagerTest, ARefillDropsTilesFromAboveAndThenSwitchesInputOn) {
    LayBoard({{1, 2, 3}, {2, 0, 3}, {3, 0, 2}});
    GridNode* middle = grid->Nodes[4];
    GridNode* bottom = grid->Nodes[1];

    EventBus::Publish(Message::OnEndSequence);

    for (GridNode* node : {bottom, middle}) {
        ASSERT_NE(node->Tile, nullptr);
        Tile& tile = *node->Tile;
        EXPECT_EQ(tile.transform().position(), (node->Position() + engine::Vector3{0, 5, 0}));
        EXPECT_TRUE(tile.longTrail->activeSelf());
        EXPECT_FALSE(tile.shortTrail->activeSelf());
        EXPECT_EQ(tile.GetComponent<engine::Animator>()->currentState(), "Idle");
        EXPECT_GE(tile.Number, 1);
        EXPECT_LE(tile.Number, 3);
    }
    // Both fall together, slowly at first (ease in).
    RunFor(kOuterSlideTime / 2);
    for (GridNode* node : {bottom, middle}) {
        const float fallen = node->Position().y + 5 - node->Tile->transform().position().y;
        EXPECT_GT(fallen, 0.0f);
        EXPECT_LT(fallen, 2.5f);
    }
    RunFor(kOuterSlideTime / 2 + 2 * kFrame);
    for (GridNode* node : {bottom, middle}) EXPECT_EQ(node->Tile->transform().position(), node->Position());
    EXPECT_TRUE(events.Only("EnableInput").empty());

    RunFor(0.2 + kFrame);
    for (GridNode* node : {bottom, middle}) {
        EXPECT_FALSE(node->Tile->longTrail->activeSelf());
        EXPECT_TRUE(node->Tile->shortTrail->activeSelf());
    }
    EXPECT_EQ(events.lines, (Lines{"OnEndSequence", "EnableInput"}));
    EXPECT_EQ(spawner->BiggestNumber, 3);
}

TEST_F(SpawnManagerTest, TheTileBeingSpawnedDoesNotMoveTheRangeWithItsOldNumber) {
    LeaveInPool(12);
    LayBoard({{1, 2, 3}, {2, 0, 3}, {3, 1, 2}});
    ASSERT_EQ(FreeTiles().front()->Number, 12);

    spawner->FillUpGrid();
    const int spawned = grid->Nodes[4]->Tile->Number;
    EXPECT_GE(spawned, 1);
    EXPECT_LE(spawned, 3);
    FinishRefill();

    // An old 12 counted as the highest would have given 4 or more and removed every 1, 2 and 3.
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 1, 2, 2, spawned, 3, 1, 2, 3}));
    EXPECT_EQ(events.Only("EnableInput").size(), 1u);
    EXPECT_TRUE(events.Only("OnNewBiggestNumber").empty());
}

TEST_F(SpawnManagerTest, ARefillWithNoEmptyCellStillFinishes) {
    LayBoard({{1, 2}, {3, 2}});
    spawner->FillUpGrid();
    EXPECT_EQ(pooler->GetActiveTiles().size(), 4u);
    FinishRefill();
    EXPECT_EQ(events.lines, (Lines{"EnableInput"}));
}

TEST_F(SpawnManagerTest, TilesTooSmallForTheRangeAreRemovedAndGravityFollows) {
    // Highest 9, subtractor 2: refills give 3 … 7, so every 1 and 2 has become too small.
    LayBoard({{1, 5, 2}, {9, 0, 4}, {2, 3, 1}});
    std::vector<Tile*> tooSmall;
    for (GridNode* node : grid->Nodes)
        if (node->Tile && node->Tile->Number <= 2) tooSmall.push_back(node->Tile);

    spawner->FillUpGrid();
    const int spawned = grid->Nodes[4]->Tile->Number;
    EXPECT_GE(spawned, 3);
    EXPECT_LE(spawned, 7);
    FinishRefill();

    EXPECT_EQ(events.lines, (Lines{"OnNewBiggestNumber 2 false"}));
    EXPECT_EQ(Numbers(), (std::vector<int>{0, 3, 0, 9, spawned, 4, 0, 5, 0}));
    EXPECT_EQ(spawner->BiggestNumber, 9);
    for (Tile* tile : tooSmall) {
        EXPECT_TRUE(tile->gameObject().activeSelf());  // still jumping off the board
        EXPECT_FALSE(tile->longTrail->activeSelf());
        EXPECT_FALSE(tile->shortTrail->activeSelf());
    }

    RunFor(0.6 + kFrame);
    for (Tile* tile : tooSmall) EXPECT_FALSE(tile->gameObject().activeSelf());
    EXPECT_EQ(events.lines.size(), 1u);

    RunFor(0.4 + kFrame);
    EXPECT_EQ(events.lines, (Lines{"OnNewBiggestNumber 2 false", "OnMergeComplete 0 (0, 0)"}));
}

TEST_F(SpawnManagerTest, RemovedTilesJumpBelowTheBoardTowardsTheCamera) {
    LayBoard({{9, 0, 1}});
    GridNode* cell = grid->Nodes[2];
    Tile* removed = cell->Tile;
    spawner->FillUpGrid();
    FinishRefill();
    ASSERT_EQ(cell->Tile, nullptr);

    bool roseAboveTheCell = false;
    for (double passed = 0; passed < 0.6 + 2 * kFrame; passed += kFrame) {
        RunFor(kFrame);
        roseAboveTheCell = roseAboveTheCell || removed->transform().position().y > cell->Position().y + 0.5f;
    }
    EXPECT_TRUE(roseAboveTheCell);
    const engine::Vector3 end = cell->Position() + engine::Vector3{0, -7, -1};
    EXPECT_EQ(removed->transform().position(), end);
    EXPECT_FALSE(removed->gameObject().activeSelf());
}

TEST_F(SpawnManagerTest, DisablingAndEnablingAgainLeavesOneSubscriptionEach) {
    const std::vector<std::string_view> heard{Message::PostGameStateChange, Message::OnEndSequence,
                                              Message::OnFirstTutorialDone};
    std::vector<std::size_t> before;
    for (const auto name : heard) before.push_back(EventBus::ListenerCount(name));
    for (int round = 0; round < 2; ++round) {
        spawner->SetEnabled(false);
        for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(EventBus::ListenerCount(heard[i]), before[i] - 1);
        spawner->SetEnabled(true);
        spawner->SetEnabled(true);
        for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(EventBus::ListenerCount(heard[i]), before[i]);
    }
}

class TutorialBoardsTest : public SpawnManagerTest {
protected:
    // The 2 x 2 board in the order its generation lists the cells.
    void LayTutorialGrid() {
        for (const engine::Vector3 position : {engine::Vector3{-0.5f, 0.5f, 0}, engine::Vector3{0.5f, 0.5f, 0},
                                               engine::Vector3{0.5f, -0.5f, 0}, engine::Vector3{-0.5f, -0.5f, 0}})
            AddNode(position);
    }

    const engine::GameObject* SpriteMask() const {
        for (const auto& root : scene.roots())
            if (root->IsAlive() && root->name() == "SpriteMask") return root.get();
        return nullptr;
    }
};

TEST_F(TutorialBoardsTest, TheFirstBoardReadsTwoTwoOverTwoOne) {
    LayTutorialGrid();
    spawner->SpawnFirstTutorial();

    const std::vector<engine::Vector3> topRowFirst{
        {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}};
    for (std::size_t i = 0; i < topRowFirst.size(); ++i) {
        EXPECT_EQ(grid->Nodes[i]->Position(), topRowFirst[i]);  // the grid's own list is sorted
        EXPECT_EQ(grid->Nodes[i]->Tile->transform().position(), topRowFirst[i]);
    }
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 2, 2, 1}));
    ASSERT_NE(SpriteMask(), nullptr);
    EXPECT_EQ(SpriteMask()->transform().position(), (engine::Vector3{0.48f, -1.18f, -2}));
}

TEST_F(TutorialBoardsTest, TheSecondStageDropsSixesIntoTheEmptiedCells) {
    LayTutorialGrid();
    spawner->SpawnFirstTutorial();
    // The first stage's merge: the three 2s flew into the bottom-right cell, which rose to 3.
    for (std::size_t i = 0; i < 3; ++i) {
        grid->Nodes[i]->Tile->gameObject().SetActive(false);
        grid->Nodes[i]->Tile = nullptr;
    }
    grid->Nodes[3]->Tile->InitMaterial(2);

    EventBus::Publish(Message::OnFirstTutorialDone);

    for (std::size_t i = 0; i < 3; ++i) {
        const GridNode& node = *grid->Nodes[i];
        EXPECT_EQ(node.Tile->transform().position(), (node.Position() + engine::Vector3{0, 5, 0}));
        EXPECT_TRUE(node.Tile->longTrail->activeSelf());
    }
    FinishRefill();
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
