/*
 * Drives a scene by hand through creation, switching, frames and destruction. Probe and Actor add
 * a tagged entry to one shared journal from their lifecycle methods, so a single comparison checks
 * both which calls came and in what order. Start and Update come only from RunFrame, which the
 * tests call themselves, while waking, enabling and disabling show up in the journal straight
 * away. The fixture gives each test its own scene and an empty journal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Outlives each fixture's scene, so entries can be left over from an earlier test; SetUp clears
// them.
std::vector<std::string> journal;

class Probe : public Component {
public:
    explicit Probe(std::string tag = "probe") : tag(std::move(tag)) {}
    std::string seenSibling;

protected:
    void Awake() override {
        journal.push_back(tag + ".Awake");
        // The tag is set by the child's constructor, so it can be read before the child has woken,
        // but the child must already be attached. An empty seenSibling therefore means this object
        // woke before its subtree was built.
        if (gameObject().childCount() > 0)
            if (auto* child = gameObject().GetChild(0).GetComponent<Probe>()) seenSibling = child->tag;
    }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }

private:
    std::string tag;
};

// Runs an action of the test's choosing in its update, once.
class Actor : public Component {
public:
    explicit Actor(std::string tag) : tag(std::move(tag)) {}
    std::function<void()> onUpdate;

protected:
    void Update() override {
        journal.push_back(tag + ".Update");
        // The action is moved out before it runs, so it runs once, and an action that sets a new
        // onUpdate keeps it for the next update.
        if (auto action = std::exchange(onUpdate, nullptr)) action();
    }

private:
    std::string tag;
};

// Has no update of its own: the frame loop soon stops visiting it.
class Inert : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Scene scene;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, RunsInTheDocumentedOrderOverAnObjectsLife) {
    GameObject& object = scene.CreateGameObject("o");
    object.AddComponent<Probe>("a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    scene.RunFrame(0.1);
    scene.RunFrame(0.1);
    object.SetActive(false);
    object.SetActive(true);
    scene.Destroy(object);
    // Start appears once, in the first frame, and switching the object off and on does not repeat
    // it. Destroy brings OnDisable and then OnDestroy without waiting for a frame.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "a.OnDisable", "a.OnEnable",
                                "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedInactiveWakeWhenFirstActivated) {
    GameObject& object = scene.CreateGameObject("o");
    object.SetActive(false);
    object.AddComponent<Probe>("a");
    EXPECT_TRUE(journal.empty());
    // A frame over an inactive object must not wake it either.
    scene.RunFrame(0.1);
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    scene.RunFrame(0.1);
    // Awake waits for the first activation, and the one frame after it brings both Start and
    // Update.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, TemplateTreeIsCompleteBeforeAnyComponentWakes) {
    // The parent's probe is added before the child exists, so it can only see the child if waking
    // is held back until this function has returned.
    scene.templates().Register("pair", [](GameObject& root) {
        root.AddComponent<Probe>("parent");
        root.CreateChild("child").AddComponent<Probe>("child");
    });
    GameObject& made = scene.Instantiate("pair", Vector3{1, 2, 0});
    // Each object finishes Awake and OnEnable before the next one begins, parent first.
    EXPECT_EQ(journal, (Journal{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(made.GetComponent<Probe>()->seenSibling, "child");
    EXPECT_EQ(made.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_THROW(scene.Instantiate("missing", Vector3{}), std::out_of_range);
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsTheParents) {
    GameObject& parent = scene.CreateGameObject("p");
    GameObject& child = parent.CreateChild("c");
    auto& probe = child.AddComponent<Probe>("c");
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(probe.isActiveAndEnabled());
    // The probe is already off through its parent, so this adds no second OnDisable, and
    // activating the parent then brings no OnEnable. Both the component's own switch and its
    // parents must be on.
    probe.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.OnDisable"}));
    probe.SetEnabled(true);
    EXPECT_EQ(journal.back(), "c.OnEnable");
}

TEST_F(LifecycleTest, UpdatesRunInWakeOrderAndFollowSwitchesMadeDuringThePass) {
    std::vector<Actor*> actors;
    for (const char* tag : {"a", "b", "c", "d"}) {
        GameObject& object = scene.CreateGameObject(tag);
        // An Inert ahead of each Actor checks that components without an update do not disturb the
        // order of those that have one.
        object.AddComponent<Inert>();
        actors.push_back(&object.AddComponent<Actor>(tag));
    }
    Actor &a = *actors[0], &b = *actors[1], &c = *actors[2], &d = *actors[3];
    scene.RunFrame(0.1);  // starts everyone
    b.SetEnabled(false);
    journal.clear();

    a.onUpdate = [&] {
        b.SetEnabled(true);                                          // later in the pass: visited in it
        c.gameObject().SetActive(false);                             // later in the pass: skipped
        scene.CreateGameObject("late").AddComponent<Actor>("late");  // woke during the pass: next one
    };
    d.onUpdate = [&] {
        a.SetEnabled(false);  // earlier: not visited again
        a.SetEnabled(true);
        c.gameObject().SetActive(true);
    };
    scene.RunFrame(0.1);
    // b was off when the pass began but its turn was still to come, so it runs. c was off when its
    // turn came, and d switching it back on is too late for this pass.
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "d.Update"}));
    journal.clear();
    scene.RunFrame(0.1);
    scene.RunFrame(0.1);
    // Order follows the first waking, not the latest enabling: a, b and c were all switched off
    // and on, yet keep their places ahead of d and late.
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "c.Update", "d.Update", "late.Update", "a.Update", "b.Update",
                                "c.Update", "d.Update", "late.Update"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyStaysRightThroughDeepTreesReparentingAndDestruction) {
    GameObject& top = scene.CreateGameObject("top");
    GameObject& middle = top.CreateChild("middle");
    GameObject& leaf = middle.CreateChild("leaf");
    GameObject& elsewhere = scene.CreateGameObject("elsewhere");
    auto& probe = leaf.AddComponent<Probe>("leaf");

    middle.SetActive(false);
    // Toggling the top while the middle is off must not switch the leaf on, so it adds nothing to
    // the journal.
    top.SetActive(false);
    top.SetActive(true);
    EXPECT_FALSE(leaf.activeInHierarchy()) << "the middle is still off";
    GameObject& bornOff = middle.CreateChild("bornOff");
    EXPECT_FALSE(bornOff.activeInHierarchy());

    // Moving from an inactive parent to an active one enables the leaf's components, as the
    // journal at the end shows.
    leaf.SetParent(&elsewhere);
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_TRUE(probe.isActiveAndEnabled());
    elsewhere.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.SetParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy());

    middle.SetActive(true);
    EXPECT_TRUE(bornOff.activeInHierarchy());
    scene.templates().Register("single", [](GameObject&) {});
    elsewhere.SetActive(false);
    EXPECT_FALSE(scene.Instantiate("single", &elsewhere).activeInHierarchy());

    // The leaf is active before and after this move, so it causes no calls, but it puts the leaf
    // inside the tree destroyed next.
    leaf.SetParent(&middle);
    scene.Destroy(top);
    EXPECT_FALSE(top.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());
    // The OnDisable entries come from the middle going off, then elsewhere going off, then the
    // destruction. The OnEnable entries after the first come from the move to elsewhere and the
    // move to the root.
    EXPECT_EQ(journal, (Journal{"leaf.Awake", "leaf.OnEnable", "leaf.OnDisable", "leaf.OnEnable", "leaf.OnDisable",
                                "leaf.OnEnable", "leaf.OnDisable", "leaf.OnDestroy"}));
}

TEST_F(LifecycleTest, ReferencesReadEmptyOnceDestroyed) {
    GameObject& object = scene.CreateGameObject("o");
    Ref<Probe> probe = &object.AddComponent<Probe>();
    Ref<GameObject> handle = &object;
    scene.Destroy(object);
    // References read empty before any frame has run; the list of roots is checked only after one.
    EXPECT_FALSE(probe);
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene.FindFirstObjectOfType<Probe>(), nullptr);
    scene.RunFrame(0.1);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(LifecycleTest, DelayedDestroyHappensAfterTheDelay) {
    GameObject& object = scene.CreateGameObject("o");
    Ref<GameObject> handle = &object;
    scene.Destroy(object, 0.5f);
    scene.RunFrame(0.25);
    EXPECT_TRUE(handle);
    // 0.25 + 0.25 is exactly 0.5, so reaching the delay is enough; it need not be passed.
    scene.RunFrame(0.25);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, FindsComponentsOnObjectChildrenAndAncestors) {
    GameObject& root = scene.CreateGameObject("root");
    GameObject& middle = root.CreateChild("middle");
    GameObject& leaf = middle.CreateChild("leaf");
    auto& onMiddle = middle.AddComponent<Probe>("m");
    EXPECT_EQ(leaf.GetComponentInParent<Probe>(), &onMiddle);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &onMiddle);
    middle.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &onMiddle);
    // The search over the whole scene also passes over components on inactive objects.
    EXPECT_EQ(scene.FindFirstObjectOfType<Probe>(), nullptr);
}

TEST_F(LifecycleTest, DestroyingSiblingsInOneFrameReleasesAllOfThem) {
    GameObject& parent = scene.CreateGameObject("p");
    for (int i = 0; i < 3; ++i) parent.CreateChild("c" + std::to_string(i));
    scene.Destroy(parent.GetChild(0));
    // Index 2 still means c2 although c0 was just destroyed: children keep their indices until the
    // frame runs. If the list shrank at once, this index would be past its end.
    scene.Destroy(parent.GetChild(2));
    scene.RunFrame(0.1);
    ASSERT_EQ(parent.childCount(), 1u);
    EXPECT_EQ(parent.GetChild(0).name(), "c1");
}

TEST_F(LifecycleTest, UnloadKeepsPersistentObjects) {
    scene.CreateGameObject("level");
    scene.CreateGameObject("manager").MarkPersistent();
    scene.UnloadLevelObjects();
    scene.RunFrame(0.1);
    ASSERT_EQ(scene.roots().size(), 1u);
    EXPECT_EQ(scene.roots()[0]->name(), "manager");
}

TEST_F(LifecycleTest, WorldPositionComposesParents) {
    GameObject& parent = scene.CreateGameObject("p");
    parent.transform().SetPosition({1, 1, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = parent.CreateChild("c");
    child.transform().SetLocalPosition({1, 0, 0});
    // x is 1 + 2 * 1 = 3 and y is 1 + 2 * 0 = 1: the parent's scale applies to the child's offset
    // before the parent's position is added.
    EXPECT_EQ(child.transform().position(), (Vector3{3, 1, 0}));
    child.transform().SetPosition({0, 0, 0});
    // Setting a world position solves for the local one: (0 - 1) / 2 = -0.5.
    EXPECT_EQ(child.transform().localPosition(), (Vector3{-0.5f, -0.5f, 0}));
    child.SetParent(nullptr);
    // Leaving the parent keeps the world position, so the local one has to change.
    EXPECT_EQ(child.transform().position(), (Vector3{0, 0, 0}));
}

}  // namespace
