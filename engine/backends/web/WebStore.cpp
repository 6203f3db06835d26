/*
 * Forwards the store calls to the in-memory folder; a write also asks WebStorage to copy that
 * folder back to the browser, and a failed copy surfaces through the write's exception and
 * WritesFailing.
 */
#include "engine/backends/web/WebStore.h"

#include <filesystem>
#include <system_error>

#include "engine/backends/web/WebStorage.h"

namespace engine {

std::string WebStore::ReadAtMost(const std::string& path, std::size_t maxBytes) {
    return folder_.ReadAtMost(path, maxBytes);
}

void WebStore::WriteAtomic(const std::string& path, std::string_view text, FileStore::Durability durability) {
    folder_.WriteAtomic(path, text, durability);
    WebStorage::Persist();
    // The file is already in the in-memory folder when this throws. Persist comes before the check
    // so that a write made while copies fail still asks for another one.
    if (WebStorage::CopyFailing())
        throw std::filesystem::filesystem_error("the browser's storage did not take", std::filesystem::path(path),
                                                std::make_error_code(std::errc::io_error));
}

std::string WebStore::KeepAside(const std::string& path, const std::string& keptName, int maxKept) {
    return folder_.KeepAside(path, keptName, maxKept);
}

std::vector<std::string> WebStore::RemoveTemporaries(const std::string& path) {
    return folder_.RemoveTemporaries(path);
}

bool WebStore::WritesFailing() const { return folder_.WritesFailing() || WebStorage::CopyFailing(); }

}  // namespace engine
