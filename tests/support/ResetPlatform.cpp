/*
 * Overwrites the platform's globals one by one with fixed values; only the seed and the data
 * folder come from the caller. Nothing is saved or restored, so a global without a line here keeps
 * what the last test gave it.
 */
#include "tests/support/ResetPlatform.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Resources.h"
#include "engine/time/Application.h"
#include "engine/time/LocalClock.h"

namespace testing_support {

void ResetPlatform(const std::string& dataFolder, std::uint64_t seed) {
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::ClearSafeArea();
    engine::Screen::SetRefreshRate(60);
    engine::Screen::SetReducedMotion(false);
    engine::Random::Seed(seed);
    engine::Application::SetTargetFrameRate(-1);
    engine::Application::SetVSyncCount(0);
    engine::LocalClock::FixToday(kTestDay);
    engine::Input::Reset();
    engine::LocalClock::Set(std::nullopt);
    engine::PersistentData::SetPath(dataFolder);
    engine::Resources::SetRoot(CHAINUP_RESOURCES_DIR);
}

}  // namespace testing_support
