#pragma once
// Collects every log line written while it lives (all levels), then puts the previous sink and
// minimum level back.
#include <string>
#include <vector>

#include "engine/storage/Log.h"

namespace testing_support {

struct LogLine {
    engine::LogLevel level;
    std::string message;
};

class LogCapture {
public:
    LogCapture()
        : previousLevel(engine::Log::MinimumLevel()),
          previousSink(engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
              lines.push_back({level, std::string(message)});
          })) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        engine::Log::SetSink(std::move(previousSink));
        engine::Log::SetMinimumLevel(previousLevel);
    }

    const std::vector<LogLine>& Lines() const { return lines; }
    int Count(engine::LogLevel level) const {
        int count = 0;
        for (const LogLine& line : lines) count += line.level == level;
        return count;
    }
    // The messages logged at `level`, in order.
    std::vector<std::string> Messages(engine::LogLevel level) const {
        std::vector<std::string> messages;
        for (const LogLine& line : lines)
            if (line.level == level) messages.push_back(line.message);
        return messages;
    }

private:
    engine::LogLevel previousLevel;
    engine::Log::Sink previousSink;
    std::vector<LogLine> lines;
};

}  // namespace testing_support
