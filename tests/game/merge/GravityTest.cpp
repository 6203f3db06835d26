#include "game/merge/Gravity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/board/GridManager.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/rules/Game.h"
#include "game/tiles/Tile.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::BoardFixture;
using testing_support::PositionsOf;
using testing_support::Rows;

// Gravity plays the falls of the model's story, after the merge manager has played the chain.
class GravityTest : public BoardFixture {
protected:
    void LayInRules(const Rows& rows) {
        Lay(rows);
        FollowInRules();
    }
    // The chain of one merge of one layer is over this long after the tap.
    double ChainTime() const { return 0.3 + mergeTime + mergeTime / 5 + kFrameStep; }

    const double innerSlideTime = game::GameplayConfiguration::instance()->InnerSlideTime;
    const double mergeTime = game::GameplayConfiguration::instance()->MergeTime;
};

TEST_F(GravityTest, TilesFallIntoTheGapsBelowThemKeepingTheirOrder) {
    // The 1 tapped merges the 2s into a 3, which drops one cell; the 5 drops two.
    LayInRules({{5}, {2}, {1}, {2}});
    Tap(0, -0.5f, 3);
    RunFor(ChainTime());
    ASSERT_THAT(events.Only("OnMergeComplete"), ElementsAre("OnMergeComplete 1 (0, -0.5)"));
    game::Tile& five = TileAt(0, -0.5f);

    EXPECT_EQ(Numbers(), (Rows{{0}, {0}, {5}, {3}}));  // the references change at once
    RunFor(innerSlideTime);
    EXPECT_GT(five.transform().position().y, -0.5f);
    EXPECT_LT(five.transform().position().y, 1.5f);
    EXPECT_EQ(TileAt(0, -1.5f).transform().position(), (Vector3{0, -1.5f, 0}));
    EXPECT_THAT(events.Only("OnEndSequence"), IsEmpty());
    RunFor(innerSlideTime);
    EXPECT_EQ(five.transform().position(), (Vector3{0, -0.5f, 0}));
    EXPECT_THAT(events.Only("OnEndSequence"), ElementsAre("OnEndSequence"));
}

TEST_F(GravityTest, NothingToDropEndsTheSequenceAtOnceWithTheCellsBottomRowFirst) {
    // The merge empties the top of the left column: nothing falls.
    LayInRules({{2, 9}, {2, 8}, {1, 9}});
    Tap(-0.5f, -1, 3);
    RunFor(ChainTime() + mergeTime);  // two layers

    EXPECT_THAT(events.Only("OnEndSequence"), ElementsAre("OnEndSequence"));
    EXPECT_EQ(Numbers(), (Rows{{0, 9}, {0, 8}, {3, 9}}));
    EXPECT_THAT(PositionsOf(grid->Nodes), ElementsAre(Vector3{-0.5f, -1}, Vector3{0.5f, -1}, Vector3{-0.5f, 0},
                                                      Vector3{0.5f, 0}, Vector3{-0.5f, 1}, Vector3{0.5f, 1}));
    EXPECT_TRUE(scene.Idle());
}

TEST_F(GravityTest, LandedTilesMergeAndGravityRunsAgain) {
    // The 1 tapped takes the 2 on its right into a 3; the 5s above that 2 land beside the 5
    // below it, merge into the first to land, and the 6 they make falls again.
    LayInRules({{9, 5}, {9, 5}, {1, 2}, {2, 5}});
    Tap(-0.5f, -0.5f, 3);
    RunFor(ChainTime());
    EXPECT_EQ(Numbers(), (Rows{{0, 0}, {9, 5}, {9, 5}, {3, 5}}));

    RunFor(innerSlideTime + 0.5 + mergeTime + kFrameStep);  // the 6 rises and falls at once
    EXPECT_EQ(Numbers(), (Rows{{0, 0}, {9, 0}, {9, 0}, {3, 6}}));
    EXPECT_THAT(events.Only("OnCombo"), ElementsAre("OnCombo 3 (-0.5, -0.5)", "OnCombo 3 (0.5, -0.5)"));
    EXPECT_THAT(events.Only("OnEndSequence"), IsEmpty());
    RunFor(innerSlideTime + kFrameStep);
    EXPECT_THAT(events.Only("OnEndSequence"), ElementsAre("OnEndSequence"));
}

TEST_F(GravityTest, DuringTheTutorialMergesAdvanceTheTutorialInsteadOfDropping) {
    gameManager->Progress.tutorialDone = false;
    Lay({{0, 1}, {2, 0}});
    game::rules::Game tutorial;
    tutorial.SetStage(game::rules::Stage::SecondTutorialBoard);
    gameManager->SetRules(tutorial);
    const auto mergeComplete = [] { game::EventBus::Publish(game::event::ChainComplete{1, Vector3{}}); };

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

    RunFor(1.3 - kFrameStep);
    EXPECT_FALSE(gameManager->Progress.tutorialDone);
    EXPECT_THAT(events.Only("PreGameStateChange"), IsEmpty());
    RunFor(kFrameStep);
    EXPECT_TRUE(gameManager->Progress.tutorialDone);
    EXPECT_THAT(events.Only("PreGameStateChange"), ElementsAre("PreGameStateChange PreGameplay Tutorial"));
    EXPECT_EQ(grid->Nodes.size(), 35u);  // a fresh board of the shipped size
}

TEST_F(GravityTest, ListensToMergeCompleteOnlyWhileEnabled) {
    const std::size_t before = game::EventBus::ListenerCount<game::event::ChainComplete>();
    gravity->SetEnabled(false);
    EXPECT_EQ(game::EventBus::ListenerCount<game::event::ChainComplete>(), before - 1);
    gravity->SetEnabled(true);
    EXPECT_EQ(game::EventBus::ListenerCount<game::event::ChainComplete>(), before);
}

}  // namespace
