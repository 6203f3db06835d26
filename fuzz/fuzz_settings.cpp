// Settings assets are outside input. The first byte chooses the asset and whether the game
// plays its tutorial or a loss and a new game; the rest is that asset's content, among the other
// shipped assets.
// A bad asset must stop the start-up with a SettingsError and nothing else. Settings that pass
// start-up must not fail later: the game starts on them and plays a few taps.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsError.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/GameData.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/config/Configuration.h"
#include "game/core/config/LevelsConfiguration.h"
#include "game/scene/TemplateNames.h"
#include "tools/soak/TryAgainButton.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array kAssets{"Gameplay", "Levels", "Assets", "ColorTheme", "GUI", "Audio", "Editor"};
// Long enough for a few turns at the shipped timings.
constexpr int kTaps = 8;
constexpr double kSecondsBetweenTaps = 1.5;

fs::path ConfigurationFolder() { return fuzz::ScratchFolder() / "resources" / "_Configuration"; }
fs::path DataFolder() { return fuzz::ScratchFolder() / "data"; }
fs::path AssetFile(const std::string& name) { return ConfigurationFolder() / (name + ".json"); }

std::map<std::string, std::string>& ShippedAssets() {
    static std::map<std::string, std::string> assets;
    return assets;
}

// 5s and 6s in a checkerboard, as wide and high as the settings say, with a lonely 1 in the
// corner: tapping it merges nothing and spends the last tap.
game::PlayerProgress OneTapFromLosing() {
    const auto& levels = *game::LevelsConfiguration::instance();
    game::PlayerProgress progress;
    progress.tutorialDone = true;
    progress.score = 100;
    progress.bestScore = 100;
    progress.isLevelSaved = true;
    progress.gameData = std::make_shared<game::GameData>(1);
    for (int row = 0; row < levels.Height; ++row)
        for (int column = 0; column < levels.Width; ++column)
            progress.gameData->Tiles.emplace_back(fuzz::CellPosition(levels.Width, levels.Height, column, row),
                                                  row + column == 0 ? 1 : 5 + (row + column) % 2);
    return progress;
}

void TapAlongTheBottomRow(chainup::GameSession& session) {
    for (int tap = 0; tap < kTaps; ++tap) {
        const chainup::Board board = session.CurrentBoard();
        if (!board.empty() && !board.front().empty()) session.Tap(tap % static_cast<int>(board.front().size()), 0);
        session.Wait(kSecondsBetweenTaps);
    }
}

// Either the tutorial, or a loss, "Try again" and a few turns of a fresh game: between them
// they open every screen and make every template.
void PlayBriefly(bool tutorial) {
    fuzz::Empty(DataFolder());
    const game::PlayerProgress progress = tutorial ? game::PlayerProgress{} : OneTapFromLosing();
    game::PlayerProgressHelper::SavePlayerProgress(&progress);
    engine::Random::Seed(1);
    chainup::GameSession session;
    if (!tutorial) {
        session.Frames(1);
        session.Tap(0, 0);
        session.Wait(kSecondsBetweenTaps);
        soak::PressTryAgain(session);
    }
    TapAlongTheBottomRow(session);
    session.Pause();
    session.Quit();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fs::create_directories(ConfigurationFolder());
    fs::create_directories(DataFolder());
    for (const char* name : kAssets) {
        const std::string shipped =
            fuzz::ReadWhole(fs::path(CHAINUP_RESOURCES_DIR) / "_Configuration" / (std::string(name) + ".json"));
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
    const bool tutorial = (data[0] / kAssets.size()) % 2 == 1;
    fuzz::WriteWhole(AssetFile(name), fuzz::AsText(data + 1, size - 1));

    game::Configuration::ResetAll();
    bool loaded = false;
    try {
        game::Configuration::LoadAll();
        game::scene::CheckTemplateNames();  // start-up checks exactly as the game makes them
        loaded = true;
    } catch (const engine::SettingsError&) {
        // The expected answer to a bad asset.
    } catch (const std::exception& error) {
        fuzz::Fail(name + ".json: loading the settings throws something else than SettingsError: " + error.what());
    }
    if (loaded) {
        try {
            PlayBriefly(tutorial);
        } catch (const std::exception& error) {
            fuzz::Fail(name + ".json: settings that pass start-up fail in play: " + error.what());
        }
    }

    fuzz::WriteWhole(AssetFile(name), ShippedAssets()[name]);
    game::Configuration::ResetAll();
    return 0;
}
