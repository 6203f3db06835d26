#pragma once
// The root folder of the shipped data (it holds "_Configuration"). By default the folder
// "resources" beside the running binary, or the current folder's "resources" when there is none
// there; settled at first use. Tests and tools may point it elsewhere.
#include <string>

namespace engine {

class Resources {
public:
    Resources() = delete;

    static const std::string& Root();
    static void SetRoot(std::string folder);
    // The folder Root() settles on when none is set.
    static std::string DefaultRoot();
};

}  // namespace engine
