#pragma once
// The root folder of the shipped data (it holds "_Configuration"). By default the folder
// "resources" beside the running binary (a build tree), else the installed data folder at its
// place relative to the binary (bin/ to share/<game>/ in an install prefix, so a moved prefix
// still works), else the current folder's "resources"; settled at first use. Tests and tools may
// point it elsewhere.
#include <filesystem>
#include <string>

namespace engine {

class Resources {
public:
    Resources() = delete;

    static const std::string& Root();
    static void SetRoot(std::string folder);
    // The folder Root() settles on when none is set.
    static std::string DefaultRoot();
    // The same for a binary in `binaryFolder`.
    static std::string DefaultRootFor(const std::filesystem::path& binaryFolder);
};

}  // namespace engine
