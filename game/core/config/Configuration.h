#pragma once
// Base of the settings-asset kinds. Each kind lives in "_Configuration/<its type name with every
// "Configuration" removed>.json" under the resources root, is loaded at the first use of its
// instance() and kept for the run. A missing or malformed asset throws engine::SettingsError.
#include <string>
#include <string_view>
#include <typeinfo>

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

    // "_Configuration/Gameplay" for GameplayConfiguration.
    template <class T>
    static std::string LoadAsyncPath() {
        return "_Configuration/" + AssetName(typeid(T));
    }
    // The file name of kind `type`, without folder and extension: "Gameplay".
    static std::string AssetName(const std::type_info& type);

    // Loads every kind now and checks the values that must agree across assets, so that a broken
    // asset stops the game at start-up, not mid-play.
    static void LoadAll();
    // Forgets every loaded kind; the next instance() loads again.
    static void ResetAll();
};

}  // namespace game
