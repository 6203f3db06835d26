#pragma once
// The process log. Lines below the minimum level are dropped; the rest go to the sink, which
// writes "[Level] message" to stderr unless a test or tool installs its own.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    Log() = delete;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static LogLevel MinimumLevel();
    static void SetMinimumLevel(LogLevel level);  // default Info
    // An empty sink restores stderr. Returns the sink it replaces, so callers can put it back.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
