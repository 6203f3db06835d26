#pragma once
// Where a script's text comes from: a file, or standard input for "-". The text is read whole,
// but a quit signal ends the reading at once: standard input may stay open for as long as its
// writer likes, and a named pipe may wait for a writer.
#include <optional>
#include <string>

namespace chainup {

// The whole text, or nothing when a quit signal came first. Throws ScriptError naming the
// source and the reason when it cannot be opened or read (a directory, no permission, a read
// error).
std::optional<std::string> ReadScriptText(const std::string& source);

}  // namespace chainup
