// GetComponent remembers its answers; these show that they follow every change to the components.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/ResetPlatform.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// A common base, so that one query can match components of two different types.
struct Shape : Component {};
struct Square final : Shape {};
struct Circle final : Shape {};

// Asks during its Awake, before the component added after it exists.
struct AsksForACircle final : Component {
    Circle* seen = nullptr;
    void Awake() override { seen = GetComponent<Circle>(); }
};

class GetComponentTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetPlatform(dataFolder.Path()); }
    testing_support::TempFolder dataFolder;
    Scene scene;
};

TEST_F(GetComponentTest, AnswersFollowComponentsAddedAndDestroyed) {
    GameObject& object = scene.CreateGameObject("object");
    // Asking before anything is added gives the lookup a chance to remember "none"; the same
    // questions after each addition must not get that old answer back.
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);

    Circle& circle = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponent<Shape>(), &circle);
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
    Square& square = object.AddComponent<Square>();
    EXPECT_EQ(object.GetComponent<Square>(), &square);
    EXPECT_EQ(object.GetComponent<Shape>(), &circle) << "the first of its kind";

    // The next two lookups come before any frame has run, so a destroyed component must drop out
    // of the answers at once, and Shape must pass from the circle to the square.
    scene.Destroy(circle);
    EXPECT_EQ(object.GetComponent<Circle>(), nullptr);
    EXPECT_EQ(object.GetComponent<Shape>(), &square);
    scene.RunFrame(0);
    Circle& again = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponent<Circle>(), &again);
    // Asking through a component gives the answer of its object.
    EXPECT_EQ(again.GetComponent<Square>(), &square);

    scene.Destroy(object);
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);
}

TEST_F(GetComponentTest, AnAnswerGivenDuringAwakeIsNotKeptPastTheNextAddition) {
    GameObject& object = scene.CreateGameObject("object");
    const AsksForACircle& asker = object.AddComponent<AsksForACircle>();
    // The circle does not exist yet, so Awake was told "none". Had that answer been kept, the
    // lookup two lines down would return null.
    EXPECT_EQ(asker.seen, nullptr);
    Circle& circle = object.AddComponent<Circle>();
    EXPECT_EQ(asker.GetComponent<Circle>(), &circle);
}

}  // namespace
