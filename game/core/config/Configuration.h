#pragma once
// Base of the settings-asset kinds. Each kind lives in "_Configuration/<its type name with every
// "Configuration" removed>.json" under the resources root, is loaded at the first use of its
// instance() and kept for the run. A missing or malformed asset throws engine::SettingsError.
#include <string>
#include <typeinfo>

namespace game {

class Configuration {
public:
    // "_Configuration/Gameplay" for GameplayConfiguration.
    template <class T>
    static std::string LoadAsyncPath() {
        return "_Configuration/" + AssetName(typeid(T));
    }
    // The file name of kind `type`, without folder and extension: "Gameplay".
    static std::string AssetName(const std::type_info& type);

    // Loads every kind now, so that a broken asset stops the game at start-up, not mid-play.
    static void LoadAll();
    // Forgets every loaded kind; the next instance() loads again.
    static void ResetAll();
};

}  // namespace game
