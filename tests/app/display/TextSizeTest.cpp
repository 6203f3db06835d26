// Text at every window shape: readable line heights, labels clear of each other and of the
// board, the combo label over the board, and wrapped captions in even lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/display/OffscreenDisplay.h"
#include "engine/backends/sdl/SdlWindowPlace.h"
#include "engine/base/Screen.h"
#include "engine/math/Rect.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/scene/ScreensLayout.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Picture.h"

using namespace testing_support;

namespace {

constexpr float kMinLineHeight = 12;  // pixels: the floor the game keeps
// Overlap ignores a shared strip up to this wide, and Inside lets a box stick out by as much.
constexpr float kSlack = 0.5f;        // pixels of rounding allowed at an edge

// The maker runs later, when the session builds its display, so it holds the width and height by
// value.
chainup::SessionDisplayMaker OffscreenOf(int width, int height) {
    return [width, height](engine::Scene& scene) {
        // The size is set first, so the window shape is already in place when the display is made.
        engine::Screen::SetSize(width, height);
        return chainup::MakeOffscreenDisplay(scene);
    };
}

// A copy of one label's state at one moment, so it can still be compared after the scene has moved
// on.
struct Shown {
    std::string name;
    engine::Rect rect;  // screen pixels
    float lineHeight;   // pixels, as the text is drawn
};

// The labels a player sees: active, with text, not faded out.
std::vector<Shown> VisibleLabels(const engine::Scene& scene) {
    std::vector<Shown> shown;
    for (const engine::UIText* text : scene.FindObjectsOfType<engine::UIText>()) {
        const engine::GameObject& object = text->gameObject();
        // Alpha is asked of the label's object through CanvasGroup, so a label at alpha 0 is
        // dropped even though its component is enabled and has text.
        if (text->text.empty() || !text->enabled() || engine::CanvasGroup::AlphaOf(object) <= 0) continue;
        const auto* rect = object.GetComponent<engine::RectTransform>();
        // The font size is in the label's own units, and the transform's vertical scale turns it
        // into pixels: size 40 at scale 0.5 gives a line of 20.
        const float scale = engine::Affine2D::FromTransform(object.transform()).ScaleY();
        shown.push_back({object.name(), rect->screenRect(), text->fontSize * scale});
    }
    return shown;
}

// Gives the first label of that name, or null if there is none. The pointer goes into `labels`, so
// the vector must outlive it and stay unchanged.
const Shown* Find(const std::vector<Shown>& labels, const std::string& name) {
    const auto found = std::find_if(labels.begin(), labels.end(), [&](const Shown& s) { return s.name == name; });
    return found == labels.end() ? nullptr : &*found;
}

// True only if the boxes share more than kSlack on both axes. With a box ending at x = 10, one
// starting at 9.5 merely touches (9.5 + 0.5 is not below 10), while one starting at 9 overlaps if
// their heights meet too.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() + kSlack < b.xMax() && b.xMin() + kSlack < a.xMax() && a.yMin() + kSlack < b.yMax() &&
           b.yMin() + kSlack < a.yMax();
}

// Each edge may pass the outer one by kSlack: within 0 to 100, a box from -0.5 to 100.5 still
// counts as inside, and one from -0.6 does not.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() + kSlack >= outer.xMin() && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMin() + kSlack >= outer.yMin() && inner.yMax() <= outer.yMax() + kSlack;
}

// Reads the current GridManager, so a game must be running. Positions are in world units, in the
// order of Nodes.
std::vector<engine::Vector3> CellCentres() {
    std::vector<engine::Vector3> centres;
    for (const game::GridNode* node : game::GridManager::instance()->Nodes) centres.push_back(node->Position());
    return centres;
}

// The board's cells on the screen: one world unit square around each cell's centre.
engine::Rect BoardOnScreen() {
    const engine::Camera& camera = *engine::Camera::main();
    // The bounds start inside out so that the first cell replaces all four. With no cells the
    // width and height would come out negative.
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const engine::Vector3 centre : CellCentres()) {
        // A cell centred at (2, 3) runs from (1.5, 2.5) to (2.5, 3.5). Two opposite corners are
        // enough as long as the camera does not turn the board.
        const engine::Vector3 low = camera.WorldToScreenPoint(centre - engine::Vector3{0.5f, 0.5f, 0});
        const engine::Vector3 high = camera.WorldToScreenPoint(centre + engine::Vector3{0.5f, 0.5f, 0});
        left = std::min(left, low.x);
        bottom = std::min(bottom, low.y);
        right = std::max(right, high.x);
        top = std::max(top, high.y);
    }
    return {left, bottom, right - left, top - bottom};
}

struct WindowShape {
    const char* name;
    int width, height;
};

// GoogleTest finds this by the argument's type and prints the shape's name for the parameter
// instead of its bytes.
void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.name; }

class ComboLabelTest : public ::testing::TestWithParam<WindowShape> {
protected:
    // SDL's dummy driver opens no real window. SetUp runs before the test body, so the variable is
    // set before the fixture builds its game; the 1 replaces a value already there.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_P(ComboLabelTest, FliesOverTheBoardClearOfTheScore) {
    const WindowShape shape = GetParam();
    GameFixture game({.tutorialDone = true, .display = OffscreenOf(shape.width, shape.height)});
    game.Session().Wait(1.0);
    // The board and the score are measured once, before any combo, and every sample below is held
    // against these two boxes.
    const engine::Rect board = BoardOnScreen();
    const std::vector<Shown> before = VisibleLabels(game.Session().scene());
    const Shown* score = Find(before, "Score");
    ASSERT_NE(score, nullptr);
    // Merges at the corners and the middle, the top ones flying up toward the score.
    const std::vector<engine::Vector3> cells = CellCentres();
    // Ordered by height and then from left to right, the lowest cell is the left end of the bottom
    // row and the highest is the right end of the top row. The third point below joins the first
    // one's x to the second one's y, which is the top left corner.
    const auto [lowest, highest] = std::minmax_element(
        cells.begin(), cells.end(), [](auto a, auto b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const engine::Vector3 at : {*highest, *lowest, engine::Vector3{lowest->x, highest->y, 0}}) {
        game::EventBus::Publish(game::event::Combo{11, at});
        int seen = 0;
        // Samples the flight 14 times, 5 frames apart, the first right after the event and before
        // another frame has run.
        for (int step = 0; step < 14; ++step) {
            for (const Shown& label : VisibleLabels(game.Session().scene())) {
                // Searching backwards from position 0 can match only at the start, so this keeps
                // the names that begin with "Combo".
                if (label.name.rfind("Combo", 0) != 0) continue;
                ++seen;
                EXPECT_TRUE(Inside(label.rect, board)) << label.name << " at step " << step << " from " << at.x << ","
                                                       << at.y << ": " << label.rect.x << "," << label.rect.y;
                EXPECT_FALSE(Overlap(label.rect, score->rect)) << label.name << " at step " << step;
            }
            game.Session().Frames(5);
        }
        // Without this count the checks above would pass if no label ever appeared. The wait after
        // it keeps one flight's labels out of the next one's samples and count.
        EXPECT_GT(seen, 0) << "a combo label flew";
        game.Session().Wait(1.0);  // every label has landed
    }
}

// The shape's name becomes the end of the test's name, where GoogleTest takes only letters, digits
// and underscores, so these names are single words.
INSTANTIATE_TEST_SUITE_P(Shapes, ComboLabelTest,
                         ::testing::Values(WindowShape{"Portrait", 1080, 1920}, WindowShape{"Square", 1000, 1000},
                                           WindowShape{"Landscape", 1920, 1080}, WindowShape{"Small", 200, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

class TextSizeTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // Every visible label at least `minLine` high, inside a box a line tall, apart from the others.
    static void ExpectReadableAndApart(const std::vector<Shown>& labels, float minLine) {
        // An empty list would pass every check below. The assertion leaves only this helper, so
        // the calling test carries on after it fails.
        ASSERT_FALSE(labels.empty());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Shown& a = labels[i];
            // The hundredth of a pixel absorbs float rounding in the scale: 11.995 still passes
            // for 12.
            EXPECT_GE(a.lineHeight + 0.01f, minLine) << a.name;
            EXPECT_GE(a.rect.height + kSlack, a.lineHeight) << a.name << "'s box holds a line";
            // Starting past i compares each pair once and no label with itself.
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(Overlap(a.rect, labels[j].rect)) << a.name << " and " << labels[j].name;
        }
    }
};

TEST_F(TextSizeTest, TheHudStaysReadableAndApartInASmallWindow) {
    // Each pass drops its game before the next is built, since the board and the camera are
    // reached through global accessors.
    for (const WindowShape shape : {WindowShape{"small", 200, 300}, WindowShape{"reference", 1080, 1920}}) {
        SCOPED_TRACE(shape.name);
        GameFixture game({.tutorialDone = true, .display = OffscreenOf(shape.width, shape.height)});
        game.Session().Wait(1.0);
        const std::vector<Shown> labels = VisibleLabels(game.Session().scene());
        // The checks below cover whatever labels are found, so a missing one has to be caught by
        // name here.
        for (const char* name : {"Score", "Best", "TapsLeft"}) EXPECT_NE(Find(labels, name), nullptr) << name;
        ExpectReadableAndApart(labels, kMinLineHeight);
        const engine::Rect board = BoardOnScreen();
        for (const Shown& label : labels) EXPECT_FALSE(Overlap(label.rect, board)) << label.name << " and the board";
    }
}

// The window can be no smaller than its minimum each way, whatever its shape.
TEST_F(TextSizeTest, AtTheWindowsMinimumSizeEveryLabelReadsClearOfTheBoard) {
    // Taken from the window code itself, so the test follows the limit if it changes.
    const auto [minWidth, minHeight] = engine::SdlWindowPlace::kMinimumSize;
    for (const WindowShape shape :
         {WindowShape{"the minimum", minWidth, minHeight}, WindowShape{"narrowest and tall", minWidth, 1920},
          WindowShape{"lowest and wide", 1920, minHeight}}) {
        SCOPED_TRACE(shape.name);
        GameFixture game({.tutorialDone = true, .display = OffscreenOf(shape.width, shape.height)});
        game.Session().Wait(1.0);
        const std::vector<Shown> labels = VisibleLabels(game.Session().scene());
        ExpectReadableAndApart(labels, kMinLineHeight);
        const engine::Rect board = BoardOnScreen();
        for (const Shown& label : labels) EXPECT_FALSE(Overlap(label.rect, board)) << label.name << " and the board";
    }
}

TEST_F(TextSizeTest, TheTutorialAndTheGameOverCardStayReadableInASmallWindow) {
    {
        // With no tutorialDone the tutorial's caption is up. The inner block ends this game before
        // the second one starts.
        GameFixture game({.display = OffscreenOf(200, 300)});
        game.Session().Wait(1.0);
        const std::vector<Shown> labels = VisibleLabels(game.Session().scene());
        ASSERT_NE(Find(labels, "FirstCaption"), nullptr);
        ExpectReadableAndApart(labels, kMinLineHeight);
    }
    // The card comes up from a saved level, with no tap made in the test.
    GameFixture game({.saved = SavedLevel{Staircase(), 0, 120, 400}, .display = OffscreenOf(200, 300)});
    game.Session().Wait(1.0);
    const std::vector<Shown> labels = VisibleLabels(game.Session().scene());
    // Only the card's own labels are compared with one another; the rest of the scene's are left
    // out.
    std::vector<Shown> card;
    for (const char* name : {"Title", "YourScore", "BestScore", "Label"}) {
        const Shown* label = Find(labels, name);
        ASSERT_NE(label, nullptr) << name;
        card.push_back(*label);
    }
    ExpectReadableAndApart(card, kMinLineHeight);
}

TEST_F(TextSizeTest, AtTheReferenceSizeTheHudKeepsItsDesign) {
    using namespace game::scene::layout;
    GameFixture game({.tutorialDone = true, .display = OffscreenOf(1080, 1920)});
    game.Session().Wait(1.0);
    const std::vector<Shown> labels = VisibleLabels(game.Session().scene());
    struct Expected {
        const char* name;
        float lineHeight;
        engine::Rect rect;
    };
    // At this size one layout unit is one pixel. Positions are box centres, so half the size is
    // taken off to reach the lower left corner, and 540 is the middle of the 1080 width. Score and
    // Best are placed from the top edge, TapsLeft from the bottom.
    const float top = 1920;
    const Expected expected[] = {
        {"Score",
         kScoreFontSize,
         {540 - kScoreSize.x / 2, top + kScorePosition.y - kScoreSize.y / 2, kScoreSize.x, kScoreSize.y}},
        {"Best",
         kBestFontSize,
         {540 - kBestSize.x / 2, top + kBestPosition.y - kBestSize.y / 2, kBestSize.x, kBestSize.y}},
        {"TapsLeft",
         kTapsFontSize,
         {540 - kTapsPillSize.x / 2, kTapsPillPosition.y - kTapsPillSize.y / 2, kTapsPillSize.x, kTapsPillSize.y}},
    };
    for (const Expected& e : expected) {
        const Shown* label = Find(labels, e.name);
        ASSERT_NE(label, nullptr) << e.name;
        EXPECT_FLOAT_EQ(label->lineHeight, e.lineHeight) << e.name;
        EXPECT_NEAR(label->rect.x, e.rect.x, 0.01f) << e.name;
        EXPECT_NEAR(label->rect.y, e.rect.y, 0.01f) << e.name;
        EXPECT_NEAR(label->rect.width, e.rect.width, 0.01f) << e.name;
        EXPECT_NEAR(label->rect.height, e.rect.height, 0.01f) << e.name;
    }
}

// The caption's bright text pixels, grouped into lines by rows that hold any; each line's width.
std::vector<int> CaptionLineWidths(const Picture& picture, int firstRow, int lastRow) {
    std::vector<int> widths;
    bool inLine = false;
    int left = 0, right = 0;
    // Runs one row past the last. That row is never read and counts as empty, which closes a line
    // still open at the end.
    for (int y = firstRow; y <= lastRow + 1; ++y) {
        // A rowRight still at -1 after the scan means the row holds no bright pixel.
        int rowLeft = picture.width(), rowRight = -1;
        if (y <= lastRow)
            for (int x = 0; x < picture.width(); ++x)
                if (const Rgb p = picture.At(x, y); p.r > 200 && p.g > 200 && p.b > 220) {
                    rowLeft = std::min(rowLeft, x);
                    rowRight = std::max(rowRight, x);
                }
        if (rowRight >= 0) {
            // A line's extent grows over all its rows: rows reaching 10 to 50 and 12 to 60 make 10
            // to 60, which is 51 pixels with both ends counted.
            left = inLine ? std::min(left, rowLeft) : rowLeft;
            right = inLine ? std::max(right, rowRight) : rowRight;
            inLine = true;
        } else if (inLine) {
            widths.push_back(right - left + 1);
            inLine = false;
        }
    }
    return widths;
}

TEST_F(TextSizeTest, TheFirstTutorialCaptionWrapsIntoEvenLines) {
    using namespace game::scene::layout;
    GameFixture game({.display = OffscreenOf(1080, 1920)});
    game.Session().Wait(1.0);
    const auto path = (game.dataDir() / "caption.png").string();
    game.Session().Screenshot(path);
    Picture picture(path);
    ASSERT_TRUE(picture.loaded());
    // The layout's y runs up from the middle, row 960 of 1920, so it is subtracted: a y of 100
    // would be row 860.
    const int centre = 960 - static_cast<int>(kCaptionPosition.y);  // rows count from the top
    const std::vector<int> widths = CaptionLineWidths(picture, centre - static_cast<int>(kCaptionSize.y / 2),
                                                      centre + static_cast<int>(kCaptionSize.y / 2));
    // This must stop the test on failure, because both widths are read next.
    ASSERT_EQ(widths.size(), 2u) << "the caption wraps into two lines";
    const auto [narrow, wide] = std::minmax(widths[0], widths[1]);
    // The shorter line must be over three quarters of the longer: beside one of 800 pixels, 600
    // fails and 601 passes.
    EXPECT_GT(narrow, wide * 3 / 4) << "lines of " << widths[0] << " and " << widths[1] << " pixels";
}

}  // namespace
