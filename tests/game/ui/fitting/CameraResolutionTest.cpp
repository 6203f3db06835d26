/*
 * Checks the orthographic size that CameraResolution gives a camera for a board width and a screen
 * shape. SizeAtCreation installs the configuration, sets the screen and only then lets the
 * component wake, so the size read back was set on waking, with no frame run.
 */
#include "game/ui/fitting/CameraResolution.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/config/LevelsConfiguration.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;

using game::CameraResolution;

class CameraResolutionTest : public UiFixture {
protected:
    ~CameraResolutionTest() override { game::LevelsConfiguration::SetInstance(nullptr); }

    // The camera's size once a CameraResolution has woken for this board width and screen.
    float SizeAtCreation(int boardWidth, int screenWidth, int screenHeight) {
        // Changes a copy, so whoever holds the current configuration keeps its width.
        auto levels = std::make_shared<game::LevelsConfiguration>(*game::LevelsConfiguration::instance());
        levels->Width = boardWidth;
        game::LevelsConfiguration::SetInstance(levels);
        engine::Screen::SetSize(screenWidth, screenHeight);
        engine::GameObject& object = scene.CreateGameObject("Camera");
        auto& camera = object.AddComponent<engine::Camera>();
        Add<CameraResolution>("Fit", [&](CameraResolution& fit) { fit.Camera = &object.transform(); });
        return camera.orthographicSize;
    }
};

TEST_F(CameraResolutionTest, TheSizeFollowsTheBoardWidthAndTheScreenShape) {
    struct Case {
        int width;
        int screenWidth, screenHeight;
        float size;
    };
    // The sizes for width 5 follow a straight line in screen width over height: 0.5625 gives 5 and
    // 0.4615 gives 6, so 1080 x 2160, at 0.5, lies 0.619 of the way and gives 5.619.
    const Case cases[]{
        {5, 1080, 1920, 5.0f}, {5, 1080, 2340, 6.0f}, {5, 1080, 2160, 5.619f}, {5, 1536, 2048, 5.0f},
        {3, 1080, 1920, 5.0f}, {3, 1080, 2340, 5.0f}, {3, 1080, 2520, 5.0f},   {3, 1536, 2048, 5.0f},
        {7, 1080, 1920, 7.0f}, {7, 1080, 2340, 8.0f}, {7, 1080, 2520, 8.0f},   {7, 1536, 2048, 7.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SizeAtCreation(c.width, c.screenWidth, c.screenHeight), c.size, 0.001f)
            << "width " << c.width << ", screen " << c.screenWidth << " x " << c.screenHeight;
}

}  // namespace
