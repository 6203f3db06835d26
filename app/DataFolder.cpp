#include "app/DataFolder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "app/SystemReason.h"
#include "engine/storage/Log.h"

namespace chainup {

namespace {

namespace fs = std::filesystem;

// before "path" after, built by appending: a literal put in front of a temporary string makes GCC 12
// warn of overlapping copies (-Wrestrict) in an optimised build.
std::string WithPath(std::string_view before, const std::string& path, std::string_view after) {
    std::string text(before);
    text.append(1, '"').append(path).append(1, '"').append(after);
    return text;
}

bool IsSomethingElse(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return fs::exists(status) && !fs::is_directory(status);
}

// The nearest ancestor that exists, when it is no folder: what stops the folder being made.
fs::path BlockingAncestor(const fs::path& folder) {
    for (fs::path ancestor = folder.parent_path(); !ancestor.empty() && ancestor != ancestor.parent_path();
         ancestor = ancestor.parent_path()) {
        std::error_code error;
        if (fs::exists(ancestor, error)) return IsSomethingElse(ancestor) ? ancestor : fs::path{};
    }
    return {};
}

}  // namespace

void PrepareDataFolder(const std::string& folder) {
    if (IsSomethingElse(folder)) throw DataFolderError(WithPath("the data folder ", folder, " is not a folder"));
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return;
    const fs::path blocker = BlockingAncestor(folder);
    const std::string reason =
        blocker.empty() ? SystemReason(error.value()) : WithPath("", blocker.string(), " is not a folder");
    throw DataFolderError(WithPath("cannot make the data folder ", folder, ": ") + reason);
}

std::unique_ptr<engine::FolderLock> ClaimDataFolder(const std::string& folder) {
    auto lock = std::make_unique<engine::FolderLock>(folder);
    if (lock->state() == engine::FolderLock::State::HeldByAnother)
        throw DataFolderInUse("Chain Up is already open: another copy is playing from the data folder \"" + folder +
                              "\"");
    if (lock->state() == engine::FolderLock::State::Unsupported)
        engine::Log::Warning("Cannot lock the data folder (" + lock->reason() +
                             "): nothing stops a second copy from playing from it");
    return lock;
}

}  // namespace chainup
