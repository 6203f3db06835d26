#include "game/ui/hud/TryAgain.h"

#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/play/TapManager.h"
#include "tests/support/GameFixture.h"

namespace {

using namespace testing_support;
using game::GameState;

game::GameState State() { return game::GameManager::instance()->GameState(); }

void Touch(engine::InputEvent::Kind kind, engine::Vector2 point) { engine::Input::Queue({kind, point}); }

// 5s and 6s in a checkerboard with a 1 in the middle of row 2 (column 2 from the left, row 2 from
// the bottom): tapping it merges nothing.
Board LonelyOne() {
    Board board(7, std::vector<int>(5));
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) board[row][column] = 5 + (column + row) % 2;
    board[4][2] = 1;
    return board;
}

// A point on that 1's cell which the lose screen's button covers once it opens.
constexpr engine::Vector2 kUnderTheButton{540, 700};

class TryAgainTest : public ::testing::Test {
protected:
    GameFixture game{{.saved = SavedLevel{LonelyOne(), 1, 300, 500}}};

    engine::Rect ButtonRect() {
        auto* button = game.Session().scene().FindFirstObjectOfType<game::TryAgain>();
        return button ? button->GetComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
    }

    void Click(engine::Vector2 point) {
        Touch(engine::InputEvent::Kind::TouchDown, point);
        game.Session().Frames(1);
        Touch(engine::InputEvent::Kind::TouchUp, point);
        game.Session().Frames(1);
    }
};

TEST_F(TryAgainTest, TheLosingTouchDoesNotPressTheButtonThatOpensUnderIt) {
    Touch(engine::InputEvent::Kind::TouchDown, kUnderTheButton);
    Touch(engine::InputEvent::Kind::TouchUp, kUnderTheButton);
    game.Session().Frames(1);
    ASSERT_EQ(State(), GameState::GameOverLose);
    ASSERT_TRUE(ButtonRect().Contains(kUnderTheButton)) << "the layout no longer puts the button there";
    game.Session().Wait(1);
    EXPECT_EQ(State(), GameState::GameOverLose);
}

TEST_F(TryAgainTest, ClickingTryAgainStartsAFreshLevelAndClosesTheLoseScreen) {
    game.Tap(2, 2);
    ASSERT_EQ(State(), GameState::GameOverLose);
    game.Session().Wait(0.5);  // the lose screen has faded in

    Click(ButtonRect().center());
    game.Settle();
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5);
    EXPECT_NE(game.CurrentBoard(), LonelyOne());
    EXPECT_EQ(game.Session().Dump()["screens"], nlohmann::ordered_json({"Gameplay"}));
}

}  // namespace
