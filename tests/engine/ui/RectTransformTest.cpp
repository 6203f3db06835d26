/*
 * Checks how anchors, pivot, anchored position and size become a rectangle on the screen, and how
 * this stays in step with the Transform. The tests set values, call Layout and only then read the
 * results, as it is the layout that works them out. It goes both ways: layout writes the pivot
 * into the Transform, and a later move of the Transform comes back as a new anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/tween/Tween.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing_support::RectLayout;
using testing_support::UiScene;

// Compares with a small tolerance, since the values come out of float arithmetic.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct Case {
    const char* name;
    RectLayout layout;
    Rect screen;    // on a 1080 x 1920 screen
    Vector2 pivot;  // the Transform's position
};

// GoogleTest finds this overload by the argument's namespace and uses it to print the parameter.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.screen.width << " x " << c.screen.height << " at (" << c.screen.x << ", " << c.screen.y << ")";
}

class RectTransformLayout : public ::testing::TestWithParam<Case> {};

TEST_P(RectTransformLayout, PlacesTheRectangleAndWritesThePivotIntoTheTransform) {
    UiScene ui;
    RectTransform& rect = ui.Add(GetParam().layout);
    ui.Layout();
    ExpectRect(rect.screenRect(), GetParam().screen);
    EXPECT_NEAR(rect.transform().position().x, GetParam().pivot.x, 1e-3f);
    EXPECT_NEAR(rect.transform().position().y, GetParam().pivot.y, 1e-3f);
}

// The layout braces hold anchorMin, anchorMax, pivot, anchoredPosition and sizeDelta. With y
// pointing up, TopLeftCorner starts at (0, 1920), and the offset (20, -30) puts the pivot at (20,
// 1890). The pivot is the top edge, so a height of 50 leaves the lower edge at 1840. Between
// stretched anchors sizeDelta is added to the parent's size: 1080 - 40 = 1040 wide, with 20 left
// on each side.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformLayout,
    ::testing::Values(
        Case{"Centred", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}}, {440, 910, 200, 100}, {540, 960}},
        Case{"TopLeftCorner", {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}}, {20, 1840, 100, 50}, {20, 1890}},
        Case{
            "PivotBottomRight", {{.5f, .5f}, {.5f, .5f}, {1, 0}, {0, 0}, {100, 100}}, {440, 960, 100, 100}, {540, 960}},
        Case{"StretchWithMargins", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -60}}, {20, 30, 1040, 1860}, {540, 960}},
        Case{"StretchAlongTheBottom", {{0, 0}, {1, 0}, {.5f, 0}, {0, 50}, {0, 120}}, {0, 50, 1080, 120}, {540, 50}},
        Case{"StretchOffCentre", {{0, 0}, {1, 1}, {.5f, .5f}, {10, 20}, {0, 0}}, {10, 20, 1080, 1920}, {550, 980}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformTest, ChildLaysOutInItsParentsRectangle) {
    UiScene ui;
    // Stretched and 100 smaller than the canvas, which leaves 50 on every side.
    RectTransform& panel = ui.Add({{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -100}});
    RectTransform& badge = ui.Add({{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}}, &panel.gameObject());
    ui.Layout();
    ExpectRect(badge.screenRect(), {1080 - 50 - 10 - 80, 1920 - 50 - 10 - 40, 80, 40});
    // rect() is measured from the pivot, here the top right corner, so x and y are negative.
    ExpectRect(badge.rect(), {-80, -40, 80, 40});
}

TEST(RectTransformTest, CanvasScalesTheReferenceLayoutToFitTheScreen) {
    {
        UiScene ui(540, 960);  // half the reference: everything halves
        RectTransform& rect = ui.Add({{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 0}, {200, 100}});
        ui.Layout();
        EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 0.5f);
        // The offset of 100 units becomes 50 pixels from the centre at 270, and half the scaled
        // width is taken off again.
        ExpectRect(rect.screenRect(), {270 + 50 - 50, 480 - 25, 100, 50});
    }
    {
        UiScene ui(1080, 2340);  // a tall phone matches the width; the top edge stays at the top
        RectTransform& top = ui.Add({{.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -30}, {100, 60}});
        ui.Layout();
        EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 1.0f);
        ExpectRect(top.screenRect(), {490, 2340 - 30 - 60, 100, 60});
    }
    {
        UiScene ui(1536, 2048);  // a tablet matches the height
        // The width ratio would be 1536 / 1080, about 1.42; the smaller ratio wins, so the whole
        // reference layout fits.
        EXPECT_NEAR(ui.canvas->scaleFactor(), 2048.0f / 1920.0f, 1e-6f);
    }
}

TEST(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    UiScene ui;
    RectTransform& rect = ui.Add({{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}});
    ui.Layout();
    rect.transform().SetPosition({640, 1160, 0});
    ui.Layout();
    // The centre anchor lies at (540, 960), so (640, 1160) is an offset of (100, 200).
    EXPECT_NEAR(rect.anchoredPosition.x, 100, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition.y, 200, 1e-3f);
    EXPECT_NEAR(rect.transform().position().x, 640, 1e-3f);

    Tween::Move(rect.transform(), {540, 960, 0}, 0.5f);
    // Runs past the end of the tween, and the layout that follows turns the final position into an
    // offset of zero.
    ui.scene.RunFrame(1.0);
    ui.Layout();
    EXPECT_NEAR(rect.anchoredPosition.x, 0, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition.y, 0, 1e-3f);
}

TEST(RectTransformTest, ItsOwnValuesStandAtTheFirstLayout) {
    UiScene ui;
    GameObject& object = ui.scene.CreateGameObject("Instantiated", &ui.canvas->gameObject());
    // Set before the RectTransform exists, so the first layout must not take it for a move and
    // overwrite anchoredPosition.
    object.transform().SetLocalPosition({5, 5, 0});  // wherever an instantiation put it
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = {100, 0};
    ui.Layout();
    EXPECT_EQ(rect.anchoredPosition, (Vector2{100, 0}));
    EXPECT_NEAR(rect.transform().position().x, 640, 1e-3f);
}

TEST(RectTransformTest, ScreenPointToLocalPointIsRelativeToThePivot) {
    UiScene ui(540, 960);
    RectTransform& rect = ui.Add({{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}});
    ui.Layout();
    // At scale 0.5 the pivot at (100, 100) units is pixel (50, 50), so the point is (50, 25)
    // pixels away, or (100, 50) units.
    const Vector2 local = rect.ScreenPointToLocalPoint({100, 75});  // screen pixels are half units here
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, 50, 1e-3f);
}

}  // namespace
}  // namespace engine
