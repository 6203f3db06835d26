#pragma once
// The editor's settings asset; it holds nothing yet, but Editor.json must ship like every kind.
#include <string_view>

#include "game/core/config/ConfigurationKind.h"

namespace game {

class EditorConfiguration : public ConfigurationKind<EditorConfiguration> {
public:
    static constexpr std::string_view kAssetName = "Editor";  // _Configuration/Editor.json
    static EditorConfiguration FromAsset(const engine::SettingsAsset&) { return {}; }
};

}  // namespace game
