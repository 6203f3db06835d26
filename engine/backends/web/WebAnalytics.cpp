#include "engine/backends/web/WebAnalytics.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json LevelValue(const std::optional<std::string>& level) { return level ? Json(*level) : Json(nullptr); }

// Text that isn't UTF-8 is replaced rather than thrown at the game.
std::string Line(const Json& report) { return report.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Storage may be full or refused (private browsing): the report then reaches the console alone.
EM_JS(void, StoreReport, (const char* key, const char* line, int maxCharacters), {
    const text = UTF8ToString(line);
    console.info("analytics " + text);
    try {
        const name = UTF8ToString(key);
        let kept = (localStorage.getItem(name) || "") + text + "\n";
        while (kept.length > maxCharacters && kept.indexOf("\n") >= 0) kept = kept.slice(kept.indexOf("\n") + 1);
        localStorage.setItem(name, kept);
    } catch (error) {
        console.warn("analytics: local storage refused the report: " + error);
    }
});

}  // namespace

void WebAnalytics::GameStarted(std::optional<std::string> level) {
    Record(Line(Json{{"event", "game_started"}, {"level", LevelValue(level)}}));
}

void WebAnalytics::GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                                std::map<std::string, std::string> extra) {
    Json report{
        {"event", "game_finished"}, {"levelComplete", levelComplete}, {"score", score}, {"level", LevelValue(level)}};
    if (!extra.empty()) report["extra"] = extra;
    Record(Line(report));
}

void WebAnalytics::Record(const std::string& line) { StoreReport(kStorageKey, line.c_str(), kMaxStoredCharacters); }

}  // namespace engine
