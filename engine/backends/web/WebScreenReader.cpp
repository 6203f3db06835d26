/*
 * Passes sentences to the page's announcer, if it has one, with their length, since a string_view
 * need not end in zero.
 */
#include "engine/backends/web/WebScreenReader.h"

#include <emscripten.h>

namespace engine {

namespace {

EM_JS(void, AnnounceInPage, (const char* sentence, int length), {
    if (Module.chainupAnnounce) Module.chainupAnnounce(UTF8ToString(sentence, length));
});

}  // namespace

void WebScreenReader::Announce(std::string_view sentence) {
    AnnounceInPage(sentence.data(), static_cast<int>(sentence.size()));
}

}  // namespace engine
