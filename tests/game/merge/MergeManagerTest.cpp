/*
 * Plays merges on small boards and checks when tiles move, which numbers the cells show and which
 * events are published in what order. A test lays a board, has the rules model follow it, taps a
 * cell and then advances time in measured steps, reading the state between them. MergeManager
 * takes the turn's story from the rules, so scene and model must agree before a tap. Expected
 * boards are written top row first, with 0 for an empty cell.
 */
#include "game/merge/MergeManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/play/ScoreManager.h"
#include "game/tiles/Tile.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Rows;

// Added to a target cell to give the point where a merging tile ends its flight, 0.02 along z from
// the tile it joins.
constexpr Vector3 kBehind{0, 0, 0.02f};

// The merges play the model's story. Gravity stays out of the way, so boards keep the holes that
// merges leave. The boards and scores assume the shipped NumberToMerge of 2; times follow the
// shipped MergeTime, a whole number of frames.
class MergeManagerTest : public testing_support::BoardFixture {
protected:
    MergeManagerTest() { grid->SetEnabled(false); }

    const double mergeTime = game::GameplayConfiguration::instance()->MergeTime;

    // The board, and the rules model restored from it.
    void LayInRules(const Rows& rows) {
        // The tiles must be laid first, because the model is restored from them.
        Lay(rows);
        FollowInRules();
    }

    // A tile has arrived when it is at the target, within a small tolerance for float steps, and
    // its object has been switched off.
    static void ExpectArrived(const game::Tile& tile, Vector3 target) {
        EXPECT_LT((tile.transform().position() - target).Magnitude(), 1e-5f) << tile.transform().position().ToString();
        EXPECT_FALSE(tile.gameObject().activeSelf());
    }
};

// What a tile showed when the banner of a new highest number went up.
class BannerProbe {
public:
    explicit BannerProbe(const game::Tile& tile) : tile(tile) {
        game::EventBus::Subscribe<&BannerProbe::OnNewBiggestNumber>(this);
    }
    ~BannerProbe() { game::EventBus::Unsubscribe<&BannerProbe::OnNewBiggestNumber>(this); }
    // The bus is subscribed with this object's address, so a copy would unsubscribe on destruction
    // without ever having subscribed.
    BannerProbe(const BannerProbe&) = delete;
    BannerProbe& operator=(const BannerProbe&) = delete;
    // Reads the number at the moment of the event, which shows whether the banner comes before or
    // after the tile changes.
    void OnNewBiggestNumber(const game::event::NewBiggestNumber&) { shown.push_back(tile.Number); }

    std::vector<int> shown;

private:
    // Held by reference, so the tile must outlive the probe.
    const game::Tile& tile;
};

TEST_F(MergeManagerTest, ATapThatMergesNothingOnlyRepeatsTheTaps) {
    LayInRules({{1, 2}, {3, 4}});

    Tap(-0.5f, 0.5f, 4);

    // The 1 rises to 2 beside a single 2, one neighbour short of the two a merge needs.
    EXPECT_EQ(Numbers(), (Rows{{2, 2}, {3, 4}}));
    // The whole log is compared: input is not disabled, and no combo or end of chain is announced.
    EXPECT_THAT(events.lines, ElementsAre("OnGridUpdate 4", "OnTapUpdate 4"));
    EXPECT_EQ(merges->MergeIter(), 0);
    EXPECT_EQ(merges->OriginNode(), nullptr);
    EXPECT_TRUE(scene.Idle());
}

TEST_F(MergeManagerTest, AMergeFliesLayerByLayerIntoTheTappedCell) {
    LayInRules({{4, 4, 4}, {4, 3, 4}, {4, 4, 4}});
    const auto tile = [this](float x, float y) { return &TileAt(x, y); };
    // The tiles are looked up before the tap, since their cells let go of them as soon as they
    // start to fly.
    game::Tile* corners[] = {tile(-1, -1), tile(-1, 1), tile(1, 1), tile(1, -1)};
    game::Tile* edges[] = {tile(-1, 0), tile(1, 0), tile(0, -1), tile(0, 1)};

    BannerProbe probe(TileAt(0, 0));
    Tap(0, 0, 3);
    EXPECT_THAT(events.lines, ElementsAre("OnGridUpdate 3", "DisableInput"));
    EXPECT_EQ(merges->MergeIter(), 1);
    EXPECT_EQ(merges->OriginNode(), &Node(0, 0));

    // The wait is split just before 0.3, so the checks on both sides pin the moment when the first
    // layer leaves.
    RunFor(0.29);
    EXPECT_EQ(Numbers(), (Rows{{4, 4, 4}, {4, 4, 4}, {4, 4, 4}}));
    RunFor(0.01);
    EXPECT_EQ(Numbers(), (Rows{{0, 4, 0}, {4, 4, 4}, {0, 4, 0}}));
    RunFor(mergeTime);
    // The corners are the outer layer. They fly to the edge cell above or below the centre, not
    // straight to the tapped cell, and the edges leave once they have arrived.
    ExpectArrived(*corners[0], Vector3{0, -1} + kBehind);
    ExpectArrived(*corners[1], Vector3{0, 1} + kBehind);
    ExpectArrived(*corners[2], Vector3{0, 1} + kBehind);
    ExpectArrived(*corners[3], Vector3{0, -1} + kBehind);
    EXPECT_EQ(Numbers(), (Rows{{0, 0, 0}, {0, 4, 0}, {0, 0, 0}}));
    RunFor(mergeTime);
    for (game::Tile* edge : edges) ExpectArrived(*edge, kBehind);
    // Stops 0.01 short of the extra fifth of a merge time that follows the last flight; the merge
    // must not be scored before that.
    RunFor(mergeTime / 5 - 0.01);
    EXPECT_THAT(events.Only("OnCombo"), IsEmpty());

    RunFor(0.01);
    // The 5 passes the highest number the rules know: its banner and bonus come before it shows.
    EXPECT_THAT(events.lines,
                ElementsAre("OnGridUpdate 3", "DisableInput", "OnCombo 9 (0, 0)", "OnScoreChanged 360 360",
                            "OnNewBiggestNumber 5 true", "OnScoreChanged 1360 1360", "OnMergeComplete 1 (0, 0)"));
    // The tile still shows 4 when the banner goes up; the 5 appears afterwards. The bonus between
    // the two scores is 1360 - 360 = 1000.
    EXPECT_THAT(probe.shown, ElementsAre(4));
    EXPECT_EQ(Numbers(), (Rows{{0, 0, 0}, {0, 5, 0}, {0, 0, 0}}));
    EXPECT_EQ(merges->MergeIter(), 0);
    EXPECT_EQ(merges->OriginNode(), nullptr);
}

TEST_F(MergeManagerTest, AChainPausesBeforeEachLaterMergeAndEndsOnce) {
    LayInRules({{9, 3, 8}, {2, 1, 2}, {8, 3, 9}});
    game::Tutorial& tutorial = *game::Tutorial::instance();
    tutorial.ShowHand();

    Tap(0, 0, 2);
    EXPECT_EQ(tutorial.hand(), nullptr);
    RunFor(0.3);
    EXPECT_EQ(Numbers(), (Rows{{9, 3, 8}, {0, 2, 0}, {8, 3, 9}}));
    // Shown again so that the later check proves the second merge hides the hand too, not just the
    // first.
    tutorial.ShowHand();

    RunFor(0.18);  // first merge scored, the tile rose to 3 and the second merge began
    EXPECT_EQ(TileAt(0, 0).Number, 3);
    EXPECT_EQ(merges->MergeIter(), 2);
    EXPECT_EQ(tutorial.hand(), nullptr);
    // The second merge holds 0.4 longer than the first one's 0.3 before its tiles leave, again
    // checked 0.01 before the moment.
    RunFor(0.4 + 0.3 - 0.01);
    EXPECT_EQ(Numbers(), (Rows{{9, 3, 8}, {0, 3, 0}, {8, 3, 9}}));
    RunFor(0.01);
    EXPECT_EQ(Numbers(), (Rows{{9, 0, 8}, {0, 3, 0}, {8, 0, 9}}));

    RunFor(mergeTime + mergeTime / 5);
    // The 1 rises to 2 and takes two 2s, then as a 3 takes two 3s. Input is disabled once for the
    // whole chain, and its single end event carries the count of 2 merges.
    EXPECT_THAT(events.lines, ElementsAre("OnGridUpdate 2", "DisableInput", "OnCombo 3 (0, 0)", "OnScoreChanged 60 60",
                                          "OnCombo 3 (0, 0)", "OnScoreChanged 120 120", "OnMergeComplete 2 (0, 0)"));
    EXPECT_EQ(TileAt(0, 0).Number, 4);
    EXPECT_TRUE(scene.Idle());
}

TEST_F(MergeManagerTest, ListensToTapsOnlyWhileEnabled) {
    LayInRules({{1, 2}});
    merges->SetEnabled(false);
    // Published straight to the bus: with the manager disabled the tile stays 1, ready for the
    // real tap below.
    game::EventBus::Publish(game::event::TapAccepted{&Node(-0.5f, 0), 3});
    EXPECT_EQ(TileAt(-0.5f, 0).Number, 1);
    merges->SetEnabled(true);
    Tap(-0.5f, 0, 3);
    EXPECT_EQ(TileAt(-0.5f, 0).Number, 2);
}

TEST_F(MergeManagerTest, MergingAnEmptyCellOrAStoryOfAnotherCellIsAnError) {
    Build(2, 1);
    // The board has cells but no tiles yet, so there is nothing to raise.
    EXPECT_THROW(merges->MergeTiles(game::event::TapAccepted{&Node(0.5f, 0), 3}), std::logic_error);
    PlaceTile(Node(-0.5f, 0), 1);
    PlaceTile(Node(0.5f, 0), 2);
    FollowInRules();
    // The rules play the left cell's turn, so a merge asked for at the right cell does not match
    // the story and must throw, although that cell holds a tile.
    gameManager->PlayTurn({-0.5f, 0, 0});
    EXPECT_THROW(merges->MergeTiles(game::event::TapAccepted{&Node(0.5f, 0), 3}), std::logic_error);
}

}  // namespace
