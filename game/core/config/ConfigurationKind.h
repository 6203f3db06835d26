#pragma once
// The cached instance of one settings-asset kind T. T supplies its file name,
// `static constexpr std::string_view kAssetName` ("Gameplay" for _Configuration/Gameplay.json), and
// `static T FromAsset(const engine::SettingsAsset&)`, which reads and checks its fields.
#include <memory>
#include <string>
#include <utility>

#include "engine/storage/SettingsAsset.h"
#include "game/core/config/Configuration.h"

namespace game {

template <class T>
class ConfigurationKind : public Configuration {
public:
    // Loads the asset on first use; throws engine::SettingsError, and tries again next time,
    // when it cannot be used.
    static const std::shared_ptr<const T>& instance() {
        if (!_instance) _instance = std::make_shared<const T>(T::FromAsset(engine::SettingsAsset::Load(T::kAssetName)));
        return _instance;
    }
    // "<resources root>/_Configuration/<asset name>.json", for messages about its fields.
    static std::string FilePath() { return engine::SettingsAsset::PathOf(T::kAssetName); }
    // Replaces the loaded asset; nullptr makes the next instance() load it again.
    static void SetInstance(std::shared_ptr<const T> value) { _instance = std::move(value); }

private:
    static inline std::shared_ptr<const T> _instance;
};

}  // namespace game
