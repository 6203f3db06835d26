#pragma once
// Sentences for screen readers as the text of the page's polite live region (the page's
// Module.chainupAnnounce puts them there), read out by the browser's assistive technology.
#include "engine/services/ScreenReader.h"

namespace engine {

class WebScreenReader final : public ScreenReader {
public:
    void Announce(std::string_view sentence) override;
};

}  // namespace engine
