/*
 * Renders a small scene without a visible window and checks the saved PNG by its pixels, then the
 * text cache and the errors. The scene is built first, an offscreen renderer is made around it,
 * frames are run through its platform, and the last one is saved. The pixel checks rest on the
 * picture's size and the scene's layout together, so a change to either has to be carried into the
 * expected positions and counts. Errors surface as SdlError, from construction or from saving.
 */
#include "engine/backends/sdl/SdlOffscreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/backends/sdl/SdlTestEnvironment.h"
#include "tests/support/Picture.h"
#include "tests/support/ScopedResourcesRoot.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr int kWidth = 270, kHeight = 480;  // 48 pixels per world unit through a camera of size 5
constexpr SDL_Color kBackground{25, 25, 38, 255};

using testing_support::Picture;
using testing_support::Rgb;

// Three coloured tiles across the middle, a white caption above them and a yellow panel on the
// interface in the top-left corner.
class ShowcaseScene {
public:
    ShowcaseScene() {
        GameObject& eye = scene.CreateGameObject("Camera");
        eye.transform().SetPosition({0, 0, -10});
        // Fractions of 255, so that the clear colour lands on the very bytes of kBackground, which
        // are counted exactly.
        eye.AddComponent<Camera>().backgroundColor = Color{25 / 255.0f, 25 / 255.0f, 38 / 255.0f};
        AddTile({-1.5f, 0, 0}, Color{1, 0, 0});
        AddTile({0, 0, 0}, Color{0, 1, 0});
        AddTile({1.5f, 0, 0}, Color{0, 0, 1});
        GameObject& caption = scene.CreateGameObject("Caption");
        caption.transform().SetPosition({0, 2, 0});
        label = &caption.AddComponent<TextLabel>();
        label->text = "Chain Up";
        label->fontSize = 0.8f;

        GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& panel = scene.CreateGameObject("Panel", &canvas);
        auto& rect = panel.AddComponent<RectTransform>();
        // Both anchors and the pivot sit at the top-left corner with y pointing up, so the panel
        // grows right and down from the canvas's own corner.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        // At the tests' quarter scale this is 75 x 50 pixels; asking for more than 70 * 45 yellow
        // ones leaves a margin for the edges.
        rect.sizeDelta = {300, 200};
        panel.AddComponent<Image>().color = Color{1, 1, 0};
    }

    void AddTile(Vector3 at, Color color) {
        GameObject& tile = scene.CreateGameObject("Tile");
        tile.transform().SetPosition(at);
        auto& shape = tile.AddComponent<ShapeRenderer>();
        shape.tint = color;
        shape.size = {1, 1};
    }

    Scene scene;
    // Refers to a component living in the scene; kept so that a test can change the caption
    // between frames.
    TextLabel* label = nullptr;
};

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SdlOffscreenTest : public ::testing::Test {
protected:
    // Renders a fresh showcase for a few frames and saves the last one.
    std::string RenderShowcase(const std::string& name) {
        ShowcaseScene showcase;
        // Made after the showcase and so destroyed before it, while the scene it draws still
        // exists.
        SdlOffscreen offscreen(showcase.scene, kWidth, kHeight);
        offscreen.platform().RunFrames(3);
        const std::string path = folder.File(name);
        offscreen.SaveScreenshot(path);
        return path;
    }

    testing_support::SdlTestEnvironment environment;
    testing_support::TempFolder folder;
};

TEST_F(SdlOffscreenTest, RendersTheShapesTextAndInterfaceIntoThePng) {
    Picture picture(RenderShowcase("showcase.png"));
    // Fatal, as sizes and pixels mean nothing for a picture that did not load.
    ASSERT_TRUE(picture.loaded()) << IMG_GetError();
    ASSERT_EQ(picture.width(), kWidth);
    ASSERT_EQ(picture.height(), kHeight);

    // Each tile is 48 x 48 pixels less its rounded corners and soft rim.
    for (Rgb colour : {Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}}) EXPECT_GT(picture.CountExactly(colour), 1500);
    // A tile's centre is 1.5 units * 48 = 72 pixels from the middle column, 135, in the middle
    // row, 240.
    EXPECT_EQ(picture.At(135 - 72, 240).r, 255);  // the red tile is left of the middle
    EXPECT_EQ(picture.At(135 + 72, 240).b, 255);

    // The panel: 300 x 200 reference units at a quarter scale, in the top-left corner.
    EXPECT_GT(picture.CountExactly({255, 255, 0}), 70 * 45);
    EXPECT_EQ(picture.At(10, 10).g, 255);

    // The caption's glyphs are near white, against a dark background that fills the rest.
    EXPECT_GT(picture.Count([](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }), 100);
    EXPECT_GT(picture.CountExactly({kBackground.r, kBackground.g, kBackground.b}), kWidth * kHeight / 2);
}

TEST_F(SdlOffscreenTest, TwoRendersAreByteIdentical) {
    const std::string first = ReadBytes(RenderShowcase("first.png"));
    const std::string second = ReadBytes(RenderShowcase("second.png"));
    // Two files that could not be read would both give empty strings and compare equal, so that is
    // ruled out first.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST_F(SdlOffscreenTest, UnchangedTextIsRasterisedOnce) {
    ShowcaseScene showcase;
    SdlOffscreen offscreen(showcase.scene, kWidth, kHeight);
    offscreen.platform().Frame();
    // Later counts are compared with this one, so the test does not depend on how many
    // rasterisations the first frame takes.
    const std::size_t afterFirstFrame = offscreen.renderer().textCache().rasterisedCount();
    EXPECT_GE(afterFirstFrame, 1u);
    offscreen.platform().RunFrames(5);
    EXPECT_EQ(offscreen.renderer().textCache().rasterisedCount(), afterFirstFrame);
    showcase.label->color = Color{1, 0, 0, 0.5f};  // a tint is no new text
    offscreen.platform().Frame();
    EXPECT_EQ(offscreen.renderer().textCache().rasterisedCount(), afterFirstFrame);
    showcase.label->text = "Chain Up!";
    offscreen.platform().Frame();
    EXPECT_EQ(offscreen.renderer().textCache().rasterisedCount(), afterFirstFrame + 1);
}

TEST_F(SdlOffscreenTest, SavingWhereNoFileCanBeWrittenThrows) {
    ShowcaseScene showcase;
    SdlOffscreen offscreen(showcase.scene, kWidth, kHeight);
    offscreen.platform().Frame();
    EXPECT_THROW(offscreen.SaveScreenshot(folder.File("no/such/folder/shot.png")), SdlError);
}

TEST_F(SdlOffscreenTest, MissingFontIsAClearError) {
    // Points the resource lookup at a folder without the font for the rest of this test.
    testing_support::ScopedResourcesRoot noFont{folder.Path()};
    ShowcaseScene showcase;
    try {
        // Construction itself has to throw; FAIL is reached only if it does not.
        SdlOffscreen offscreen(showcase.scene, kWidth, kHeight);
        FAIL() << "no error";
    } catch (const SdlError& error) {
        // The message must name the file, so that whoever reads it knows what to supply.
        EXPECT_NE(std::string(error.what()).find("DejaVuSans-Bold.ttf"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace engine
