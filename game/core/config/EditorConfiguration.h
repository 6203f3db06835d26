#pragma once
// The editor's settings asset; it holds nothing yet, but Editor.json must ship like every kind.
#include "game/core/config/ConfigurationKind.h"

namespace game {

class EditorConfiguration : public ConfigurationKind<EditorConfiguration> {
public:
    static EditorConfiguration FromAsset(const engine::SettingsAsset&) { return {}; }
};

}  // namespace game
