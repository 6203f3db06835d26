/*
 * Drives the two ways a manager singleton comes about. A component already in the scene is handed
 * out silently, while a scene without one gets a made-up object that is logged as an error and
 * recorded in EmergencySingletons. Each test has its own Scene, and Take empties the record it
 * returns.
 */
#include "game/core/SingletonBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/EmergencySingletons.h"
#include "tests/support/LogCapture.h"

namespace {

class ProbeManager : public game::SingletonBehaviour<ProbeManager> {};

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SingletonBehaviourTest, TheSceneBuiltManagerIsTheOneHandedOutAndNothingIsReported) {
    engine::Scene scene;
    auto& built = scene.CreateGameObject("Probe").AddComponent<ProbeManager>();
    // Capturing begins before the first instance() call, so an error logged by the lookup would be
    // counted.
    testing_support::LogCapture log;

    EXPECT_EQ(ProbeManager::instance(), &built);
    EXPECT_TRUE(game::EmergencySingletons::Take().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The test takes the report itself: the binaries' main fails any test that leaves one behind.
TEST(SingletonBehaviourTest, AMissingManagerIsMadeUpOnceLoggedAndReportedByItsObjectsName) {
    engine::Scene scene;
    testing_support::LogCapture log;

    ProbeManager* made = ProbeManager::instance();
    ASSERT_NE(made, nullptr);
    // The second lookup must find the first one's object; making another would add a second entry
    // to the report and the log checked below.
    EXPECT_EQ(ProbeManager::instance(), made);
    EXPECT_EQ(made->gameObject().name(), "ProbeManager_EMERGENCY_SINGLETON");
    EXPECT_THAT(game::EmergencySingletons::Take(), ElementsAre("ProbeManager_EMERGENCY_SINGLETON"));
    EXPECT_THAT(log.Messages(engine::LogLevel::Error), ElementsAre(HasSubstr("ProbeManager_EMERGENCY_SINGLETON")));
    EXPECT_TRUE(game::EmergencySingletons::Take().empty());
}

}  // namespace
