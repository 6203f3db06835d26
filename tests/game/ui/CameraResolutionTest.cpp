/*
 * Tests the camera size chosen for a board width and a screen aspect, first as a plain
 * calculation, then through the component, which applies it to a camera at creation.
 */
#include "game/ui/CameraResolution.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/core/config/LevelsConfiguration.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::CameraResolution;

TEST(CameraResolutionTest, TheSizeFollowsTheBoardWidthAndTheScreenShape) {
    struct Case {
        int width;
        float aspect;
        float size;
    };
    // Between aspects 0.5625 and 0.4615 the size grows linearly, and beyond them it stays put. For
    // width 5 at 1080/2160 = 0.5, 0.0625 of the 0.101 range is covered, about 62%, giving 5.619
    // between 5 and 6.
    const Case cases[]{
        {5, 1080.0f / 1920, 5.0f}, {5, 1080.0f / 2340, 6.0f}, {5, 1080.0f / 2160, 5.619f}, {5, 3.0f / 4, 5.0f},
        {3, 1080.0f / 1920, 5.0f}, {3, 1080.0f / 2340, 5.0f}, {3, 9.0f / 21, 5.0f},          {3, 3.0f / 4, 5.0f},
        {7, 1080.0f / 1920, 7.0f}, {7, 1080.0f / 2340, 8.0f}, {7, 9.0f / 21, 8.0f},          {7, 3.0f / 4, 7.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CameraResolution::OrthographicSize(c.width, c.aspect), c.size, 0.001f)
            << "width " << c.width << ", aspect " << c.aspect;
}

class CameraResolutionSceneTest : public UiFixture {
protected:
    // Drops the altered configuration so that its width does not carry over into later tests.
    ~CameraResolutionSceneTest() override { game::LevelsConfiguration::SetInstance(nullptr); }
};

TEST_F(CameraResolutionSceneTest, AtCreationTheCameraTakesTheSizeForTheConfiguredBoardAndTheScreen) {
    // Changes a copy, leaving the shared configuration as it was. Width and screen size must both
    // be set before the component is added.
    auto levels = std::make_shared<game::LevelsConfiguration>(*game::LevelsConfiguration::instance());
    levels->Width = 7;
    game::LevelsConfiguration::SetInstance(levels);
    engine::Screen::SetSize(1080, 2340);
    engine::GameObject& object = scene.CreateGameObject("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    Add<CameraResolution>("Fit", [&](CameraResolution& fit) { fit.Camera = &object.transform(); });
    EXPECT_FLOAT_EQ(camera.orthographicSize, 8);
}

}  // namespace
