/*
 * Holds the process-wide screen reader, at first one that writes to the log.
 */
#include "engine/services/ScreenReader.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/storage/Log.h"

namespace engine {

namespace {

class LoggedScreenReader final : public ScreenReader {
public:
    void Announce(std::string_view sentence) override {
        // The level is tested first so that the message is built only when debug lines are wanted.
        if (Log::MinimumLevel() <= LogLevel::Debug) Log::Debug("screen reader: " + std::string(sentence));
    }
};

std::shared_ptr<ScreenReader>& Installed() {
    static std::shared_ptr<ScreenReader> installed = std::make_shared<LoggedScreenReader>();
    return installed;
}

}  // namespace

std::shared_ptr<ScreenReader> ScreenReader::Current() { return Installed(); }

void ScreenReader::SetCurrent(std::shared_ptr<ScreenReader> reader) {
    if (!reader) throw std::invalid_argument("ScreenReader::SetCurrent needs an instance");
    // The next Current() returns the new reader; pointers taken earlier still reach the old one.
    Installed() = std::move(reader);
}

}  // namespace engine
