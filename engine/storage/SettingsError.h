#pragma once
// A settings asset that cannot be used: missing, unreadable, not JSON, or a field that is
// missing, of the wrong type or out of range. The message is one line naming the file and,
// where there is one, the field.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "<filePath>: field "<field>": <problem>"
    static SettingsError InField(std::string_view filePath, std::string_view field, std::string_view problem) {
        return SettingsError(std::string(filePath) + ": field \"" + std::string(field) + "\": " + std::string(problem));
    }
};

}  // namespace engine
