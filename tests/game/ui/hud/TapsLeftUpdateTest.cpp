/*
 * Checks the taps-left counter in the full game scene, both for a restored level and for a new
 * one. The text is read back from the label after direct updates and after bus events, so both
 * routes must give the same wording.
 */
#include "game/ui/hud/TapsLeftUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/flow/GameManager.h"
#include "game/play/TapManager.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;

std::string TapsText(engine::Scene& scene) {
    auto* counter = scene.FindFirstObjectOfType<game::TapsLeftUpdate>();
    return counter ? counter->GetComponent<engine::TextLabel>()->text : "(no counter)";
}

TEST(TapsLeftUpdateTest, ARestoredLevelShowsItsOwnCountFromTheStart) {
    GameFixture game({.saved = SavedLevel{Checkerboard(), 3}});
    ASSERT_EQ(game::TapManager::instance()->TapsLeft(), 3);
    EXPECT_EQ(TapsText(game.Session().scene()), "<sprite name=\"Star_0\">3 taps left");
}

TEST(TapsLeftUpdateTest, TheCounterFollowsTheTapsAndIgnoresNegativeCounts) {
    GameFixture game({.tutorialDone = true});
    engine::Scene& scene = game.Session().scene();
    EXPECT_EQ(TapsText(scene), "<sprite name=\"Star_0\">5 taps left");

    auto* counter = scene.FindFirstObjectOfType<game::TapsLeftUpdate>();
    // A negative count is dropped, not clamped: the label keeps the 5 it had instead of showing 0.
    counter->UpdateText({-1});
    EXPECT_EQ(TapsText(scene), "<sprite name=\"Star_0\">5 taps left");
    counter->UpdateText({12});
    EXPECT_EQ(TapsText(scene), "<sprite name=\"Star_0\">12 taps left");
    // Only the event is published here, so the label shows the number it carries without
    // TapManager's own count changing.
    EventBus::Publish(event::TapsChanged{7});
    EXPECT_EQ(TapsText(scene), "<sprite name=\"Star_0\">7 taps left");
}

}  // namespace
