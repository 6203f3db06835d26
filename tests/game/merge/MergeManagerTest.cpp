#include "game/merge/MergeManager.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/play/ScoreManager.h"
#include "game/tiles/Tile.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using engine::Vector3;
using game::NodeDistanceMap;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::PositionsOf;
using testing_support::Rows;

constexpr Vector3 kBehind{0, 0, 0.02f};

// Gravity stays out of the way, so boards keep the holes that merges leave. The boards and scores
// assume the shipped NumberToMerge of 2; times follow the shipped MergeTime, a whole number of frames.
class MergeManagerTest : public testing_support::BoardFixture {
protected:
    MergeManagerTest() { grid->SetEnabled(false); }

    const double mergeTime = game::GameplayConfiguration::instance()->MergeTime;

    void Tap(float x, float y, int tapsLeft) {
        game::EventBus::Publish(game::Message::OnGridUpdate, &Node(x, y), tapsLeft);
    }

    std::vector<std::pair<Vector3, int>> Entries(const NodeDistanceMap& map) const {
        std::vector<std::pair<Vector3, int>> entries;
        for (const auto& [node, distance] : map) entries.emplace_back(node->Position(), distance);
        return entries;
    }

    std::vector<std::vector<Vector3>> Positions(const game::MergeManager::Layers& layers) const {
        std::vector<std::vector<Vector3>> positions;
        for (const auto& layer : layers) positions.push_back(PositionsOf(layer));
        return positions;
    }

    static void ExpectArrived(const game::Tile& tile, Vector3 target) {
        EXPECT_LT((tile.transform().position() - target).Magnitude(), 1e-5f) << tile.transform().position().ToString();
        EXPECT_FALSE(tile.gameObject().activeSelf());
    }
};

using P = std::pair<Vector3, int>;

TEST_F(MergeManagerTest, SearchFindsTheGroupInBreadthFirstOrder) {
    Lay({{4, 4, 4}, {4, 4, 4}, {4, 4, 4}});
    NodeDistanceMap group(&Node(0, 0), 0);

    EXPECT_TRUE(merges->BFS(&Node(0, 0), group));

    EXPECT_THAT(Entries(group), ElementsAre(P{{0, 0}, 0}, P{{-1, 0}, 1}, P{{1, 0}, 1}, P{{0, -1}, 1}, P{{0, 1}, 1},
                                            P{{-1, -1}, 2}, P{{-1, 1}, 2}, P{{1, 1}, 2}, P{{1, -1}, 2}));
    EXPECT_THAT(Positions(game::MergeManager::GetTilesOrder(group)),
                ElementsAre(ElementsAre(Vector3{-1, -1}, Vector3{-1, 1}, Vector3{1, 1}, Vector3{1, -1}),
                            ElementsAre(Vector3{-1, 0}, Vector3{1, 0}, Vector3{0, -1}, Vector3{0, 1}),
                            ElementsAre(Vector3{0, 0})));
}

TEST_F(MergeManagerTest, LayersFollowTheDistanceThroughTheGroupNotDiagonals) {
    Lay({{1, 2, 5},  // y = 2
         {2, 1, 5},  // y = 1
         {1, 5, 5},  // y = 0
         {5, 2, 1},  // y = -1: the 5 here only touches (0, 0) by a corner
         {1, 3, 2}});
    NodeDistanceMap group(&Node(0, 0), 0);

    EXPECT_TRUE(merges->BFS(&Node(0, 0), group));

    EXPECT_FALSE(group.Contains(&Node(-1, -1)));
    EXPECT_THAT(Positions(game::MergeManager::GetTilesOrder(group)),
                ElementsAre(ElementsAre(Vector3{1, 2}), ElementsAre(Vector3{1, 1}), ElementsAre(Vector3{1, 0}),
                            ElementsAre(Vector3{0, 0})));
}

struct ThresholdCase {
    const char* name;
    Rows board;
    bool merges;
    std::size_t groupSize;
};

void PrintTo(const ThresholdCase& c, std::ostream* out) {
    for (const auto& row : c.board) {
        for (int number : row) *out << number << ' ';
        *out << "/ ";
    }
    *out << (c.merges ? "merges " : "keeps ") << c.groupSize;
}

class MergeThresholdTest : public MergeManagerTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(MergeThresholdTest, AGroupMergesWhenLargerThanNumberToMerge) {
    Lay(GetParam().board);
    NodeDistanceMap group(&Node(0, 0), 0);
    EXPECT_EQ(merges->BFS(&Node(0, 0), group), GetParam().merges);
    EXPECT_EQ(group.size(), GetParam().groupSize);  // complete either way
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MergeThresholdTest,
    ::testing::Values(ThresholdCase{"ThreeInARow", {{7, 7, 7}}, true, 3},
                      ThresholdCase{"TwoInARow", {{7, 7, 1}}, false, 2}, ThresholdCase{"Alone", {{1, 7, 1}}, false, 1},
                      ThresholdCase{"SixAcrossThreeRows", {{7, 7, 7}, {1, 7, 1}, {1, 7, 7}}, true, 6}),
    [](const ::testing::TestParamInfo<ThresholdCase>& info) { return std::string(info.param.name); });

struct ScoreCase {
    int mergeCount;
    int points;  // ⌊count / 3⌋ combo steps raise the multiplier above 1 before the points
};

void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.mergeCount << " merged: " << c.points << " points"; }

class UpdateScoreTest : public MergeManagerTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(UpdateScoreTest, CombosThenPointsThenReset) {
    merges->UpdateScore({1, 2, 0}, GetParam().mergeCount);

    EXPECT_EQ(game::ScoreManager::Score(), GetParam().points);
    EXPECT_EQ(game::ScoreManager::ComboMultiplier(), 1.0f);
    EXPECT_EQ(haptics->MediumCount(), 1u);
    EXPECT_THAT(events.Only("OnCombo"), ElementsAre("OnCombo " + std::to_string(GetParam().mergeCount) + " (1, 2)"));
}

INSTANTIATE_TEST_SUITE_P(Counts, UpdateScoreTest,
                         ::testing::Values(ScoreCase{2, 20}, ScoreCase{3, 60}, ScoreCase{5, 100}, ScoreCase{6, 180}),
                         [](const ::testing::TestParamInfo<ScoreCase>& info) {
                             return "Merged" + std::to_string(info.param.mergeCount);
                         });

TEST_F(MergeManagerTest, ATapThatMergesNothingOnlyRepeatsTheTaps) {
    Lay({{1, 2}, {3, 4}});

    Tap(-0.5f, 0.5f, 4);

    EXPECT_EQ(Numbers(), (Rows{{2, 2}, {3, 4}}));
    EXPECT_THAT(events.lines, ElementsAre("OnGridUpdate 4", "OnTapUpdate 4"));
    EXPECT_EQ(merges->MergeIter(), 0);
    EXPECT_EQ(merges->OriginNode(), nullptr);
    EXPECT_TRUE(scene.Idle());
}

TEST_F(MergeManagerTest, AMergeFliesLayerByLayerIntoTheTappedCell) {
    Lay({{4, 4, 4}, {4, 3, 4}, {4, 4, 4}});
    const auto tile = [this](float x, float y) { return &TileAt(x, y); };
    game::Tile* corners[] = {tile(-1, -1), tile(-1, 1), tile(1, 1), tile(1, -1)};
    game::Tile* edges[] = {tile(-1, 0), tile(1, 0), tile(0, -1), tile(0, 1)};

    Tap(0, 0, 3);
    EXPECT_THAT(events.lines, ElementsAre("OnGridUpdate 3", "DisableInput"));
    EXPECT_EQ(merges->MergeIter(), 1);
    EXPECT_EQ(merges->OriginNode(), &Node(0, 0));

    RunFor(0.29);
    EXPECT_EQ(Numbers(), (Rows{{4, 4, 4}, {4, 4, 4}, {4, 4, 4}}));
    RunFor(0.01);
    EXPECT_EQ(Numbers(), (Rows{{0, 4, 0}, {4, 4, 4}, {0, 4, 0}}));
    RunFor(mergeTime);
    ExpectArrived(*corners[0], Vector3{0, -1} + kBehind);
    ExpectArrived(*corners[1], Vector3{0, 1} + kBehind);
    ExpectArrived(*corners[2], Vector3{0, 1} + kBehind);
    ExpectArrived(*corners[3], Vector3{0, -1} + kBehind);
    EXPECT_EQ(Numbers(), (Rows{{0, 0, 0}, {0, 4, 0}, {0, 0, 0}}));
    RunFor(mergeTime);
    for (game::Tile* edge : edges) ExpectArrived(*edge, kBehind);
    RunFor(mergeTime / 5 - 0.01);
    EXPECT_THAT(events.Only("OnCombo"), IsEmpty());

    RunFor(0.01);
    EXPECT_THAT(events.lines, ElementsAre("OnGridUpdate 3", "DisableInput", "OnCombo 9 (0, 0)",
                                          "OnScoreChanged 360 360", "OnMergeComplete 1 (0, 0)"));
    EXPECT_EQ(Numbers(), (Rows{{0, 0, 0}, {0, 5, 0}, {0, 0, 0}}));
    EXPECT_EQ(merges->MergeIter(), 0);
    EXPECT_EQ(merges->OriginNode(), nullptr);
}

TEST_F(MergeManagerTest, AChainPausesBeforeEachLaterMergeAndEndsOnce) {
    Lay({{9, 3, 8}, {2, 1, 2}, {8, 3, 9}});
    game::Tutorial& tutorial = *game::Tutorial::instance();
    tutorial.ShowHand();

    Tap(0, 0, 2);
    EXPECT_EQ(tutorial.hand(), nullptr);
    RunFor(0.3);
    EXPECT_EQ(Numbers(), (Rows{{9, 3, 8}, {0, 2, 0}, {8, 3, 9}}));
    tutorial.ShowHand();

    RunFor(0.18);  // first merge scored, the tile rose to 3 and the second merge began
    EXPECT_EQ(TileAt(0, 0).Number, 3);
    EXPECT_EQ(merges->MergeIter(), 2);
    EXPECT_EQ(tutorial.hand(), nullptr);
    RunFor(0.4 + 0.3 - 0.01);
    EXPECT_EQ(Numbers(), (Rows{{9, 3, 8}, {0, 3, 0}, {8, 3, 9}}));
    RunFor(0.01);
    EXPECT_EQ(Numbers(), (Rows{{9, 0, 8}, {0, 3, 0}, {8, 0, 9}}));

    RunFor(mergeTime + mergeTime / 5);
    EXPECT_THAT(events.lines, ElementsAre("OnGridUpdate 2", "DisableInput", "OnCombo 3 (0, 0)", "OnScoreChanged 60 60",
                                          "OnCombo 3 (0, 0)", "OnScoreChanged 120 120", "OnMergeComplete 2 (0, 0)"));
    EXPECT_EQ(TileAt(0, 0).Number, 4);
    EXPECT_TRUE(scene.Idle());
}

TEST_F(MergeManagerTest, AfterAFallAllGroupsMoveAtOnceAndRiseTogether) {
    Lay({{2, 5, 5, 5, 3},    // y = 1: a group of depth 1 into (0, 1)
         {1, 2, 1, 2, 1},    // y = 0
         {7, 7, 7, 7, 3}});  // y = -1: a group of depth 3 into (-2, -1)
    game::Tile& farthest = TileAt(1, -1);

    const engine::SequenceHandle afterFall =
        merges->StartSequence(merges->AfterFallMerge({&Node(0, 1), &Node(-2, -1)}));
    RunFor(0.5 - 0.01);
    EXPECT_EQ(Numbers(), (Rows{{2, 5, 5, 5, 3}, {1, 2, 1, 2, 1}, {7, 7, 7, 7, 3}}));
    RunFor(0.01);
    EXPECT_EQ(Numbers(), (Rows{{2, 0, 5, 0, 3}, {1, 2, 1, 2, 1}, {7, 7, 7, 0, 3}}));

    RunFor(3 * mergeTime - 0.01);
    EXPECT_EQ(TileAt(0, 1).Number, 5);
    EXPECT_EQ(TileAt(-2, -1).Number, 7);
    RunFor(0.01);
    EXPECT_EQ(Numbers(), (Rows{{2, 0, 6, 0, 3}, {1, 2, 1, 2, 1}, {8, 0, 0, 0, 3}}));
    ExpectArrived(farthest, Vector3{0, -1} + kBehind);
    EXPECT_THAT(events.lines, ElementsAre("OnCombo 3 (0, 1)", "OnScoreChanged 60 60", "OnCombo 4 (-2, -1)",
                                          "OnScoreChanged 140 140"));
    EXPECT_FALSE(afterFall.IsRunning());
    EXPECT_EQ(merges->MergeIter(), 0);
}

TEST_F(MergeManagerTest, AfterAFallLongFramesStillRaiseOnlyOnceEveryTileHasFlown) {
    Lay({{2, 5, 5, 5, 3}, {1, 2, 1, 2, 1}, {7, 7, 7, 7, 3}});
    merges->StartSequence(merges->AfterFallMerge({&Node(0, 1), &Node(-2, -1)}));
    // Stalled frames: each wait ends late, and the late ends add up along a deep group's layers.
    for (int frame = 0; frame < 12; ++frame) scene.RunFrame(0.23);
    EXPECT_EQ(Numbers(), (Rows{{2, 0, 6, 0, 3}, {1, 2, 1, 2, 1}, {8, 0, 0, 0, 3}}));
}

TEST_F(MergeManagerTest, ARaisedTileMergesAgainInTheNextPass) {
    Lay({{9, 3, 8}, {2, 2, 2}, {8, 3, 9}});

    const engine::SequenceHandle afterFall = merges->StartSequence(merges->AfterFallMerge({&Node(0, 0)}));
    RunFor(mergeTime + 0.5);
    EXPECT_EQ(Numbers(), (Rows{{9, 3, 8}, {0, 3, 0}, {8, 3, 9}}));
    RunFor(mergeTime + 0.5);
    EXPECT_EQ(Numbers(), (Rows{{9, 0, 8}, {0, 4, 0}, {8, 0, 9}}));
    EXPECT_THAT(events.Only("OnCombo"), ElementsAre("OnCombo 3 (0, 0)", "OnCombo 3 (0, 0)"));
    EXPECT_FALSE(afterFall.IsRunning());
}

TEST_F(MergeManagerTest, TheAfterFallFormReturnsTheGroupAndRaisesNothing) {
    Lay({{1, 7, 7}});
    NodeDistanceMap group;
    bool toMerge = true;

    const std::vector<game::GridNode*> found = merges->MergeTiles(&Node(1, 0), group, toMerge);

    EXPECT_FALSE(toMerge);
    EXPECT_THAT(PositionsOf(found), ElementsAre(Vector3{1, 0}, Vector3{0, 0}));
    EXPECT_EQ(group.size(), 2u);
    EXPECT_EQ(Numbers(), (Rows{{1, 7, 7}}));
    EXPECT_THAT(events.lines, IsEmpty());
    EXPECT_TRUE(scene.Idle());
}

TEST_F(MergeManagerTest, ListensToTapsOnlyWhileEnabled) {
    Lay({{1}});
    merges->SetEnabled(false);
    Tap(0, 0, 3);
    EXPECT_EQ(TileAt(0, 0).Number, 1);
    merges->SetEnabled(true);
    Tap(0, 0, 3);
    EXPECT_EQ(TileAt(0, 0).Number, 2);
}

TEST_F(MergeManagerTest, SearchingAnEmptyCellIsAnError) {
    Build(2, 1);
    NodeDistanceMap group(&Node(0.5f, 0), 0);
    EXPECT_THROW(merges->MergeTiles(&Node(0.5f, 0), 3), std::logic_error);
    EXPECT_THROW(merges->BFS(&Node(0.5f, 0), group), std::logic_error);
}

}  // namespace
