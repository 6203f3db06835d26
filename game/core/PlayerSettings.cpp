#include "game/core/PlayerSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "game/core/SideFile.h"

namespace game {

namespace {

using Json = nlohmann::json;

const SideFile kFile{"settings.json", "settings file", "the default settings stand", 4096};

// The settings in the text, or none when it is no settings object.
std::optional<PlayerSettings> Parse(const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    PlayerSettings settings;
    for (auto [name, field] :
         {std::pair{"vibration", &settings.vibration}, std::pair{"shakeRefusedTaps", &settings.shakeRefusedTaps}}) {
        const auto found = json.find(name);
        if (found == json.end()) continue;
        if (!found->is_boolean()) return std::nullopt;
        *field = found->get<bool>();
    }
    return settings;
}

}  // namespace

std::string PlayerSettings::FilePath() { return kFile.Path(); }

PlayerSettings PlayerSettings::Read() {
    PlayerSettings read;
    kFile.Read([&read](const std::string& text) {
        const auto settings = Parse(text);
        if (settings) read = *settings;
        return settings.has_value();
    });
    return read;
}

bool PlayerSettings::Write() const {
    const Json json = {{"vibration", vibration}, {"shakeRefusedTaps", shakeRefusedTaps}};
    return kFile.Write(json.dump(), engine::FileStore::Durability::Synced);
}

}  // namespace game
