#include "game/ui/hud/TapsLeftUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/flow/GameManager.h"
#include "game/play/TapManager.h"
#include "tests/support/GameFixture.h"

namespace ui_testing {
namespace {

using game::EventBus;
using game::Message;

std::string TapsText(engine::Scene& scene) {
    auto* counter = scene.FindFirstObjectOfType<game::TapsLeftUpdate>();
    return counter ? counter->GetComponent<engine::TextLabel>()->text : "(no counter)";
}

testing_support::Board Checkerboard() {
    testing_support::Board board(7, std::vector<int>(5));
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) board[row][column] = 5 + (column + row) % 2;
    return board;
}

TEST(TapsLeftUpdateTest, ARestoredLevelShowsItsOwnCountFromTheStart) {
    testing_support::GameFixture game({.saved = testing_support::SavedLevel{Checkerboard(), 3}});
    ASSERT_EQ(game::TapManager::instance()->TapsLeft(), 3);
    EXPECT_EQ(TapsText(game.session().scene()), "<sprite name=\"Star_0\">3 taps left");
}

TEST(TapsLeftUpdateTest, TheCounterFollowsTheTapsAndIgnoresNegativeCounts) {
    testing_support::GameFixture game({.tutorialDone = true});
    engine::Scene& scene = game.session().scene();
    EXPECT_EQ(TapsText(scene), "<sprite name=\"Star_0\">5 taps left");

    auto* counter = scene.FindFirstObjectOfType<game::TapsLeftUpdate>();
    counter->UpdateText(-1);
    EXPECT_EQ(TapsText(scene), "<sprite name=\"Star_0\">5 taps left");
    counter->UpdateText(12);
    EXPECT_EQ(TapsText(scene), "<sprite name=\"Star_0\">12 taps left");
    EventBus::Publish(Message::OnTapUpdate, 7);
    EXPECT_EQ(TapsText(scene), "<sprite name=\"Star_0\">7 taps left");
}

}  // namespace
}  // namespace ui_testing
