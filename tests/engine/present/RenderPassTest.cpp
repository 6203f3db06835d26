/*
 * Builds draw lists from small scenes and checks what RenderPass puts in them and in which order.
 * Build gathers the scene's renderers, sorts them by order, depth and sorting group, puts canvases
 * on top and writes draw commands, which the tests read back through drawList. The helpers reduce
 * a list to its colours, command kinds or clips, so a test can state its expectation in one line.
 * The last test instead installs a pass on the scene and counts the frames that reach the fake
 * renderer.
 */
#include "engine/present/RenderPass.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/FakeRenderer.h"
#include "tests/support/ResetPlatform.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0}, kWhite{1, 1, 1}, kCyan{0, 1, 1},
    kMagenta{1, 0, 1};

// Alpha is left out so that a colour faded by a CanvasGroup is still recognised.
bool SameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The colours of the visible vertices and rounded rectangles in drawing order, one entry per
// stretch of a colour.
std::vector<Color> DrawnColours(const DrawList& list) {
    std::vector<Color> out;
    auto add = [&out](Color color) {
        // Fully transparent entries are dropped and repeats merged, so green, green, red gives two
        // entries, while a colour that comes back after another is listed again.
        if (color.a > 0 && (out.empty() || !SameRgb(out.back(), color))) out.push_back(color);
    };
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::RoundedRect) add(command.color);
        if (command.kind != DrawCommand::Kind::Triangles) continue;
        // Goes through the indices because they, not the order of the vertices, set the order in
        // which triangles are drawn.
        for (std::uint32_t i = command.first; i < command.first + command.count; ++i)
            add(list.vertices()[list.indices()[i]].color);
    }
    return out;
}

// The highest opacity of anything drawn in `rgb`.
float DrawnAlpha(const DrawList& list, Color rgb) {
    // Stays 0 when nothing has that colour. Vertices and commands are both searched, because a
    // rounded rectangle carries its colour on the command and adds no vertices.
    float alpha = 0;
    for (const DrawVertex& v : list.vertices())
        if (SameRgb(v.color, rgb)) alpha = std::max(alpha, v.color.a);
    for (const DrawCommand& command : list.commands())
        if (command.kind == DrawCommand::Kind::RoundedRect && SameRgb(command.color, rgb))
            alpha = std::max(alpha, command.color.a);
    return alpha;
}

void ExpectColours(const std::vector<Color>& actual, const std::vector<Color>& expected) {
    // The ASSERT returns from this helper when the sizes differ, which keeps the loop from reading
    // past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(SameRgb(actual[i], expected[i])) << "entry " << i;
}

// A 1080 x 1920 screen through a camera of size 5: 192 pixels per world unit, origin in the middle.
class RenderPassTest : public ::testing::Test {
protected:
    RenderPassTest() {
        testing_support::ResetPlatform(dataFolder.Path());
        GameObject& eye = scene.CreateGameObject("Camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->backgroundColor = Color{0.1f, 0.2f, 0.3f};
    }

    // Shapes start at their parent's origin, so those a test does not move overlap completely and
    // only the drawing order tells them apart. Without a parent the shape stands at the root of
    // the scene.
    ShapeRenderer& AddShape(Color tint, int order, GameObject* parent = nullptr) {
        auto& shape = scene.CreateGameObject("Shape", parent).AddComponent<ShapeRenderer>();
        shape.tint = tint;
        shape.sortingOrder = order;
        return shape;
    }

    Image& AddImage(Canvas& canvas, Color color) {
        GameObject& object = scene.CreateGameObject("Image", &canvas.gameObject());
        object.AddComponent<RectTransform>();
        Image& image = object.AddComponent<Image>();
        image.color = color;
        return image;
    }

    Canvas& AddCanvas(int sortOrder) {
        Canvas& canvas = scene.CreateGameObject("Canvas").AddComponent<Canvas>();
        canvas.sortOrder = sortOrder;
        return canvas;
    }

    testing_support::TempFolder dataFolder;
    Scene scene;
    Camera* camera = nullptr;
    testing_support::FakeRenderer renderer;
    // Declared after the scene and renderer it is built from, so it is created after them and
    // destroyed before them. It is never installed: the tests call Build themselves.
    RenderPass pass{scene, renderer};
};

TEST_F(RenderPassTest, DrawsWorldRenderersBySortingOrderThenSceneOrder) {
    AddShape(kRed, 2);
    AddShape(kGreen, 0);
    AddShape(kBlue, 1);
    AddShape(kYellow, 0);
    pass.Build();
    // Green and yellow share order 0 and depth, so the one created first is drawn first.
    ExpectColours(DrawnColours(pass.drawList()), {kGreen, kYellow, kBlue, kRed});
}

TEST_F(RenderPassTest, FartherRenderersOfOneSortingOrderAreDrawnFirst) {
    AddShape(kRed, 0).transform().SetPosition({0, 0, 0});
    AddShape(kGreen, 0).transform().SetPosition({0, 0, 1});
    // Blue is the farthest of all and still comes last, because depth is compared only between
    // renderers of equal sortingOrder. Red and yellow tie in both and keep their scene order.
    AddShape(kBlue, 1).transform().SetPosition({0, 0, 5});
    AddShape(kYellow, 0).transform().SetPosition({0, 0, 0});
    pass.Build();
    ExpectColours(DrawnColours(pass.drawList()), {kGreen, kRed, kYellow, kBlue});
}

// Two tiles, each a body (sortingOrder 0) and a number (sortingOrder 1).
struct GroupCase {
    const char* name;
    bool grouped;
    float secondDepth;  // the first tile stands at depth 0
    // Has no effect in the ungrouped case, where no SortingGroup is added.
    int secondGroupOrder;
    std::vector<Color> expected;  // first tile red over green, second blue over yellow
};

TEST_F(RenderPassTest, ASortingGroupDrawsItsRenderersAsOneUnitAtItsOwnPlace) {
    // Ungrouped, the two bodies of order 0 come before the two numbers of order 1. Grouped, each
    // tile is drawn body then number, and the tiles are placed by group order, then by depth, then
    // by scene order.
    const GroupCase cases[] = {
        {"ungrouped: every number over every body", false, 0, 0, {kGreen, kYellow, kRed, kBlue}},
        {"grouped: each number with its own body", true, 0, 0, {kGreen, kRed, kYellow, kBlue}},
        {"grouped, the second farther: it goes first", true, 0.5f, 0, {kYellow, kBlue, kGreen, kRed}},
        {"grouped, the second nearer: it stays last", true, -0.5f, 0, {kGreen, kRed, kYellow, kBlue}},
        {"grouped, the second lower in order, though nearer", true, -0.5f, -1, {kYellow, kBlue, kGreen, kRed}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene of its own keeps the tiles of earlier cases out of this case's draw list.
        Scene local;
        GameObject& eye = local.CreateGameObject("Camera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
        auto tile = [&](Color body, Color number, float depth, int groupOrder) {
            GameObject& root = local.CreateGameObject("Tile");
            root.transform().SetPosition({0, 0, depth});
            if (c.grouped) root.AddComponent<SortingGroup>().sortingOrder = groupOrder;
            GameObject& bodyObject = local.CreateGameObject("Body", &root);
            auto& bodyShape = bodyObject.AddComponent<ShapeRenderer>();
            bodyShape.tint = body;
            // The number hangs under the body, not under the tile itself, so the group has to
            // reach past its direct children.
            auto& numberShape = local.CreateGameObject("Number", &bodyObject).AddComponent<ShapeRenderer>();
            numberShape.tint = number;
            numberShape.sortingOrder = 1;
        };
        tile(kGreen, kRed, 0, 0);
        tile(kYellow, kBlue, c.secondDepth, c.secondGroupOrder);
        RenderPass localPass{local, renderer};
        localPass.Build();
        ExpectColours(DrawnColours(localPass.drawList()), c.expected);
    }
}

TEST_F(RenderPassTest, RenderersOutsideAGroupSortAroundItAsAWholeAndInnerGroupsJoinTheOuter) {
    GameObject& root = scene.CreateGameObject("Group");
    root.AddComponent<SortingGroup>().sortingOrder = 0;
    AddShape(kRed, 5, &root);
    GameObject& inner = scene.CreateGameObject("Inner", &root);
    // The inner group's 9 does not count: as a unit at 9, green would come after red, but its own
    // 3 puts it before red's 5.
    inner.AddComponent<SortingGroup>().sortingOrder = 9;
    AddShape(kGreen, 3, &inner);
    AddShape(kBlue, 1);     // over the whole group, whatever the orders inside it
    AddShape(kYellow, -1);  // under it
    GameObject& off = scene.CreateGameObject("Disabled group");
    off.AddComponent<SortingGroup>().SetEnabled(false);
    AddShape(kCyan, 2, &off);  // sorts by its own order
    pass.Build();
    // Against the outside the group stands at 0, so yellow at -1 goes before it and blue at 1
    // after it, although red's own order is 5. Cyan's disabled group is ignored, and its own 2
    // puts it last.
    ExpectColours(DrawnColours(pass.drawList()), {kYellow, kGreen, kRed, kBlue, kCyan});
}

TEST_F(RenderPassTest, SkipsInactiveObjectsAndDisabledRenderers) {
    GameObject& hidden = scene.CreateGameObject("Hidden");
    // This shape is itself enabled; its inactive parent is what hides it.
    AddShape(kRed, 0, &hidden);
    hidden.SetActive(false);
    AddShape(kGreen, 0).SetEnabled(false);
    AddShape(kBlue, 0);
    pass.Build();
    ExpectColours(DrawnColours(pass.drawList()), {kBlue});
}

TEST_F(RenderPassTest, DrawsCanvasesAfterTheWorldBySortOrderWithTheirGroupsAlpha) {
    // The canvas that belongs on top is created first, so creation order alone would give the
    // wrong result.
    Canvas& upper = AddCanvas(5);
    AddImage(upper, kMagenta);
    upper.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Canvas& lower = AddCanvas(-1);
    AddImage(lower, kCyan);
    AddShape(kWhite, 100);  // a world renderer, however high its order, stays under the interface
    pass.Build();
    ExpectColours(DrawnColours(pass.drawList()), {kWhite, kCyan, kMagenta});
    EXPECT_FLOAT_EQ(DrawnAlpha(pass.drawList(), kMagenta), 0.5f);
}

TEST_F(RenderPassTest, WorldTextIsCentredOnItsObjectAtItsLineHeight) {
    GameObject& object = scene.CreateGameObject("Label");
    object.transform().SetPosition({1, 0, 0});
    auto& label = object.AddComponent<TextLabel>();
    label.text = "12";
    label.fontSize = 0.5f;
    pass.Build();
    const auto& commands = pass.drawList().commands();
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(pass.drawList().TextOf(commands[0]), "12");
    EXPECT_FLOAT_EQ(commands[0].lineHeight, 96);
    // The object is at 540 + 192 = 732 across. The origin lies 48 before that, half of a text 96
    // pixels wide, and likewise half the line height before the middle at 960.
    EXPECT_FLOAT_EQ(commands[0].origin.x, 540 + 192 - 48);
    EXPECT_FLOAT_EQ(commands[0].origin.y, 960 - 48);
}

std::size_t CountOf(const DrawList& list, DrawCommand::Kind kind) {
    return static_cast<std::size_t>(std::count_if(list.commands().begin(), list.commands().end(),
                                                  [kind](const DrawCommand& c) { return c.kind == kind; }));
}

TEST_F(RenderPassTest, AnUprightRoundedRectIsOneCommandAtItsPixelRect) {
    ShapeRenderer& shape = AddShape(kRed, 0);
    shape.transform().SetPosition({1, 0, 0});
    shape.transform().SetLocalScale({2, 2, 1});
    pass.Build();
    const auto& commands = pass.drawList().commands();
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].kind, DrawCommand::Kind::RoundedRect);
    // Scaled by 2, the one-unit shape is 384 pixels wide. Its centre is at x = 732, y = 960, and
    // taking off half the side gives the corner at 540, 768.
    EXPECT_EQ(commands[0].rect, (Rect{540 + 192 - 192, 960 - 192, 384, 384}));
    // The corner radius is a share of the side, 0.15 by default, so it grows with the scale.
    EXPECT_FLOAT_EQ(commands[0].radius, 0.15f * 384);
    // The command describes the whole shape, so no triangles may be written for it as well.
    EXPECT_TRUE(pass.drawList().vertices().empty());
}

// The kinds of the commands in order, with each clip's rectangle.
std::vector<std::pair<DrawCommand::Kind, Rect>> KindsAndClips(const DrawList& list) {
    // Other commands get an empty rectangle, so comparing two lists checks positions for the clips
    // alone.
    std::vector<std::pair<DrawCommand::Kind, Rect>> out;
    for (const DrawCommand& c : list.commands())
        out.emplace_back(c.kind, c.kind == DrawCommand::Kind::Clip ? c.rect : Rect{});
    return out;
}

TEST_F(RenderPassTest, RenderersUnderAClipAreaAreClippedToItOnScreenAndNothingElseIs) {
    using K = DrawCommand::Kind;
    GameObject& board = scene.CreateGameObject("Board");
    board.AddComponent<ClipArea>().area = {-1, -2, 2, 3};  // world units: 192 pixels each
    AddShape(kRed, 0, &board);
    GameObject& inner = scene.CreateGameObject("Inner", &board);
    AddShape(kGreen, 1, &inner);
    AddShape(kBlue, 2);
    AddShape(kYellow, 3, &board);
    pass.Build();
    // The area's x of -1 gives 540 - 192 = 348 and its y of -2 gives 960 - 384 = 576, so y grows
    // upwards in the draw list too. The width of 2 and height of 3 become 384 and 576 pixels.
    const Rect onScreen{540 - 192, 960 - 2 * 192, 2 * 192, 3 * 192};
    // Red and green are drawn one after the other under the same area and share one clip, although
    // green hangs a level deeper. Blue lies outside the board and between them and yellow in
    // order, so the clip has to close before it and open again after it.
    const std::vector<std::pair<K, Rect>> expected = {
        {K::Clip, onScreen},  {K::RoundedRect, {}}, {K::RoundedRect, {}}, {K::Unclip, {}},  // red, green
        {K::RoundedRect, {}},                                                               // blue
        {K::Clip, onScreen},  {K::RoundedRect, {}}, {K::Unclip, {}}};                       // yellow
    EXPECT_EQ(KindsAndClips(pass.drawList()), expected);

    // A disabled area counts as none: the same four shapes come out with no Clip or Unclip between
    // them.
    board.GetComponent<ClipArea>()->SetEnabled(false);
    pass.Build();
    for (const auto& [kind, rect] : KindsAndClips(pass.drawList())) EXPECT_EQ(kind, K::RoundedRect);
}

// Turned, sheared out of round or cornered beyond what a backend keeps pictures of: triangles.
TEST_F(RenderPassTest, RoundedRectsThatAreNotUprightAndRoundFallBackToTriangles) {
    // Squashing to half the height would make the corners elliptical, which one radius cannot
    // describe. The huge case is 4 * 192 = 768 pixels wide, with a radius of half that, 384.
    struct Case {
        const char* name;
        float turnDegrees;
        Vector3 scale;
        float cornerRadius;
    } const cases[] = {
        {"turned", 10, {1, 1, 1}, 0.15f},
        {"squashed corners", 0, {1, 0.5f, 1}, 0.15f},
        {"huge corners", 0, {4, 4, 1}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case draws in its own scene, so the counts below concern its single shape.
        Scene own;
        GameObject& eye = own.CreateGameObject("Camera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
        auto& shape = own.CreateGameObject("Shape").AddComponent<ShapeRenderer>();
        shape.cornerRadius = c.cornerRadius;
        shape.transform().SetLocalEulerAngles({0, 0, c.turnDegrees});
        shape.transform().SetLocalScale(c.scale);
        RenderPass ownPass(own, renderer);
        ownPass.Build();
        EXPECT_EQ(CountOf(ownPass.drawList(), DrawCommand::Kind::RoundedRect), 0u);
        EXPECT_GT(CountOf(ownPass.drawList(), DrawCommand::Kind::Triangles), 0u);
    }
}

TEST_F(RenderPassTest, AnUprightCircleIsARoundedRectOfHalfItsSideAndAnEllipseIsTriangles) {
    ShapeRenderer& circle = AddShape(kGreen, 0);
    circle.shape = ShapeRenderer::Shape::Circle;
    ShapeRenderer& ellipse = AddShape(kBlue, 1);
    ellipse.shape = ShapeRenderer::Shape::Circle;
    // Two units by one leaves no single radius that would round it, so this one cannot be a
    // RoundedRect command.
    ellipse.size = {2, 1};
    pass.Build();
    const auto& commands = pass.drawList().commands();
    ASSERT_EQ(commands.size(), 2u);
    ASSERT_EQ(commands[0].kind, DrawCommand::Kind::RoundedRect);
    EXPECT_EQ(commands[0].rect, (Rect{540 - 96, 960 - 96, 192, 192}));
    // Half of the 192-pixel side, which makes the rounded rectangle a full circle.
    EXPECT_FLOAT_EQ(commands[0].radius, 96);
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::Triangles);
}

TEST_F(RenderPassTest, UprightSpritesAreCopiesAndTurnedOnesAreTriangles) {
    auto& upright = scene.CreateGameObject("Upright").AddComponent<SpriteRenderer>();
    upright.sprite = "Circle";
    auto& turned = scene.CreateGameObject("Turned").AddComponent<SpriteRenderer>();
    turned.sprite = "Circle";
    // Puts the turned sprite second, so commands[0] is certain to be the upright one.
    turned.sortingOrder = 1;
    turned.transform().SetLocalEulerAngles({0, 0, 30});
    pass.Build();
    const auto& commands = pass.drawList().commands();
    ASSERT_EQ(commands.size(), 2u);
    ASSERT_EQ(commands[0].kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(commands[0].rect, (Rect{540 - 96, 960 - 96, 192, 192}));
    // The copy takes its part of the picture from the atlas entry that bears the sprite's name.
    EXPECT_EQ(commands[0].uv, *SpriteAtlas::Default().FindUV("Circle"));
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::Triangles);
}

TEST_F(RenderPassTest, InstalledPassDrawsEveryFrameUntilItIsGone) {
    {
        RenderPass installed(scene, renderer);
        // From here the scene calls the pass in each frame by itself. The fixture's own pass is
        // not installed, so the counts below come from this one alone.
        installed.Install();
        scene.RunFrame(1.0 / 60);
        scene.RunFrame(1.0 / 60);
        EXPECT_EQ(renderer.submitted, 2);
        EXPECT_EQ(renderer.presented, 2);
        EXPECT_EQ(renderer.lastClear, camera->backgroundColor);
    }
    // The scene outlives the pass, whose end must unhook it. Otherwise this frame would call a
    // destroyed object or raise the count to 3.
    scene.RunFrame(1.0 / 60);
    EXPECT_EQ(renderer.submitted, 2);
}

}  // namespace
}  // namespace engine
