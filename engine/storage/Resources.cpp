#include "engine/storage/Resources.h"

#include <filesystem>
#include <optional>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> root;

}  // namespace

std::string Resources::DefaultRoot() {
    std::error_code error;
    const fs::path binary = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path besideBinary = binary.parent_path() / "resources";
        if (fs::is_directory(besideBinary, error)) return besideBinary.string();
    }
    return "resources";
}

const std::string& Resources::Root() {
    if (!root) root = DefaultRoot();
    return *root;
}

void Resources::SetRoot(std::string folder) { root = std::move(folder); }

}  // namespace engine
