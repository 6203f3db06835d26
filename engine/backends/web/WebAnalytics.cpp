/*
 * Turns each analytics call into one line of text and passes it through Record to StoreReport,
 * which logs it to the console before trying to store it.
 */
#include "engine/backends/web/WebAnalytics.h"

#include <emscripten.h>

#include "engine/services/AnalyticsLines.h"

namespace engine {

namespace {

// Storage may be full or refused (private browsing): the report then reaches the console alone.
EM_JS(void, StoreReport, (const char* key, const char* line, int maxCharacters), {
    const text = UTF8ToString(line);
    console.info("analytics " + text);
    try {
        const name = UTF8ToString(key);
        // Whole lines are cut from the front until the text fits: at a limit of 65536, 65500
        // characters plus a 100 character report and its newline make 65601, so a first line of
        // 120 goes and 65481 remain.
        let kept = (localStorage.getItem(name) || "") + text + "\n";
        while (kept.length > maxCharacters && kept.indexOf("\n") >= 0) kept = kept.slice(kept.indexOf("\n") + 1);
        localStorage.setItem(name, kept);
    } catch (error) {
        console.warn("analytics: local storage refused the report: " + error);
    }
});

}  // namespace

void WebAnalytics::GameStarted(std::optional<std::string> level) { Record(GameStartedLine(level)); }

void WebAnalytics::GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                                std::map<std::string, std::string> extra) {
    Record(GameFinishedLine(levelComplete, score, level, extra));
}

void WebAnalytics::Report(std::string_view event, const std::vector<AnalyticsField>& fields) {
    Record(EventLine(event, fields));
}

void WebAnalytics::Record(const std::string& line) { StoreReport(kStorageKey, line.c_str(), kMaxStoredCharacters); }

}  // namespace engine
