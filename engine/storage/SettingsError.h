#pragma once
// A settings asset that cannot be used: missing, unreadable, not JSON, or a field that is
// missing, of the wrong type or out of range. The message is one line naming the file and,
// where there is one, the field.
#include <stdexcept>

namespace engine {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
