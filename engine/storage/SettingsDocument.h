#pragma once
// Reads a settings file into its JSON object. Throws SettingsError with one line naming the file
// when it is missing, unreadable or not a JSON object, and the line, column and field of a
// number too large for a double (1e400), which the JSON parser refuses without saying where.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

nlohmann::json ReadSettingsDocument(const std::string& filePath);

}  // namespace engine
