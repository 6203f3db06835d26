#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "tests/support/ResetPlatform.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetPlatform(dataFolder.Path());
        Screen::SetSize(1000, 2000);
        GameObject& eye = scene.CreateGameObject("camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize = 5;
    }
    BoxCollider& Box(Vector3 at) {
        GameObject& object = scene.CreateGameObject("box");
        object.transform().SetPosition(at);
        return object.AddComponent<BoxCollider>();
    }
    testing_support::TempFolder dataFolder;
    Scene scene;
    Camera* camera = nullptr;
};

TEST_F(RaycastTest, ScreenAndWorldPointsRoundTrip) {
    EXPECT_EQ(camera->ScreenToWorldPoint({500, 1000, 10}), (Vector3{0, 0, 0}));
    EXPECT_EQ(camera->ScreenToWorldPoint({1000, 2000, 10}), (Vector3{2.5f, 5, 0}));
    const Vector3 screen = camera->WorldToScreenPoint({1, -2, 0});
    EXPECT_EQ(screen, (Vector3{700, 600, 10}));
}

TEST_F(RaycastTest, HitsTheNearestActiveColliderOrNothing) {
    BoxCollider& near = Box({1, 1, 0});
    Box({1, 1, 3});
    const Vector3 screen = camera->WorldToScreenPoint({1.2f, 0.8f, 0});
    RaycastHit hit = Physics::Raycast(scene, camera->ScreenPointToRay(screen));
    EXPECT_EQ(hit.collider.get(), &near);
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-5);

    near.gameObject().SetActive(false);
    hit = Physics::Raycast(scene, camera->ScreenPointToRay(screen));
    ASSERT_TRUE(hit.collider);
    EXPECT_NE(hit.collider.get(), &near);

    EXPECT_FALSE(Physics::Raycast(scene, camera->ScreenPointToRay(camera->WorldToScreenPoint({-2, -4, 0}))).collider);
}

}  // namespace
