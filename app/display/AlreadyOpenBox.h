#pragma once
// Tells a player who opened the game a second time that it is already open, in a message box of
// the desktop's, and waits for them to close it, or for a quit signal. Without a display there is
// no box: false, and the message on standard error stands alone.
#include <string>

namespace chainup {

bool ShowAlreadyOpenBox(const std::string& message);

}  // namespace chainup
