/*
 * Checks how combo events turn into flying "xN" labels drawn from a small fixed pool. An event
 * places a label at the screen point of the merge, lets it drift for a second and hides it. The
 * tests advance the scene clock to see which label the next combo gets: the first free one in list
 * order, or else the one that has flown longest.
 */
#include "game/ui/hud/ShowCombo.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;

// The screen offset between a label's start and its landing point. Both parts are positive, so a
// label in mid-flight lies above and to the right of its start.
constexpr engine::Vector3 kDrift{100, 200, 0};

// Three hidden labels under one ShowCombo, seen by a camera at the scene's usual place.
class ShowComboTest : public UiFixture {
protected:
    ShowComboTest() {
        engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& holder = scene.CreateGameObject("Combos");
        // The holder stays inactive until both lists are filled, because ShowCombo checks them on
        // activation and throws when a label is missing.
        holder.SetActive(false);
        auto& combos = holder.AddComponent<game::ShowCombo>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& object = holder.CreateChild("Combo");
            labels.push_back(&object.AddComponent<engine::TextLabel>());
            object.SetActive(false);
            combos.comboObjects.push_back(&object);
            combos.comboLabels.push_back(labels.back());
        }
        holder.SetActive(true);
    }

    static void Combo(int size, engine::Vector3 at) { EventBus::Publish(event::Combo{size, at}); }
    engine::GameObject& Object(int i) const { return labels[static_cast<std::size_t>(i)]->gameObject(); }
    engine::Vector3 ScreenPoint(engine::Vector3 world) const { return camera->WorldToScreenPoint(world); }
    // Compares x and y only; depth is left out.
    static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }

    engine::Camera* camera = nullptr;
    std::vector<engine::TextLabel*> labels;
};

TEST_F(ShowComboTest, AComboLabelFliesFromTheMergeAndHidesAfterASecond) {
    const engine::Vector3 merge{1, -2, 0};
    Combo(4, merge);
    EXPECT_EQ(labels[0]->text, "x4");
    ASSERT_TRUE(Object(0).activeSelf());
    ExpectNear(Object(0).transform().position(), ScreenPoint(merge));

    RunFor(0.5);
    const engine::Vector3 halfway = Object(0).transform().position();
    EXPECT_GT(halfway.x, ScreenPoint(merge).x);
    EXPECT_GT(halfway.y, ScreenPoint(merge).y);
    // The extra frame takes the clock past the full second, so the flight has surely ended.
    RunFor(0.5 + kFrame);
    EXPECT_FALSE(Object(0).activeSelf());
    ExpectNear(Object(0).transform().position(), ScreenPoint(merge) + kDrift);

    Combo(2, {});
    EXPECT_TRUE(Object(0).activeSelf()) << "a landed label is used again, first in list order";
    EXPECT_EQ(labels[0]->text, "x2");
}

TEST_F(ShowComboTest, WithEveryLabelInFlightTheOneThatHasFlownLongestIsTakenOver) {
    // The flights start at 0, 0.2 and 0.4 s. At 0.6 s all three are still in the air, so the
    // fourth combo finds no free label.
    for (int i = 0; i < 3; ++i) {
        Combo(3 + i, {static_cast<float>(i), 0, 0});
        RunFor(0.2);
    }
    const engine::Vector3 fourth{-1, 1, 0};
    Combo(9, fourth);
    EXPECT_EQ(labels[0]->text, "x9");
    EXPECT_EQ(labels[1]->text, "x4");
    EXPECT_EQ(labels[2]->text, "x5");
    ExpectNear(Object(0).transform().position(), ScreenPoint(fourth));

    // The clock now reads about 1.2 s. Label 0's first flight would have ended at 1.0, but its new
    // one runs from 0.6 to 1.6. Label 1, started at 0.2, is next in line whether it has just
    // landed or is about to.
    RunFor(0.6);
    EXPECT_TRUE(Object(0).activeSelf()) << "its first flight's end does not cut the new one short";
    Combo(10, {});
    EXPECT_EQ(labels[1]->text, "x10") << "then the next oldest";
    RunFor(0.5);
    EXPECT_FALSE(Object(0).activeSelf());
    ExpectNear(Object(0).transform().position(), ScreenPoint(fourth) + kDrift);
}

TEST_F(ShowComboTest, ComboObjectsWithoutTheirLabelsAreALayoutMistake) {
    engine::GameObject& holder = scene.CreateGameObject("Broken");
    holder.SetActive(false);
    holder.AddComponent<game::ShowCombo>().comboObjects.push_back(&holder.CreateChild("Combo"));
    EXPECT_THROW(holder.SetActive(true), std::logic_error);
}

}  // namespace
