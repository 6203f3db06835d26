// Settings assets are outside input. The first byte chooses the asset and whether the game
// starts on its tutorial; the rest is that asset's content, among the other shipped assets.
// A bad asset must stop the start-up with a SettingsError and nothing else. Settings that pass
// start-up must not fail later: the game starts on them and plays a few taps.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <string>

#include "app/GameSession.h"
#include "engine/math/Random.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsError.h"
#include "engine/ui/Screen.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/config/Configuration.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array kAssets{"Gameplay", "Levels", "Assets", "ColorTheme", "GUI", "Audio", "Editor"};
// Long enough for a few turns, a loss and its lose screen at the shipped timings.
constexpr int kTaps = 8;
constexpr double kSecondsBetweenTaps = 1.5;

fs::path ConfigurationFolder() { return fuzz::ScratchFolder() / "resources" / "_Configuration"; }
fs::path DataFolder() { return fuzz::ScratchFolder() / "data"; }
fs::path AssetFile(const std::string& name) { return ConfigurationFolder() / (name + ".json"); }

std::map<std::string, std::string>& ShippedAssets() {
    static std::map<std::string, std::string> assets;
    return assets;
}

// Every tap lands on the bottom row, left to right and round again: equal neighbours there
// merge, a tile raised alone spends the budget, so a few taps reach both a turn and a loss.
void PlayBriefly(bool tutorialDone) {
    fuzz::Empty(DataFolder());
    game::PlayerProgress progress;
    progress.tutorialDone = tutorialDone;
    game::PlayerProgressHelper::SavePlayerProgress(&progress);
    engine::Random::Seed(1);
    chainup::GameSession session;
    for (int tap = 0; tap < kTaps; ++tap) {
        const chainup::Board board = session.CurrentBoard();
        if (!board.empty() && !board.front().empty())
            session.Tap(tap % static_cast<int>(board.front().size()), 0);
        session.Wait(kSecondsBetweenTaps);
    }
    session.Pause();
    session.Quit();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fs::create_directories(ConfigurationFolder());
    fs::create_directories(DataFolder());
    for (const char* name : kAssets) {
        const std::string shipped = fuzz::ReadWhole(fs::path(CHAINUP_RESOURCES_DIR) / "_Configuration" / (std::string(name) + ".json"));
        ShippedAssets()[name] = shipped;
        fuzz::WriteWhole(AssetFile(name), shipped);
    }
    engine::Resources::SetRoot((fuzz::ScratchFolder() / "resources").string());
    engine::PersistentData::SetPath(DataFolder().string());
    engine::Screen::SetSize(1080, 1920);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string name = kAssets[data[0] % kAssets.size()];
    const bool tutorialDone = (data[0] / kAssets.size()) % 2 == 0;
    fuzz::WriteWhole(AssetFile(name), fuzz::AsText(data + 1, size - 1));

    game::Configuration::ResetAll();
    bool loaded = false;
    try {
        game::Configuration::LoadAll();
        loaded = true;
    } catch (const engine::SettingsError&) {
        // The expected answer to a bad asset.
    } catch (const std::exception& error) {
        fuzz::Fail(name + ".json: loading the settings throws something else than SettingsError: " + error.what());
    }
    if (loaded) {
        try {
            PlayBriefly(tutorialDone);
        } catch (const std::exception& error) {
            fuzz::Fail(name + ".json: settings that pass start-up fail in play: " + error.what());
        }
    }

    fuzz::WriteWhole(AssetFile(name), ShippedAssets()[name]);
    game::Configuration::ResetAll();
    return 0;
}
