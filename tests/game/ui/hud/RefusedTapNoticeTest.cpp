/*
 * Checks the line of text that explains why a tap on the highest number is refused. The tests play
 * a saved level through GameFixture, tap cells and look up the notice in the session's scene. The
 * reason is given a limited number of times in a game, and not at all when refused taps are not
 * shown or the tap is legal.
 */
#include "game/ui/hud/RefusedTapNotice.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIText.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/GameplayConfiguration.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;

namespace {

// The staircase's highest number, 4, sits at cell 1 1: a tap there is refused.
constexpr int kHighestColumn = 1, kHighestRow = 1;

// Looks the notice up anew on each call and dereferences it unchecked, so the scene must hold one.
game::RefusedTapNotice& Notice(GameFixture& game) {
    return *game.Session().scene().FindFirstObjectOfType<game::RefusedTapNotice>();
}

bool Shown(GameFixture& game) { return Notice(game).line->activeSelf(); }

// Taps the highest number and tells whether the line came up with its reason.
bool RefusedTapTold(GameFixture& game) {
    game.Tap(kHighestColumn, kHighestRow);
    const bool told = Shown(game) && Notice(game).text->text == "The highest number can't be tapped";
    // Waits out the showing and the fade, so a line left from this tap cannot pass for the answer
    // to the next.
    game.Session().Wait(game::RefusedTapNotice::kShowSeconds + game::RefusedTapNotice::kFadeSeconds + 0.1);
    EXPECT_FALSE(Shown(game)) << "the line goes after a moment";
    return told;
}

TEST(RefusedTapNoticeTest, SaysWhyTheFirstThreeTimesInAGame) {
    GameFixture game({.saved = SavedLevel{Staircase(), 5}});
    ASSERT_FALSE(Shown(game));
    for (int i = 0; i < game::RefusedTapNotice::kTimesPerGame; ++i) EXPECT_TRUE(RefusedTapTold(game)) << "time " << i;
    EXPECT_FALSE(RefusedTapTold(game)) << "the fourth time the shake alone says it";
    // A new level is a new game.
    game::EventBus::Publish(game::event::GameStateChanged{game::GameState::PreGameplay, game::GameState::GameOverLose});
    // The two messages lead from a lost game into play again, after which the count of notices has
    // to start afresh.
    game::EventBus::Publish(game::event::GameStateChanged{game::GameState::Gameplay, game::GameState::PreGameplay});
    EXPECT_TRUE(RefusedTapTold(game));
}

TEST(RefusedTapNoticeTest, SaysNothingWhenRefusalsAreNotShownOrTheTapIsLegal) {
    GameFixture game({.saved = SavedLevel{Staircase(), 5}});
    // A changed copy takes the place of the shared configuration, which itself stays as it was.
    auto pinned = std::make_shared<game::GameplayConfiguration>(*game::GameplayConfiguration::instance());
    pinned->ShakeRefusedTaps = false;
    game::GameplayConfiguration::SetInstance(pinned);
    game.Tap(kHighestColumn, kHighestRow);
    EXPECT_FALSE(Shown(game));
    // Goes back to the usual configuration, under which a refused tap is explained, so the silence
    // below is due to the tap being legal.
    game::GameplayConfiguration::SetInstance(nullptr);
    game.Tap(0, 0);  // a 1: legal
    EXPECT_FALSE(Shown(game));
}

}  // namespace
