/*
 * Reads and writes the player's settings as one JSON object, through a SideFile that holds the
 * file's name and size limit. Read hands it a callback that parses the text, and Write gives it
 * the whole object, so both must use the same member names.
 */
#include "game/core/PlayerSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/storage/Log.h"
#include "engine/storage/SettingsAsset.h"
#include "game/core/SideFile.h"

namespace game {

namespace {

using Json = nlohmann::json;

const SideFile kFile{"settings.json", "settings file", "the default settings stand", 4096};

// The settings in the text, or none when it is no settings object.
std::optional<PlayerSettings> Parse(const std::string& text) {
    // With exceptions off, bad JSON comes back as a discarded value.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    PlayerSettings settings;
    // A missing member keeps its default, so {"vibration":false} leaves shakeRefusedTaps true.
    for (auto [name, field] :
         {std::pair{"vibration", &settings.vibration}, std::pair{"shakeRefusedTaps", &settings.shakeRefusedTaps}}) {
        const auto found = json.find(name);
        if (found == json.end()) continue;
        // One wrong type rejects the whole text, including members already read into the local
        // settings.
        if (!found->is_boolean()) return std::nullopt;
        *field = found->get<bool>();
    }
    if (const auto found = json.find("look"); found != json.end()) {
        if (!found->is_string()) return std::nullopt;
        const std::string& name = found->get_ref<const std::string&>();
        if (const std::optional<Look> look = LookNamed(name)) settings.look = *look;
        else
            engine::Log::Warning("The settings file names a look the game does not have, " +
                                 engine::SettingsAsset::Quote(name) + ": the dark look stands");
    }
    return settings;
}

}  // namespace

std::string PlayerSettings::FilePath() { return kFile.Path(); }

PlayerSettings PlayerSettings::Read() {
    PlayerSettings read;
    // The callback's result tells kFile whether the text held settings; read changes only after a
    // full parse, so a rejected text leaves the defaults.
    kFile.Read([&read](const std::string& text) {
        const auto settings = Parse(text);
        if (settings) read = *settings;
        return settings.has_value();
    });
    return read;
}

bool PlayerSettings::Write() const {
    const Json json = {
        {"vibration", vibration}, {"shakeRefusedTaps", shakeRefusedTaps}, {"look", std::string(NameOf(look))}};
    return kFile.Write(json.dump(), engine::FileStore::Durability::Synced);
}

}  // namespace game
