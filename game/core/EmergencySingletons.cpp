/*
 * Logs each made-up manager as an error and collects the names in one process-wide list, which
 * Take moves out, leaving an empty one behind.
 */
#include "game/core/EmergencySingletons.h"

#include <utility>

#include "engine/storage/Log.h"

namespace game {

namespace {

std::vector<std::string>& Reported() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void EmergencySingletons::Report(const std::string& objectName) {
    engine::Log::Error("The scene has no such manager: made " + objectName + " in its place");
    Reported().push_back(objectName);
}

std::vector<std::string> EmergencySingletons::Take() { return std::exchange(Reported(), {}); }

}  // namespace game
