/*
 * Turns a window rectangle into a small JSON object and back, holding every member to its limits.
 * One table of fields drives both directions, so reading and writing share the same names. Load
 * reads the file and hands its text to Parse; Save serializes first and puts the result through
 * the same Parse before it touches the disk. Filesystem errors and refused values end in the log,
 * not in the caller.
 */
#include "engine/backends/WindowPlacement.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/FileStore.h"
#include "engine/storage/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// One JSON member: its key, the WindowRect field it fills through a member pointer, and the
// inclusive range it must lie in.
struct Field {
    const char* name;
    int WindowRect::*member;
    int min, max;
};

constexpr Field kFields[] = {
    {"x", &WindowRect::x, -WindowPlacement::kMaxOffset, WindowPlacement::kMaxOffset},
    {"y", &WindowRect::y, -WindowPlacement::kMaxOffset, WindowPlacement::kMaxOffset},
    {"width", &WindowRect::width, WindowPlacement::kMinSide, WindowPlacement::kMaxSide},
    {"height", &WindowRect::height, WindowPlacement::kMinSide, WindowPlacement::kMaxSide},
};

}  // namespace

WindowPlacement::Parsed WindowPlacement::Parse(std::string_view text) {
    // The false turns exceptions off: malformed text comes back as a discarded value instead.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return {std::nullopt, "not a JSON object"};
    WindowRect rect;
    for (const Field& field : kFields) {
        const auto member = json.find(field.name);
        if (member == json.end()) return {std::nullopt, std::string("no \"") + field.name + "\""};
        if (!member->is_number_integer())
            return {std::nullopt, std::string("\"") + field.name + "\" is not an integer"};
        // Signed or unsigned, any JSON integer fits one of these two without loss.
        constexpr std::int64_t kWidest = std::numeric_limits<std::int64_t>::max();
        // A number such as 9223372036854775808 is held unsigned and would turn negative if read as
        // int64. It is clamped to kWidest instead, which the range check below then refuses.
        const bool tooLarge = member->is_number_unsigned() && member->get<std::uint64_t>() > std::uint64_t{kWidest};
        const std::int64_t value = tooLarge ? kWidest : member->get<std::int64_t>();
        if (value < field.min || value > field.max)
            return {std::nullopt, std::string("\"") + field.name + "\" is outside " + std::to_string(field.min) +
                                      " to " + std::to_string(field.max)};
        // The cast loses nothing: the range check has already kept the value within 65536 either
        // way.
        rect.*field.member = static_cast<int>(value);
    }
    return {rect, ""};
}

// Writes the values as they are, without checking limits; Save does that by parsing the text
// again.
std::string WindowPlacement::Serialize(WindowRect rect) {
    Json json = Json::object();
    for (const Field& field : kFields) json[field.name] = rect.*field.member;
    return json.dump() + "\n";
}

std::optional<WindowRect> WindowPlacement::Load(const std::string& path) {
    if (!FileStore::Exists(path)) return std::nullopt;
    std::string text;
    try {
        text = FileStore::ReadAtMost(path, kMaxFileBytes);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("Window placement " + path + " not read (" + error.code().message() +
                     "): the window opens at its fitted size");
        return std::nullopt;
    }
    Parsed parsed = Parse(text);
    if (!parsed.rect)
        Log::Warning("Window placement " + path + " not used (" + parsed.problem +
                     "): the window opens at its fitted size");
    return parsed.rect;
}

void WindowPlacement::Save(const std::string& path, WindowRect rect) {
    const std::string text = Serialize(rect);
    // Only what a later start would accept: the file on disk stays the last good one.
    if (const Parsed check = Parse(text); !check.rect) {
        Log::Warning("Window placement not saved (" + check.problem + ")");
        return;
    }
    try {
        FileStore::WriteAtomic(path, text, FileStore::Durability::Unsynced);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("Window placement not saved: " + std::string(error.what()));
    }
}

}  // namespace engine
