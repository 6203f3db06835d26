/*
 * Turns an errno value into text; the unsigned char cast keeps tolower's argument within its valid
 * range.
 */
#include "app/SystemReason.h"

#include <cctype>
#include <system_error>

namespace chainup {

std::string SystemReason(int error) {
    std::string reason = std::generic_category().message(error);
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

}  // namespace chainup
