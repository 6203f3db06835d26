#include "game/core/PlayerSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/storage/PersistentData.h"
#include "game/core/SmallFile.h"

namespace game {

namespace {

using Json = nlohmann::json;

SmallFile File() { return {PlayerSettings::FilePath(), "settings file", "the default settings stand"}; }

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

std::string PlayerSettings::FilePath() { return engine::PersistentData::Path() + "/settings.json"; }

PlayerSettings PlayerSettings::Read() { return File().ReadWith<PlayerSettings>(Parse); }

bool PlayerSettings::Write() const {
    return File().Write(Json{{"vibration", vibration}, {"shakeRefusedTaps", shakeRefusedTaps}}.dump());
}

}  // namespace game
