/*
 * Checks the banner that announces a new highest number or an eliminated one. A NewBiggestNumber
 * message makes the component look at the tiles in play, write the label and start the clip,
 * unless the number is called new but the board already holds one as high. The fixture builds the
 * pool and the banner; the tests publish messages and read the label and the clip.
 */
#include "game/ui/hud/NewBiggestNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/TextLabel.h"
#include "engine/ui/ClipPlayer.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/scene/TileTemplate.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;

constexpr float kClipLength = 2.0f;

// A pool with tiles in play, and a banner whose label sits one level down, as in the template.
class NewBiggestNumberTest : public UiFixture {
protected:
    NewBiggestNumberTest() {
        game::scene::RegisterTileTemplate(scene.templates());
        pooler = &scene.CreateGameObject("ObjectPooler").AddComponent<game::ObjectPooler>(8);
        engine::GameObject& object = scene.CreateGameObject("Banner");
        object.SetActive(false);
        clip = &object.AddComponent<engine::ClipPlayer>();
        // The clip changes nothing on the object, since only its time and whether it is playing
        // matter here. It does not loop, so it stops by itself after its length.
        clip->clip = {kClipLength, false, [](engine::GameObject&, float) {}};
        engine::GameObject& display = object.CreateChild("Ribbon");
        label = &display.CreateChild("Text").AddComponent<engine::TextLabel>();
        label->text = "template";
        banner = &object.AddComponent<game::NewBiggestNumber>();
        banner->display = &display;
        object.SetActive(true);
    }

    void PutInPlay(const std::vector<int>& numbers) {
        // InitMaterial takes an index that starts at zero, so number 2 is index 1.
        for (int number : numbers) pooler->GetPooledObject({})->GetComponent<game::Tile>()->InitMaterial(number - 1);
    }

    game::ObjectPooler* pooler = nullptr;
    engine::ClipPlayer* clip = nullptr;
    engine::TextLabel* label = nullptr;
    game::NewBiggestNumber* banner = nullptr;
};

TEST_F(NewBiggestNumberTest, TheBannerShowsUnlessTheBoardAlreadyHoldsTheNumber) {
    struct Case {
        int number;
        bool newHighest;
        std::optional<std::string> text;  // none: no banner
    };
    // The rising tile still holds its old 5 during the check.
    PutInPlay({2, 5, 3});
    // The highest tile is 5, so of the new numbers only 6 gets a banner; 5 and 4 leave the label
    // and the clip alone. An elimination is shown whatever the board holds, even for 9, which is
    // not on it.
    const Case cases[]{
        {6, true, "NEW HIGHEST NUMBER 6"}, {5, true, std::nullopt},    {4, true, std::nullopt},
        {2, false, "ELIMINATED 2"},        {9, false, "ELIMINATED 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << (c.newHighest ? " new highest" : " eliminated"));
        // Undoes the row before, so a refused banner is seen as an untouched label and a stopped
        // clip.
        label->text = "template";
        clip->Stop();
        EventBus::Publish(event::NewBiggestNumber{c.number, c.newHighest});
        EXPECT_EQ(label->text, c.text.value_or("template"));
        EXPECT_EQ(clip->isPlaying(), c.text.has_value());
    }
    // This is the highest number found on the tiles, and not the 6 that was announced.
    EXPECT_EQ(banner->biggestNumberSeen(), 5);
}

TEST_F(NewBiggestNumberTest, ASecondBannerRewritesTheTextAndRestartsTheClip) {
    PutInPlay({4});
    EventBus::Publish(event::NewBiggestNumber{5, true});
    RunFor(0.5);
    // The clip must be well under way, or the zero read below would not prove a restart.
    ASSERT_GT(clip->time(), 0.4f);

    EventBus::Publish(event::NewBiggestNumber{1, false});
    EXPECT_EQ(label->text, "ELIMINATED 1");
    EXPECT_FLOAT_EQ(clip->time(), 0);
    EXPECT_TRUE(clip->isPlaying());
    RunFor(kClipLength + 0.1);
    EXPECT_FALSE(clip->isPlaying());
}

}  // namespace
