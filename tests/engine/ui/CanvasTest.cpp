/*
 * Checks the list of canvases a scene yields, in rising sort order. One long test changes the tree
 * and the orders step by step and collects the list again after each change, so every expectation
 * depends on the steps before it.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

std::vector<Canvas*> Sorted(const Scene& scene) {
    std::vector<Canvas*> out;
    Canvas::CollectSorted(scene, out);
    return out;
}

TEST(CanvasTest, TheSortedListFollowsEveryChangeToTheTreeAndToTheSortOrders) {
    Scene scene;
    Canvas& a = scene.CreateGameObject("a").AddComponent<Canvas>();
    GameObject& holder = scene.CreateGameObject("holder");
    Canvas& b = holder.CreateChild("b").AddComponent<Canvas>();
    EXPECT_EQ(Sorted(scene), (std::vector<Canvas*>{&a, &b}));

    a.sortOrder = 5;
    // Order 5 now puts a behind b, which keeps the default order.
    EXPECT_EQ(Sorted(scene), (std::vector<Canvas*>{&b, &a}));
    // Hides b through its parent, although b itself is unchanged.
    holder.SetActive(false);
    EXPECT_EQ(Sorted(scene), (std::vector<Canvas*>{&a}));
    holder.SetActive(true);
    b.SetEnabled(false);
    EXPECT_EQ(Sorted(scene), (std::vector<Canvas*>{&a}));
    b.SetEnabled(true);
    // From here b stands under a, in scene order after it.
    b.gameObject().SetParent(&a.gameObject());
    b.sortOrder = 5;
    EXPECT_EQ(Sorted(scene), (std::vector<Canvas*>{&a, &b})) << "equal orders stand in scene order";
    Canvas& c = holder.CreateChild("c").AddComponent<Canvas>();
    // With the default order c comes before both fives, although it was created last.
    EXPECT_EQ(Sorted(scene), (std::vector<Canvas*>{&c, &a, &b}));
    // Takes b along, since b is now a child of a.
    scene.Destroy(a.gameObject());
    EXPECT_EQ(Sorted(scene), (std::vector<Canvas*>{&c}));
    scene.Destroy(c);
    EXPECT_TRUE(Sorted(scene).empty());
}

TEST(CanvasTest, EachSceneListsItsOwnCanvases) {
    Scene first;
    Canvas& inFirst = first.CreateGameObject("a").AddComponent<Canvas>();
    EXPECT_EQ(Sorted(first), std::vector<Canvas*>{&inFirst});
    {
        // Lives only in this block, so that it is gone before the third scene is made.
        Scene second;
        EXPECT_TRUE(Sorted(second).empty());
        EXPECT_EQ(Sorted(first), std::vector<Canvas*>{&inFirst});
    }
    Scene third;  // may take the address of the one gone
    EXPECT_TRUE(Sorted(third).empty());
}

}  // namespace
