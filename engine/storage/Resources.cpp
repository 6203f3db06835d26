/*
 * Settles the data folder on the first call of Root() and keeps it in a file-local value until
 * SetRoot() replaces it.
 */
#include "engine/storage/Resources.h"

#include <optional>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> root;

}  // namespace

std::string Resources::DefaultRootFor(const fs::path& binaryFolder) {
    std::error_code error;
    // With the error_code overload, a failed lookup counts as "not a directory" instead of
    // throwing, so the next candidate gets its turn.
    for (const fs::path& candidate : {binaryFolder / "resources", binaryFolder / CHAINUP_INSTALLED_RESOURCES}) {
        if (fs::is_directory(candidate, error)) return candidate.lexically_normal().string();
    }
    return "resources";
}

std::string Resources::DefaultRoot() {
    std::error_code error;
    const fs::path binary = fs::read_symlink("/proc/self/exe", error);
    if (error) return "resources";
    return DefaultRootFor(binary.parent_path());
}

const std::string& Resources::Root() {
    if (!root) root = DefaultRoot();
    return *root;
}

void Resources::SetRoot(std::string folder) { root = std::move(folder); }

}  // namespace engine
