/*
 * Plays a one-second clip whose pose function records the time it is given, so the tests can
 * compare the poses applied with those expected. Frames advances in quarter seconds, which floats
 * hold exactly.
 */
#include "engine/ui/ClipPlayer.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() {
        // The clip writes to a member through this, so it is of use only while the fixture lives.
        player.clip = {1.0f, false, [this](GameObject&, float time) { posed.push_back(time); }};
        scene.RunFrame(0);  // the player starts
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame(0.25);
    }

    Scene scene;
    ClipPlayer& player = scene.CreateGameObject("Banner").AddComponent<ClipPlayer>();
    std::vector<float> posed;
};

TEST_F(ClipPlayerTest, PlaysTheClipOnceToItsEnd) {
    EXPECT_FALSE(player.isPlaying());
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    // Four frames reach the end at 1.0, and the fifth adds no further pose.
    Frames(5);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(posed, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(ClipPlayerTest, RewindThenPlayRestartsFromTheBeginning) {
    player.Play();
    Frames(2);
    player.Rewind();
    player.Play();
    EXPECT_FLOAT_EQ(player.time(), 0);
    Frames(1);
    // Without the rewind this frame would have posed 0.75.
    EXPECT_FLOAT_EQ(posed.back(), 0.25f);
    EXPECT_TRUE(player.isPlaying());

    Frames(4);  // finished: playing again starts over
    player.Play();
    // Play itself applies the first pose, before another frame has run.
    EXPECT_FLOAT_EQ(posed.back(), 0);
}

TEST_F(ClipPlayerTest, StopHoldsThePose) {
    player.Play();
    Frames(1);
    player.Stop();
    Frames(2);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(posed, (std::vector<float>{0, 0.25f}));
}

}  // namespace
}  // namespace engine
