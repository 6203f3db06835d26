/*
 * Checks the stars that fly from a tapped tile to the taps counter and pay taps back when they
 * land. SpawnStars sends one star for each merge; 0.8 s later they land together, the new count is
 * published once and an effect is switched on for 2 s. The fixture listens for TapsChanged and
 * keeps each count in published, while the TapManager holds the budget the stars add to.
 */
#include "game/ui/flights/ShowStars.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/play/TapManager.h"
#include "game/scene/EffectTemplates.h"
#include "game/ui/flights/ParticleManager.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;

constexpr engine::Vector3 kTappedTile{1, -3, 0};

// Stars fly from the board to a counter at the top of a 1080 x 1920 screen; the taps budget is 4.
class ShowStarsTest : public UiFixture {
protected:
    ShowStarsTest() {
        game::scene::RegisterEffectTemplates(scene.templates());
        engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>();
        scene.CreateGameObject("ParticleManager").AddComponent<game::ParticleManager>();
        scene.CreateGameObject("TapManager").AddComponent<game::TapManager>();
        EventBus::Subscribe<&ShowStarsTest::OnTapUpdate>(this);
        EventBus::Publish(event::TapsChanged{4});
        // The fixture hears its own message too, so the record is emptied and holds only what the
        // stars cause.
        published.clear();

        effect = &scene.CreateGameObject("StarVFX");
        effect->SetActive(false);
        engine::GameObject& counter = scene.CreateGameObject("Counter");
        // The counter is inactive until starVFX is set, so ShowStars wakes with its effect in
        // place.
        counter.transform().SetPosition({540, 1700, 0});
        counter.SetActive(false);
        stars = &counter.AddComponent<game::ShowStars>();
        stars->starVFX = effect;
        counter.SetActive(true);
        Frames(1);  // the destination is fixed before the first frame
    }
    // The subscription is bound to this object, so it has to end before the object does.
    ~ShowStarsTest() override { EventBus::Unsubscribe<&ShowStarsTest::OnTapUpdate>(this); }

    void OnTapUpdate(const event::TapsChanged& taps) { published.push_back(taps.tapsLeft); }

    // Stars are top-level objects found by name. The pointers serve only until the stars land, as
    // they are destroyed then.
    std::vector<engine::GameObject*> Stars() const {
        std::vector<engine::GameObject*> found;
        for (const auto& root : scene.roots())
            if (root->IsAlive() && root->name() == "Star") found.push_back(root.get());
        return found;
    }

    std::vector<int> published;
    engine::GameObject* effect = nullptr;
    game::ShowStars* stars = nullptr;
};

TEST_F(ShowStarsTest, AChainOfThreeSendsThreeStarsThatLandTogetherAndPayTheTapsBack) {
    stars->SpawnStars({3, kTappedTile});
    const auto flying = Stars();
    ASSERT_EQ(flying.size(), 3u);
    Frames(10);
    // All three share one start and one destination, so only the side each one bends to can set
    // their x apart.
    const float x0 = flying[0]->transform().position().x, x1 = flying[1]->transform().position().x,
                x2 = flying[2]->transform().position().x;
    EXPECT_LT(x0, x1) << "left, right, left";
    EXPECT_GT(x1, x2);

    // Ten frames have already run, so this stops one frame short of the landing at 0.8 s, and the
    // six frames after it go past it.
    RunFor(0.8 - 11 * kFrame);
    EXPECT_TRUE(published.empty()) << "nothing is paid before the stars land";
    RunFor(6 * kFrame);
    EXPECT_TRUE(Stars().empty());
    // The 4 taps and 3 stars are paid in a single message, not star by star.
    EXPECT_EQ(published, std::vector<int>{7});
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 7);
    EXPECT_TRUE(effect->activeSelf());

    // The landing was about 0.08 s ago, so this reaches 1.98 s of the effect's 2 s, and the next
    // step goes past its end.
    RunFor(1.9);
    EXPECT_TRUE(effect->activeSelf());
    RunFor(0.15);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(ShowStarsTest, AFlightWaitsOnTimeAloneSoAJumpingClockSkipsIt) {
    stars->SpawnStars({2, kTappedTile});
    // A flight that waited on frames would keep the scene running. Here the only thing pending is
    // a wake-up at the landing time.
    EXPECT_FALSE(scene.HasFrameWaiters());
    ASSERT_TRUE(scene.NextWakeUp().has_value());
    EXPECT_NEAR(*scene.NextWakeUp() - Now(), 0.8, 1e-5);

    // One frame as long as the whole flight has to land the stars and pay 4 + 2 = 6.
    scene.RunFrame(*scene.NextWakeUp() - Now());
    EXPECT_TRUE(Stars().empty());
    EXPECT_EQ(published, std::vector<int>{6});
}

TEST_F(ShowStarsTest, NoMergesSendNoStarsButRepublishTheCount) {
    // With nothing to fly there is no 0.8 s wait: the unchanged count and the effect come within a
    // frame.
    stars->SpawnStars({0, {}});
    EXPECT_TRUE(Stars().empty());
    Frames(1);
    EXPECT_EQ(published, std::vector<int>{4});
    EXPECT_TRUE(effect->activeSelf());
    RunFor(2.05);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(ShowStarsTest, ALandingOnAHugeBudgetSaturates) {
    // One below the largest int, so adding 3 would overflow; the count must stop at the largest
    // value.
    EventBus::Publish(event::TapsChanged{std::numeric_limits<int>::max() - 1});
    published.clear();
    stars->SpawnStars({3, kTappedTile});
    RunFor(1.0);
    EXPECT_EQ(published, std::vector<int>{std::numeric_limits<int>::max()});
}

TEST_F(ShowStarsTest, SidesAlternateAcrossCallsAndAnEarlierLandingHidesTheEffect) {
    stars->SpawnStars({1, kTappedTile});  // bends left
    RunFor(1.0);
    ASSERT_TRUE(effect->activeSelf());
    // Taken about 0.2 s after the real landing, as the run above lasts 1.0 s and the flight 0.8 s.
    const double firstLanding = Now();

    stars->SpawnStars({1, kTappedTile});  // bends right
    engine::GameObject* second = Stars().front();
    stars->SpawnStars({1, kTappedTile});  // bends left again
    engine::GameObject* third = Stars().back();
    Frames(10);
    EXPECT_GT(second->transform().position().x, third->transform().position().x);

    // This is about 3.05 s after the first call. The first landing's 2 s ended at 2.8 s, while the
    // later stars landed at 1.8 s and would keep the effect until 3.8 s, so a landing does not
    // prolong a wait already running.
    RunFor(firstLanding + 2.05 - Now());
    EXPECT_FALSE(effect->activeSelf()) << "the first landing's wait ends while the later ones' run";
    EXPECT_EQ(published, (std::vector<int>{5, 6, 7}));
}

}  // namespace
