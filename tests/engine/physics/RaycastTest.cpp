/*
 * Checks rays cast from a camera's screen points against the box colliders of a scene. The
 * fixture's camera turns a world point into a screen point and that into a ray, and
 * Physics::Raycast returns the nearest active hit or an empty one. The later tests cover what
 * brings a collider into the raycast and takes it out: switches on it, its object and its
 * ancestors, destruction, and the scene it belongs to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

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
        // With an orthographicSize of 5 the screen's 2000 pixels span 10 world units, so one unit
        // is 200 pixels and the view is 5 units wide.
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
    // The third number is the distance from the camera, which stands at z = -10, so 10 lands on
    // the plane z = 0.
    EXPECT_EQ(camera->ScreenToWorldPoint({500, 1000, 10}), (Vector3{0, 0, 0}));
    EXPECT_EQ(camera->ScreenToWorldPoint({1000, 2000, 10}), (Vector3{2.5f, 5, 0}));
    const Vector3 screen = camera->WorldToScreenPoint({1, -2, 0});
    // x is 500 + 1 * 200 = 700 and y is 1000 - 2 * 200 = 600; screen y grows upwards like world y.
    EXPECT_EQ(screen, (Vector3{700, 600, 10}));
}

TEST_F(RaycastTest, HitsTheNearestActiveColliderOrNothing) {
    BoxCollider& near = Box({1, 1, 0});
    // This box stands straight behind the first, so the same ray meets both and only distance
    // decides.
    Box({1, 1, 3});
    const Vector3 screen = camera->WorldToScreenPoint({1.2f, 0.8f, 0});
    RaycastHit hit = Physics::Raycast(scene, camera->ScreenPointToRay(screen));
    EXPECT_EQ(hit.collider.get(), &near);
    // The point is on the box's near face, half a unit before its centre at z = 0.
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-5);

    // Once inactive, the near box must also stop hiding the one behind it.
    near.gameObject().SetActive(false);
    hit = Physics::Raycast(scene, camera->ScreenPointToRay(screen));
    ASSERT_TRUE(hit.collider);
    EXPECT_NE(hit.collider.get(), &near);

    EXPECT_FALSE(Physics::Raycast(scene, camera->ScreenPointToRay(camera->WorldToScreenPoint({-2, -4, 0}))).collider);
}

// Every way a collider stops being active and enabled takes it out of the raycast, and every way
// back brings it in again.
TEST_F(RaycastTest, FollowsEverySwitchOfTheColliderItsObjectAndItsAncestors) {
    struct Switch {
        const char* name;
        std::function<void(BoxCollider&)> off;
        std::function<void(BoxCollider&)> on;
    };
    // The three destructions have no way back, so their second function is null and the loop skips
    // the return check.
    const std::vector<Switch> switches = {
        {"collider disabled", [](BoxCollider& box) { box.SetEnabled(false); },
         [](BoxCollider& box) { box.SetEnabled(true); }},
        {"object inactive", [](BoxCollider& box) { box.gameObject().SetActive(false); },
         [](BoxCollider& box) { box.gameObject().SetActive(true); }},
        {"parent inactive", [](BoxCollider& box) { box.gameObject().parent()->SetActive(false); },
         [](BoxCollider& box) { box.gameObject().parent()->SetActive(true); }},
        {"collider destroyed", [this](BoxCollider& box) { scene.Destroy(box); }, nullptr},
        {"object destroyed", [this](BoxCollider& box) { scene.Destroy(box.gameObject()); }, nullptr},
        {"parent destroyed", [this](BoxCollider& box) { scene.Destroy(*box.gameObject().parent()); }, nullptr},
    };
    // One ray serves all the switches, as neither the camera nor the place of the box changes.
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({1, 1, 0}));
    for (const Switch& change : switches) {
        SCOPED_TRACE(change.name);
        GameObject& parent = scene.CreateGameObject("parent");
        GameObject& child = parent.CreateChild("box");
        child.transform().SetPosition({1, 1, 0});
        BoxCollider& box = child.AddComponent<BoxCollider>();
        EXPECT_EQ(Physics::Raycast(scene, ray).collider.get(), &box);
        change.off(box);
        // No frame has run since the switch, so even a destroyed collider has to be out of the
        // raycast at once.
        EXPECT_FALSE(Physics::Raycast(scene, ray).collider);
        if (change.on) {
            change.on(box);
            EXPECT_EQ(Physics::Raycast(scene, ray).collider.get(), &box);
            // A switch that was undone leaves a live box in the ray's path, which the next round
            // would hit instead of its own.
            scene.Destroy(parent);
        }
        // Lets a frame pass after each destruction before the next parent is created.
        scene.RunFrame(0);
    }
}

TEST_F(RaycastTest, AColliderAddedToAnInactiveObjectIsHitOnceItIsActive) {
    GameObject& object = scene.CreateGameObject("box");
    object.SetActive(false);
    object.transform().SetPosition({1, 1, 0});
    // The collider joins an object that is already inactive, so it has to enter the raycast by the
    // later activation, not by being added.
    BoxCollider& box = object.AddComponent<BoxCollider>();
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({1, 1, 0}));
    EXPECT_FALSE(Physics::Raycast(scene, ray).collider);
    object.SetActive(true);
    EXPECT_EQ(Physics::Raycast(scene, ray).collider.get(), &box);
}

TEST_F(RaycastTest, SeesOnlyTheCollidersOfItsOwnScene) {
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({1, 1, 0}));
    {
        Scene other;
        // This box stands exactly where the ray passes, so only the scene it belongs to can keep
        // it from being hit.
        other.CreateGameObject("elsewhere").AddComponent<BoxCollider>().transform().SetPosition({1, 1, 0});
        EXPECT_FALSE(Physics::Raycast(scene, ray).collider);
        BoxCollider& mine = Box({1, 1, 0});
        EXPECT_EQ(Physics::Raycast(scene, ray).collider.get(), &mine);
        EXPECT_NE(Physics::Raycast(other, ray).collider.get(), &mine);
        EXPECT_TRUE(Physics::Raycast(other, ray).collider);
    }
    // The other scene is gone by now, and its end must not have taken this scene's collider out of
    // the raycast.
    EXPECT_TRUE(Physics::Raycast(scene, ray).collider);
}

}  // namespace
