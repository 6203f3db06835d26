#include "game/core/PlayerSettings.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/storage/Log.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/SettingsAsset.h"

namespace game {

namespace {

constexpr std::size_t kMaxFileBytes = 4096;
constexpr int kMaxKeptCorruptFiles = 3;

using Json = nlohmann::json;

enum class Found { Nothing, Text, NoSettings };

Found ReadContent(const std::string& path, std::string& text) {
    try {
        text = engine::PersistentData::Store().ReadAtMost(path, kMaxFileBytes);
        return Found::Text;
    } catch (const std::filesystem::filesystem_error& error) {
        const std::error_code code = error.code();
        if (code == std::errc::file_too_large || code == engine::FileStore::NotARegularFile()) return Found::NoSettings;
        if (code != std::errc::no_such_file_or_directory && code != std::errc::not_a_directory)
            engine::Log::Warning("The settings file " + path + " cannot be read (" + code.message() +
                                 "): the default settings stand");
        return Found::Nothing;
    }
}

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

void KeepAside(const std::string& path) {
    try {
        const std::string keptAs =
            engine::PersistentData::Store().KeepAside(path, path + ".corrupt", kMaxKeptCorruptFiles);
        engine::Log::Warning("The settings file " + path + " holds no settings: kept it as " + keptAs +
                             "; the default settings stand");
    } catch (const std::filesystem::filesystem_error& error) {
        engine::Log::Error("The settings file " + path +
                           " holds no settings and cannot be kept aside: " + error.code().message());
    }
}

}  // namespace

std::string PlayerSettings::FilePath() { return engine::PersistentData::Path() + "/settings.json"; }

PlayerSettings PlayerSettings::Read() {
    const std::string path = FilePath();
    std::string text;
    const Found found = ReadContent(path, text);
    if (found == Found::Nothing) return {};
    if (found == Found::Text)
        if (auto settings = Parse(text)) return *settings;
    KeepAside(path);
    return {};
}

bool PlayerSettings::Write() const {
    const Json json = {
        {"vibration", vibration}, {"shakeRefusedTaps", shakeRefusedTaps}, {"look", std::string(NameOf(look))}};
    try {
        engine::PersistentData::Store().WriteAtomic(FilePath(), json.dump(), engine::FileStore::Durability::Synced);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        engine::Log::Error("Cannot write the settings file " + FilePath() + ": " + error.code().message());
        return false;
    }
}

}  // namespace game
