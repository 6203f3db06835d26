#pragma once
// Base of the settings-asset kinds. Each kind names its file with kAssetName ("Gameplay" reads
// "_Configuration/Gameplay.json" under the resources root), is loaded at the first use of its
// instance() and kept for the run. A missing or malformed asset throws engine::SettingsError.
#include <string_view>

namespace engine {
class SettingsAsset;
}

namespace game {

class Configuration {
public:
    // Every time in the settings lies from 0 to this many seconds.
    static constexpr float kMaxTime = 10;
    // A time in seconds, checked against that range.
    static float ReadTime(const engine::SettingsAsset& asset, std::string_view field);

    // Loads every kind now and checks the values that must agree across assets, so that a broken
    // asset stops the game at start-up, not mid-play.
    static void LoadAll();
    // Forgets every loaded kind; the next instance() loads again.
    static void ResetAll();
};

}  // namespace game
