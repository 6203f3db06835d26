/*
 * Filters each line by a process-wide minimum level, then hands it to the installed sink or, with
 * none, to stderr.
 */
#include "engine/storage/Log.h"

#include <cstdio>

namespace engine {

namespace {

LogLevel minimumLevel = LogLevel::Info;
Log::Sink sink;

void WriteToStderr(LogLevel level, std::string_view message) {
    const std::string_view name = ToString(level);
    // A string_view need not end in a null character, so the precision given to %.*s bounds each
    // read.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Unknown";
}

void Log::Write(LogLevel level, std::string_view message) {
    // Relies on the enumerators standing in order of severity: with the minimum at Warning, Debug
    // and Info are dropped.
    if (level < minimumLevel) return;
    if (sink) {
        sink(level, message);
    } else {
        WriteToStderr(level, message);
    }
}

LogLevel Log::MinimumLevel() { return minimumLevel; }

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }

Log::Sink Log::SetSink(Sink replacement) {
    // After the swap the parameter holds the old sink, which is what gets returned.
    std::swap(sink, replacement);
    return replacement;
}

}  // namespace engine
