/*
 * Runs the grid manager in a headless board scene: how a board grows from a start cell, how its
 * cells are linked, found and destroyed, and what follows a finished chain. The generation tests
 * compare cell positions and links exactly. The gravity tests lay numbered tiles, tap through the
 * rules model and advance the clock by the configured times, so that the board can be inspected
 * between a merge, its falls and the end of the sequence. There the tiles must be laid before the
 * rules model is restored from them, and a tap needs that model.
 */
#include "game/board/GridManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/tiles/Tile.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::BoardFixture;
using testing_support::PositionsOf;
using testing_support::Rows;

using GridManagerTest = BoardFixture;

TEST_F(GridManagerTest, ThreeByThreeFromTheCentreFillsDepthFirst) {
    game::GridNode* start = grid->GenerateGrid({0, 0, 0}, 3, 3);

    ASSERT_EQ(start, &Node(0, 0));
    // The list is one unbroken path: from the centre left, up, right twice, down twice and left
    // twice. Each step goes to an adjacent cell, so a breadth-first fill, which would list the
    // centre's four neighbours first, fails here.
    EXPECT_THAT(PositionsOf(grid->Nodes),
                ElementsAre(Vector3{0, 0}, Vector3{-1, 0}, Vector3{-1, 1}, Vector3{0, 1}, Vector3{1, 1}, Vector3{1, 0},
                            Vector3{1, -1}, Vector3{0, -1}, Vector3{-1, -1}));
    // Links are ordered left, right, below, above, and a side without a cell is skipped. This is
    // not the order of the walk, which went up from (-1, 0) before it went down.
    EXPECT_THAT(PositionsOf(Node(0, 0).Neighbours),
                ElementsAre(Vector3{-1, 0}, Vector3{1, 0}, Vector3{0, -1}, Vector3{0, 1}));
    EXPECT_THAT(PositionsOf(Node(-1, 0).Neighbours), ElementsAre(Vector3{0, 0}, Vector3{-1, -1}, Vector3{-1, 1}));
}

TEST_F(GridManagerTest, TwoByTwoFromItsTopLeftCell) {
    // An even board has no cell at the origin: its centres lie on halves, so the start must too.
    grid->GenerateGrid({-0.5f, 0.5f, 0}, 2, 2);

    EXPECT_THAT(PositionsOf(grid->Nodes),
                ElementsAre(Vector3{-0.5f, 0.5f}, Vector3{0.5f, 0.5f}, Vector3{0.5f, -0.5f}, Vector3{-0.5f, -0.5f}));
    EXPECT_THAT(PositionsOf(Node(-0.5f, 0.5f).Neighbours), ElementsAre(Vector3{0.5f, 0.5f}, Vector3{-0.5f, -0.5f}));
}

TEST_F(GridManagerTest, CellsAreNamedAndPlacedUnderTheContainer) {
    Build(5, 7);

    ASSERT_EQ(grid->Nodes.size(), 35u);
    EXPECT_EQ(grid->GridContainer->childCount(), 35u);
    for (game::GridNode* node : grid->Nodes) {
        EXPECT_EQ(node->gameObject().parent(), grid->GridContainer.get());
        // The object's name is built from the position, so the two have to agree for the cell to
        // be recognised by name.
        EXPECT_EQ(node->gameObject().name(), "Node: " + node->Position().ToString());
        EXPECT_EQ(node->transform().position(), node->Position());
    }
    // The loop takes its expected names from ToString itself; this literal pins the format, two
    // decimals and all three axes.
    EXPECT_EQ(Node(-2, 3).gameObject().name(), "Node: (-2.00, 3.00, 0.00)");
}

TEST_F(GridManagerTest, EveryLinkIsMutualAndCountsFollowThePlaceOfTheCell) {
    Build(5, 7);

    for (game::GridNode* node : grid->Nodes) {
        const Vector3 p = node->Position();
        // Counts the borders the cell touches on a board whose x runs from -2 to 2 and y from -3
        // to 3. The corner (-2, 3) touches two and has 4 - 2 = 2 neighbours, (0, 3) has three and
        // (0, 0) has four.
        const int edges = (p.x == -2 || p.x == 2) + (p.y == -3 || p.y == 3);
        EXPECT_EQ(node->Neighbours.size(), static_cast<std::size_t>(4 - edges)) << p.ToString();
        for (game::GridNode* other : node->Neighbours) {
            // Exact comparison works because the centres of an odd-sized board are whole numbers.
            EXPECT_EQ((other->Position() - p).Magnitude(), 1.0f);
            EXPECT_THAT(other->Neighbours, ::testing::Contains(node));
        }
    }
}

// One board to generate and the number of cells expected; zero cells also means that no start node
// is returned.
struct BoundsCase {
    const char* name;
    Vector3 start;
    int width;
    int height;
    std::size_t cells;
};

// Nine significant digits tell a start at 1.4999995 from one at 1.5; the stream's default of six
// would print both as 1.5.
void PrintTo(const BoundsCase& c, std::ostream* out) {
    *out << std::setprecision(9) << c.width << " x " << c.height << " from (" << c.start.x << ", " << c.start.y << ", "
         << c.start.z << "): " << c.cells << " cells";
}

class GridBoundsTest : public BoardFixture, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(GridBoundsTest, BuildsOnlyInsideTheBoard) {
    const BoundsCase& c = GetParam();
    game::GridNode* start = grid->GenerateGrid(c.start, c.width, c.height);

    EXPECT_EQ(grid->Nodes.size(), c.cells);
    // A start that yields no cell gives null, so callers must be ready for that.
    EXPECT_EQ(start != nullptr, c.cells > 0);
    for (game::GridNode* node : grid->Nodes) {
        // The bound is half the size and is itself outside. A width of 3 gives 1.5, which leaves
        // room for x = -1, 0 and 1.
        EXPECT_LT(std::abs(node->Position().x), static_cast<float>(c.width) / 2);
        EXPECT_LT(std::abs(node->Position().y), static_cast<float>(c.height) / 2);
    }
}

// The starts near 1.5 probe the tolerance. 1.4999995 is half a millionth short of the bound and
// counts as on it, so nothing is built. 1.4999 is inside and gives columns at 1.4999, 0.4999 and
// -0.5001; the next, -1.5001, is out, which makes 3 × 3 = 9 cells.
INSTANTIATE_TEST_SUITE_P(Sizes, GridBoundsTest,
                         ::testing::Values(BoundsCase{"OneCell", {0, 0, 0}, 1, 1, 1},
                                           BoundsCase{"EvenWidth", {-0.5f, 0, 0}, 4, 3, 12},  // cells at ±0.5 and ±1.5
                                           BoundsCase{"EvenBothWays", {-0.5f, 0.5f, 0}, 4, 4, 16},
                                           BoundsCase{"NoWidth", {0, 0, 0}, 0, 3, 0},
                                           BoundsCase{"NegativeHeight", {0, 0, 0}, 3, -1, 0},
                                           BoundsCase{"StartOutside", {2, 0, 0}, 3, 3, 0},
                                           BoundsCase{"StartOnTheBound", {1.5f, 0, 0}, 3, 3, 0},
                                           BoundsCase{"StartWithinAMillionthOfTheBound", {1.4999995f, 0, 0}, 3, 3, 0},
                                           BoundsCase{"StartClearlyInside", {1.4999f, 0, 0}, 3, 3, 9},
                                           BoundsCase{"ZIsNotTested", {0, 0, 5}, 3, 3, 9}),
                         [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

TEST_F(GridManagerTest, OneCellHasNoNeighbours) {
    Build(1, 1);

    ASSERT_EQ(grid->Nodes.size(), 1u);
    EXPECT_THAT(grid->Nodes.front()->Neighbours, IsEmpty());
}

TEST_F(GridManagerTest, GeneratingAgainReusesEveryCellAndLink) {
    Build(3, 3);
    // Copies of the pointers, taken before the second run, so that the comparison below is of cell
    // identity and not of equal positions.
    const std::vector<game::GridNode*> nodes = grid->Nodes;
    std::vector<std::vector<game::GridNode*>> links;
    for (game::GridNode* node : nodes) links.push_back(node->Neighbours);

    EXPECT_EQ(grid->GenerateGrid({0, 0, 0}, 3, 3), nodes.front());

    EXPECT_EQ(grid->Nodes, nodes);
    // Still nine children: no duplicate cell was left under the container beside the listed ones.
    EXPECT_EQ(grid->GridContainer->childCount(), 9u);
    for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]->Neighbours, links[i]);
}

struct LookupCase {
    const char* name;
    Vector3 point;
    bool found;
};

void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.point.ToString() << (c.found ? ": found" : ": nothing");
}

class NodeInPositionTest : public BoardFixture, public ::testing::WithParamInterface<LookupCase> {};

// The distance is measured in the board's plane; the cases far off along z are still found.
// Exactly 0.7 is already too far.
TEST_P(NodeInPositionTest, FindsTheCellStrictlyWithinSevenTenths) {
    Build(3, 3);
    game::GridNode* found = game::GridManager::NodeInPosition(grid->Nodes, GetParam().point);
    EXPECT_EQ(found, GetParam().found ? &Node(1, 1) : nullptr);
}

// The point (1, 0.31) lies 0.69 from (1, 1) but just 0.31 from (1, 0), and (1, 1) is still the
// answer. The lookup therefore does not choose the nearest cell; code that needs the nearest must
// not rely on it.
INSTANTIATE_TEST_SUITE_P(Distances, NodeInPositionTest,
                         ::testing::Values(LookupCase{"OnTheCell", {1, 1, 0}, true},
                                           LookupCase{"JustInsideAlongX", {1.69f, 1, 0}, true},
                                           LookupCase{"JustInsideAlongY", {1, 0.31f, 0}, true},
                                           LookupCase{"SevenTenthsAway", {1.7f, 1, 0}, false},
                                           LookupCase{"FarAlongZ", {1, 1, -40}, true},
                                           LookupCase{"JustInsideAndOffInZ", {1.69f, 1, 3}, true}),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST_F(GridManagerTest, NodeInPositionOnAnEmptyListFindsNothing) {
    EXPECT_EQ(game::GridManager::NodeInPosition({}, {0, 0, 0}), nullptr);
}

TEST_F(GridManagerTest, ResetGridDestroysTheCellsButNotTheTiles) {
    Lay({{1, 2}, {3, 4}});
    // The references outlive what they point to and turn false once the object is destroyed, so
    // they can be tested after the reset where a plain pointer could not.
    engine::Ref<engine::GameObject> cell = &Node(0.5f, 0.5f).gameObject();
    engine::Ref<engine::GameObject> tile = &TileAt(0.5f, 0.5f).gameObject();

    grid->ResetGrid();

    EXPECT_THAT(grid->Nodes, IsEmpty());
    EXPECT_FALSE(cell);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->activeSelf());
    // Resetting a grid that is already empty is allowed.
    grid->ResetGrid();
    EXPECT_THAT(grid->Nodes, IsEmpty());
}

TEST_F(GridManagerTest, ListensToMergeCompleteOnlyWhileEnabled) {
    // Counted relative to the start, since other parts of the scene may listen to the same event.
    const std::size_t before = game::EventBus::ListenerCount<game::event::ChainComplete>();
    grid->SetEnabled(false);
    EXPECT_EQ(game::EventBus::ListenerCount<game::event::ChainComplete>(), before - 1);
    grid->SetEnabled(true);
    EXPECT_EQ(game::EventBus::ListenerCount<game::event::ChainComplete>(), before);
}

// Gravity ------------------------------------------------------------------------------------

// Gravity plays the falls of the model's story, after the merge manager has played the chain.
class GridManagerGravityTest : public BoardFixture {
protected:
    void LayInRules(const Rows& rows) {
        // The rules model is restored from the tiles on the board, so they have to be there first.
        Lay(rows);
        FollowInRules();
    }
    // The chain of one merge of one layer is over this long after the tap.
    double ChainTime() const { return 0.3 + mergeTime + mergeTime / 5 + kFrameStep; }

    // Read from the configuration so that the waits in these tests follow its values. The base
    // fixture is constructed before these members are initialised.
    const double innerSlideTime = game::GameplayConfiguration::instance()->InnerSlideTime;
    const double mergeTime = game::GameplayConfiguration::instance()->MergeTime;
};

TEST_F(GridManagerGravityTest, TilesFallIntoTheGapsBelowThemKeepingTheirOrder) {
    // The 1 tapped merges the 2s into a 3, which drops one cell; the 5 drops two.
    LayInRules({{5}, {2}, {1}, {2}});
    // The column's cells lie at y = 1.5, 0.5, -0.5 and -1.5. The tap turns the 1 into a 2, which
    // joins the 2 above and the 2 below.
    Tap(0, -0.5f, 3);
    RunFor(ChainTime());
    ASSERT_THAT(events.Only("OnMergeComplete"), ElementsAre("OnMergeComplete 1 (0, -0.5)"));
    game::Tile& five = TileAt(0, -0.5f);

    EXPECT_EQ(Numbers(), (Rows{{0}, {0}, {5}, {3}}));  // the references change at once
    // A fall takes longer the further it goes: after one slide time the 3 has landed one cell
    // down, while the 5, with two cells to go, is still between its old and new place.
    RunFor(innerSlideTime);
    EXPECT_GT(five.transform().position().y, -0.5f);
    EXPECT_LT(five.transform().position().y, 1.5f);
    EXPECT_EQ(TileAt(0, -1.5f).transform().position(), (Vector3{0, -1.5f, 0}));
    // The sequence ends with the last landing, not the first.
    EXPECT_THAT(events.Only("OnEndSequence"), IsEmpty());
    RunFor(innerSlideTime);
    EXPECT_EQ(five.transform().position(), (Vector3{0, -0.5f, 0}));
    EXPECT_THAT(events.Only("OnEndSequence"), ElementsAre("OnEndSequence"));
}

TEST_F(GridManagerGravityTest, NothingToDropEndsTheSequenceAtOnceWithTheCellsBottomRowFirst) {
    // The merge empties the top of the left column: nothing falls.
    LayInRules({{2, 9}, {2, 8}, {1, 9}});
    Tap(-0.5f, -1, 3);
    // The 2 next to the tapped cell is the first layer and the 2 above that the second, so one
    // more merge time is needed than ChainTime allows for.
    RunFor(ChainTime() + mergeTime);  // two layers

    EXPECT_THAT(events.Only("OnEndSequence"), ElementsAre("OnEndSequence"));
    EXPECT_EQ(Numbers(), (Rows{{0, 9}, {0, 8}, {3, 9}}));
    // The sequence leaves the list sorted by row from the bottom, left to right, instead of in
    // generation order. Code that runs after gravity must not expect the start cell in front.
    EXPECT_THAT(PositionsOf(grid->Nodes), ElementsAre(Vector3{-0.5f, -1}, Vector3{0.5f, -1}, Vector3{-0.5f, 0},
                                                      Vector3{0.5f, 0}, Vector3{-0.5f, 1}, Vector3{0.5f, 1}));
    EXPECT_TRUE(scene.Idle());
}

TEST_F(GridManagerGravityTest, LandedTilesMergeAndGravityRunsAgain) {
    // The 1 tapped takes the 2 on its right into a 3; the 5s above that 2 land beside the 5
    // below it, merge into the first to land, and the 6 they make falls again.
    LayInRules({{9, 5}, {9, 5}, {1, 2}, {2, 5}});
    Tap(-0.5f, -0.5f, 3);
    RunFor(ChainTime());
    EXPECT_EQ(Numbers(), (Rows{{0, 0}, {9, 5}, {9, 5}, {3, 5}}));

    RunFor(innerSlideTime + 0.5 + mergeTime + kFrameStep);  // the 6 rises and falls at once
    EXPECT_EQ(Numbers(), (Rows{{0, 0}, {9, 0}, {9, 0}, {3, 6}}));
    // The second merge happens at y = -0.5, one above the bottom, because the upper 5s had come
    // down to 0.5 and -0.5. The 6 made there has one more cell to fall.
    EXPECT_THAT(events.Only("OnCombo"), ElementsAre("OnCombo 3 (-0.5, -0.5)", "OnCombo 3 (0.5, -0.5)"));
    EXPECT_THAT(events.Only("OnEndSequence"), IsEmpty());
    RunFor(innerSlideTime + kFrameStep);
    EXPECT_THAT(events.Only("OnEndSequence"), ElementsAre("OnEndSequence"));
}

TEST_F(GridManagerGravityTest, DuringTheTutorialMergesAdvanceTheTutorialInsteadOfDropping) {
    gameManager->Progress.tutorialDone = false;
    // The 1 hangs over an empty cell, so any drop would show in the numbers.
    Lay({{0, 1}, {2, 0}});
    game::rules::Game tutorial;
    tutorial.SetStage(game::rules::Stage::SecondTutorialBoard);
    gameManager->SetRules(tutorial);
    // Publishes the end of a chain without playing one, which isolates the reaction to the event.
    const auto mergeComplete = [] { game::EventBus::Publish(game::event::ChainComplete{1, Vector3{}}); };

    // The stage the rules model has already reached decides what is announced: at the second
    // tutorial board the first tutorial is done, and at Done the second is.
    mergeComplete();
    EXPECT_THAT(events.Only("OnFirstTutorialDone"), ElementsAre("OnFirstTutorialDone"));
    EXPECT_THAT(events.Only("OnSecondTutorialDone"), IsEmpty());
    EXPECT_EQ(Numbers(), (Rows{{0, 1}, {2, 0}}));
    tutorial.SetStage(game::rules::Stage::Done);
    gameManager->SetRules(tutorial);
    mergeComplete();
    EXPECT_THAT(events.Only("OnFirstTutorialDone"), ElementsAre("OnFirstTutorialDone"));
    EXPECT_THAT(events.Only("OnSecondTutorialDone"), ElementsAre("OnSecondTutorialDone"));
    EXPECT_THAT(events.Only("OnEndSequence"), IsEmpty());
    EXPECT_EQ(Numbers(), (Rows{{0, 1}, {2, 0}}));

    // Stops one frame short of the 1.3 s delay; the next frame must flip the flag and publish the
    // state change, neither earlier nor later.
    RunFor(1.3 - kFrameStep);
    EXPECT_FALSE(gameManager->Progress.tutorialDone);
    EXPECT_THAT(events.Only("PreGameStateChange"), IsEmpty());
    RunFor(kFrameStep);
    EXPECT_TRUE(gameManager->Progress.tutorialDone);
    EXPECT_THAT(events.Only("PreGameStateChange"), ElementsAre("PreGameStateChange PreGameplay Tutorial"));
    EXPECT_EQ(grid->Nodes.size(), 35u);  // a fresh board of the shipped size
}

}  // namespace
