#pragma once
// The system's text for an error number, starting in lower case to follow a colon in the
// runner's messages: "cannot read script "x": no such file or directory".
#include <string>

namespace chainup {

std::string SystemReason(int error);

}  // namespace chainup
