/*
 * Checks that ReadableText raises a font to a readable minimum on small screens, grows the box
 * around it, and brings both back when the screen grows again. Box and Label build a label under a
 * canvas; a label fits itself on waking, and later changes of the screen take effect in the next
 * frame. Where a neighbour above is named, the grown box also moves down clear of it.
 */
#include "game/ui/fitting/ReadableText.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;

class ReadableTextTest : public UiFixture {
protected:
    // The screen size is static state, so it goes back to the reference size for whatever runs
    // next.
    ~ReadableTextTest() override { engine::Screen::SetSize(1080, 1920); }

    engine::RectTransform& Box(engine::Vector2 position, engine::Vector2 size) {
        engine::GameObject& object = canvas.CreateChild("Box");
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Both anchors meet at the middle of the top edge, so sizeDelta is the box's real size and
        // a negative y lies below that edge.
        rect.anchorMin = rect.anchorMax = {0.5f, 1};
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }

    // A label of `fontSize` on `box`, made readable; woken after its settings, as a template does.
    engine::UIText& Label(engine::RectTransform& box, float fontSize, bool oneLine,
                          engine::RectTransform* keepBelow = nullptr) {
        engine::GameObject& object = box.gameObject();
        object.SetActive(false);
        auto& text = object.AddComponent<engine::UIText>();
        text.text = "Best: 0";
        text.fontSize = fontSize;
        auto& readable = object.AddComponent<game::ReadableText>();
        readable.boxFitsOneLine = oneLine;
        readable.keepBelow = keepBelow;
        object.SetActive(true);
        return text;
    }

    // Built by its initializer, which runs after the base fixture's constructor, so the scene it
    // needs is already there.
    engine::GameObject& canvas = [this]() -> engine::GameObject& {
        engine::GameObject& object = scene.CreateGameObject("Canvas");
        object.AddComponent<engine::Canvas>();
        return object;
    }();
};

TEST_F(ReadableTextTest, SmallScreensGrowTheFontToTheMinimumAndTheBoxAroundIt) {
    struct Case {
        int width, height;
        bool oneLine;
        float fontSize;  // interface units
        engine::Vector2 size;
    };
    // 200 x 300 draws 0.15625 px a unit: 12 px is 76.8 units, 1.6 times a 48-unit font.
    const Case cases[] = {
        {1080, 1920, true, 48, {400, 60}},       // the reference size: as designed
        {2160, 3840, true, 48, {400, 60}},       // larger: never shrinks
        {200, 300, false, 76.8f, {400, 76.8f}},  // a wrapping box keeps its width, grows to a line
        {200, 300, true, 76.8f, {640, 76.8f}},   // a box around one line widens with its font
    };
    // The scale comes from the height, as 300 / 1920 = 0.15625 is less than 200 / 1080. In the
    // last row the width grows with the font, 400 x 1.6 = 640, while the height only rises to one
    // line, 76.8, and not to 60 x 1.6 = 96.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.oneLine ? " one line" : ""));
        engine::Screen::SetSize(c.width, c.height);
        engine::RectTransform& box = Box({0, -100}, {400, 60});
        const engine::UIText& text = Label(box, 48, c.oneLine);
        // No frame has run since the label was made, so the fit must already be done on waking.
        EXPECT_NEAR(text.fontSize, c.fontSize, 1e-3f);
        EXPECT_NEAR(box.sizeDelta.x, c.size.x, 1e-3f);
        EXPECT_NEAR(box.sizeDelta.y, c.size.y, 1e-3f);
    }
}

TEST_F(ReadableTextTest, FollowsTheWindowBackToItsDesign) {
    engine::RectTransform& box = Box({0, -100}, {400, 60});
    const engine::UIText& text = Label(box, 48, true);
    engine::Screen::SetSize(200, 300);
    Frames(1);
    EXPECT_NEAR(text.fontSize, 76.8f, 1e-3f);
    engine::Screen::SetSize(1080, 1920);
    Frames(1);
    // The fit has to start from the designed 48 each time; one that started from the grown 76.8
    // would never come back down.
    EXPECT_FLOAT_EQ(text.fontSize, 48);
    EXPECT_EQ(box.sizeDelta, (engine::Vector2{400, 60}));
}

TEST_F(ReadableTextTest, AGrownBoxMovesDownOutOfTheOneAboveAndBack) {
    engine::RectTransform& above = Box({0, -110}, {900, 150});  // bottom at -185
    engine::RectTransform& below = Box({0, -215}, {900, 60});   // top at -185
    Label(below, 46, false, &above);
    EXPECT_FLOAT_EQ(below.anchoredPosition.y, -215) << "touching is not overlapping";
    engine::Screen::SetSize(200, 300);
    // The lower box grows from 60 to 76.8 units high, so its centre has to drop from -215 to -185
    // - 38.4 = -223.4 to keep its top at -185.
    Frames(1);
    EXPECT_NEAR(below.anchoredPosition.y + below.sizeDelta.y / 2, -185, 1e-3f) << "its top at the bottom above";
    engine::Screen::SetSize(1080, 1920);
    Frames(1);
    EXPECT_FLOAT_EQ(below.anchoredPosition.y, -215);
}

TEST_F(ReadableTextTest, LabelsSharingABoxAgreeOnItsDesignWhicheverWakesFirst) {
    engine::Screen::SetSize(200, 300);
    engine::RectTransform& box = Box({0, -100}, {400, 60});
    // The box stays off while the captions are built, so neither wakes before it has its settings
    // and knows which box it holds.
    box.gameObject().SetActive(false);
    engine::GameObject* captions[2];
    for (engine::GameObject*& caption : captions) {
        caption = &box.gameObject().CreateChild("Caption");
        caption->AddComponent<engine::RectTransform>().Stretch();
        caption->AddComponent<engine::UIText>().fontSize = 48;
        auto& readable = caption->AddComponent<game::ReadableText>();
        readable.boxFitsOneLine = true;
        readable.Hold(box);
    }
    // Switched off by itself, this caption sleeps on when the box comes on, and the first one
    // alone grows the box from 400 to 640.
    captions[1]->SetActive(false);
    box.gameObject().SetActive(true);
    EXPECT_NEAR(box.sizeDelta.x, 640, 1e-3f) << "grown by the first";
    captions[1]->SetActive(true);  // wakes to a box already grown
    // Only the late caption is left to restore the box. It woke when the box was 640 wide, so it
    // gets back to 400 only if it shares the design the first one found.
    captions[0]->SetActive(false);
    engine::Screen::SetSize(1080, 1920);
    Frames(1);
    EXPECT_EQ(box.sizeDelta, (engine::Vector2{400, 60}));
}

TEST_F(ReadableTextTest, ALabelWithoutTextIsATemplateError) {
    engine::GameObject& object = canvas.CreateChild("Bare");
    object.AddComponent<engine::RectTransform>();
    // The object is active, so the component wakes inside AddComponent and the error comes out of
    // that very call.
    EXPECT_THROW(object.AddComponent<game::ReadableText>(), std::logic_error);
}

}  // namespace
