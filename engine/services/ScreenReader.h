#pragma once
// What a screen reader should say of a change the player sees, in a sentence. The game reaches
// the process-wide instance through Current(); a platform with assistive technology installs one
// that hands the sentence on (the browser's live region), and otherwise the default writes it to
// the log at debug level.
#include <memory>
#include <string_view>

namespace engine {

class ScreenReader {
public:
    virtual ~ScreenReader() = default;

    virtual void Announce(std::string_view sentence) = 0;

    static std::shared_ptr<ScreenReader> Current();
    // Throws std::invalid_argument for an empty pointer.
    static void SetCurrent(std::shared_ptr<ScreenReader> reader);
};

}  // namespace engine
