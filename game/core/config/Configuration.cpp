#include "game/core/config/Configuration.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "game/core/config/AssetsConfiguration.h"
#include "game/core/config/AudioConfiguration.h"
#include "game/core/config/EditorConfiguration.h"
#include "game/core/config/GUIConfiguration.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/core/config/LevelsConfiguration.h"

namespace game {

namespace {

std::string UnqualifiedName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void RemoveEvery(std::string& text, std::string_view part) {
    for (auto found = text.find(part); found != std::string::npos; found = text.find(part, found)) {
        text.erase(found, part.size());
    }
}

// A group that must be larger than NumberToMerge has to fit on the board, or nothing ever merges.
void CheckMergesFitTheBoard() {
    const LevelsConfiguration& levels = *LevelsConfiguration::instance();
    const int cells = levels.Width * levels.Height;
    if (GameplayConfiguration::instance()->NumberToMerge < cells) return;
    throw engine::SettingsError::InField(GameplayConfiguration::FilePath(), "NumberToMerge",
                                         "expected an integer below the board's " + std::to_string(cells) +
                                             " cells (Width x Height in " + LevelsConfiguration::FilePath() + ")");
}

}  // namespace

std::string Configuration::AssetName(const std::type_info& type) {
    std::string name = UnqualifiedName(type);
    RemoveEvery(name, "Configuration");
    return name;
}

float Configuration::ReadTime(const engine::SettingsAsset& asset, std::string_view field) {
    return asset.ReadFloat(field, 0, kMaxTime);
}

void Configuration::LoadAll() {
    GameplayConfiguration::instance();
    LevelsConfiguration::instance();
    AssetsConfiguration::instance();
    GUIConfiguration::instance();
    AudioConfiguration::instance();
    EditorConfiguration::instance();
    CheckMergesFitTheBoard();
}

void Configuration::ResetAll() {
    GameplayConfiguration::SetInstance(nullptr);
    LevelsConfiguration::SetInstance(nullptr);
    AssetsConfiguration::SetInstance(nullptr);
    GUIConfiguration::SetInstance(nullptr);
    AudioConfiguration::SetInstance(nullptr);
    EditorConfiguration::SetInstance(nullptr);
}

}  // namespace game
