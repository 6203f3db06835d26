/*
 * Checks how RewardCollection flies reward items across a holder panel and reports when they are
 * done. A batch starts all its items together after a delay, spread around a start point, and each
 * hops up before it flies to the target; a series starts them one by one and flies them straight.
 * The tests step the scene's clock, look at the live children of the panel and read the record of
 * callbacks in calls. Batches in flight together share one count, and the callback waits until
 * that count is back to zero.
 */
#include "game/ui/flights/RewardCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using engine::Vector2;
using game::RewardCollection;

constexpr float kDelay = 0.1f;
// The rise takes 0.2 s and the flight onto the target 0.8 s.
constexpr double kHopFlight = 0.2 + 0.8;

// A full-screen holder panel on a canvas, a coin template, a camera at the scene's usual place.
class RewardCollectionTest : public UiFixture {
protected:
    RewardCollectionTest() {
        scene.templates().Register("Coin", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().sizeDelta = {80, 80};
            root.AddComponent<engine::Image>();
        });
        engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>();
        canvas = &scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject& holder = canvas->CreateChild("Holder");
        panel = &holder.AddComponent<engine::RectTransform>();
        panel->Stretch();
        // The stretched panel takes its size from the canvas, so the layout is applied before any
        // position on the panel is worked out.
        canvas->GetComponent<engine::Canvas>()->ApplyLayout();
        collection = &Add<RewardCollection>("Collection", [this](RewardCollection& c) { c.HolderPanel = panel; });
    }

    // Notes the batch's name with the count it was given, as in "second 3", so a test can tell
    // which callback ran, how often and with what.
    RewardCollection::Callback Record(const std::string& batch) {
        return [this, batch](int count) { calls.push_back(batch + " " + std::to_string(count)); };
    }

    // A destroyed item may still be listed under the panel, so only live children count.
    std::vector<engine::RectTransform*> Items() const {
        std::vector<engine::RectTransform*> items;
        for (std::size_t i = 0; i < panel->gameObject().childCount(); ++i)
            if (engine::GameObject& child = panel->gameObject().GetChild(i); child.IsAlive())
                items.push_back(child.GetComponent<engine::RectTransform>());
        return items;
    }

    // Frames until the batch's items exist: they stand at their start points in that frame.
    std::vector<engine::RectTransform*> WaitForItems() {
        // The wait ends after one second of scene time, so a batch that never appears gives an
        // empty list and not an endless loop.
        const double giveUp = Now() + 1;
        while (Items().empty() && Now() < giveUp) Frames(1);
        return Items();
    }

    engine::GameObject* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
    RewardCollection* collection = nullptr;
    std::vector<std::string> calls;
};

TEST_F(RewardCollectionTest, ABatchSpreadsAroundItsStartByItsSize) {
    struct Case {
        int count;
        float spread;
    };
    // Ten and eleven items lie on either side of a step in the spread, which goes from 100 to 150
    // units.
    for (const Case c : {Case{10, 100}, Case{11, 150}}) {
        SCOPED_TRACE(c.count);
        const Vector2 from{-200, 300};
        collection->AddItemOnScreenPositionWithDelay("Coin", nullptr, from, {0, 0}, kDelay, c.count);
        // The whole batch counts as in progress from the moment it is scheduled, before any of its
        // items exists.
        EXPECT_EQ(collection->AnimsInProgress(), c.count);
        const double scheduled = Now();
        const auto items = WaitForItems();
        // Items can only appear in a frame, so the delay is met to within one frame.
        EXPECT_NEAR(Now() - scheduled, kDelay, kFrame + 1e-6);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(items[0]->anchoredPosition, from) << "the first item starts exactly at the start";
        for (const auto* item : items) EXPECT_LE(Vector2::Distance(item->anchoredPosition, from), c.spread + 1e-3f);
        // Long enough for the batch to land, so the next case starts with an empty panel.
        RunFor(kHopFlight + 0.1);
        EXPECT_EQ(collection->AnimsInProgress(), 0);
        EXPECT_TRUE(Items().empty());
    }
}

TEST_F(RewardCollectionTest, AHopFlightRisesThenShrinksOntoItsTarget) {
    const Vector2 from{0, -500}, to{300, 700};
    // The reference turns false once the item is destroyed, which the last check relies on. The
    // callback captures it before it is set, but runs only at the landing, long after WaitForItems
    // has filled it in.
    engine::Ref<engine::RectTransform> item;
    Vector2 landedAt, landedSize;
    collection->AddItemOnScreenPositionWithDelay(
        "Coin",
        [&](int count) {
            calls.push_back("batch " + std::to_string(count));
            landedAt = item->anchoredPosition;
            landedSize = item->sizeDelta;
        },
        from, to, 0, 1);
    item = WaitForItems().front();
    RunFor(0.2 + kFrame);
    // The item has risen 50 units by now. The wide tolerance allows for the extra frame, in which
    // it may already have left for the target.
    EXPECT_NEAR(item->anchoredPosition.y, from.y + 50, 8);
    RunFor(0.8);
    EXPECT_EQ(calls, std::vector<std::string>{"batch 1"});
    EXPECT_NEAR(landedAt.x, to.x, 0.01f);
    EXPECT_NEAR(landedAt.y, to.y, 0.01f);
    // Shrunk on the way from the template's 80 x 80.
    EXPECT_EQ(landedSize, (Vector2{50, 50}));
    RunFor(0.02);
    EXPECT_FALSE(item) << "gone just after it landed";
}

TEST_F(RewardCollectionTest, OverlappingBatchesCallBackOnceWhenTheLastFlightOfAllEnds) {
    collection->AddItemOnScreenPositionWithDelay("Coin", Record("first"), {0, 0}, {100, 100}, 0, 2);
    RunFor(0.3);
    collection->AddItemOnScreenPositionWithDelay("Coin", Record("second"), {0, 0}, {100, 100}, 0, 3);
    // The clock is now at about 1.2 s. The first batch landed at 1.0 s, but the second started at
    // 0.3 s and flies until 1.3 s, so the shared count stands at 3 and neither callback has run.
    RunFor(0.9);
    EXPECT_TRUE(calls.empty()) << "the second batch is still in flight";
    EXPECT_EQ(collection->AnimsInProgress(), 3);
    RunFor(0.5);
    // Only the batch that brings the count to zero calls back; the first batch's callback is never
    // run.
    EXPECT_EQ(calls, std::vector<std::string>{"second 3"});
    EXPECT_EQ(collection->AnimsInProgress(), 0);
}

TEST_F(RewardCollectionTest, ASeriesStartsOneDirectFlightPerDelayAndCallsBackOnce) {
    engine::GameObject& target = canvas->CreateChild("Target");
    auto& targetRect = target.AddComponent<engine::RectTransform>();
    targetRect.anchoredPosition = {200, -300};
    // The target was added after the fixture's layout, so it needs another one before its place on
    // the panel can be read.
    canvas->GetComponent<engine::Canvas>()->ApplyLayout();

    collection->AddItemInSeriesOnWorldPositionWithDelay("Coin", Record("series"), {0, 0, 0}, targetRect, 0.25f, 3);
    Frames(1);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->anchoredPosition, (Vector2{0, 0})) << "the world origin is the screen's centre";
    RunFor(0.25);
    EXPECT_EQ(Items().size(), 2u);
    // The items start at 0, 0.25 and 0.5 s, so this leaves the last one about 0.45 s to land. A
    // hop flight of 1 s would still be in the air.
    RunFor(0.25 + 0.45);
    EXPECT_EQ(calls, std::vector<std::string>{"series 3"});
    EXPECT_EQ(collection->GetRectPositionOnHolderPanel(targetRect), (Vector2{200, -300}));
}

TEST_F(RewardCollectionTest, NoItemsScheduleNothingAndNeverCallBack) {
    collection->AddItemOnScreenPositionWithDelay("Coin", Record("batch"), {}, {}, 0, 0);
    collection->AddItemInSeriesOnWorldPositionWithDelay("Coin", Record("series"), {}, *panel, 0, 0);
    EXPECT_EQ(collection->AnimsInProgress(), 0);
    // Longer than a whole hop flight, so a callback that was merely late would show up too.
    RunFor(1.5);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(RewardCollectionTest, SwitchingToARectanglePutsCentreOnCentre) {
    engine::GameObject& from = canvas->CreateChild("From");
    auto& fromRect = from.AddComponent<engine::RectTransform>();
    fromRect.pivot = {0, 0};  // the centre is then half the size away from the pivot
    fromRect.sizeDelta = {100, 60};
    fromRect.anchoredPosition = {-300, 400};
    canvas->GetComponent<engine::Canvas>()->ApplyLayout();
    // The pivot is the lower left corner at (-300, 400), so the centre of the 100 x 60 box is at
    // (-250, 430).
    const Vector2 centre = RewardCollection::SwitchToRect(fromRect, *panel);
    EXPECT_NEAR(centre.x, -300 + 50, 0.01f);
    EXPECT_NEAR(centre.y, 400 + 30, 0.01f);
}

}  // namespace
