/*
 * Loads an Audio asset that fills only the first and the last list, then checks the three outcomes
 * of a lookup: the clips listed, an empty list for an index the asset leaves out, and null for an
 * index outside 0 to 19.
 */
#include "game/core/config/AudioConfiguration.h"

#include <gtest/gtest.h>

#include "tests/game/core/config/ConfigurationFixture.h"

using game::AudioConfiguration;

namespace {

class AudioConfigurationTest : public testing_support::ConfigurationFixture {};

TEST_F(AudioConfigurationTest, GivesTheTwentyListsAndNoneOutsideThem) {
    // Written before the first instance() call, which loads the asset once and keeps it.
    WriteAsset("Audio", R"({"_clipsArray_0": ["tap"], "_clipsArray_19": ["win", "lose"]})");
    const AudioConfiguration& audio = *AudioConfiguration::instance();
    ASSERT_NE(audio.GetSoundArray(0), nullptr);
    EXPECT_EQ(*audio.GetSoundArray(0), std::vector<std::string>{"tap"});
    ASSERT_NE(audio.GetSoundArray(19), nullptr);
    EXPECT_EQ(*audio.GetSoundArray(19), (std::vector<std::string>{"win", "lose"}));
    ASSERT_NE(audio.GetSoundArray(7), nullptr);
    EXPECT_TRUE(audio.GetSoundArray(7)->empty());
    EXPECT_EQ(audio.GetSoundArray(20), nullptr);
    EXPECT_EQ(audio.GetSoundArray(-1), nullptr);
}

}  // namespace
