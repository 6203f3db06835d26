#include "engine/storage/Resources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(ResourcesTest, DefaultRootIsTheResourcesFolderBesideTheBinary) {
    EXPECT_TRUE(fs::equivalent(engine::Resources::DefaultRoot(), CHAINUP_RESOURCES_DIR));
}

// A binary in <prefix>/bin: a build tree's folder beside it wins, then the installed data folder
// of its prefix, wherever the prefix lies; a file of either name is no folder.
TEST(ResourcesTest, TheDefaultRootFollowsTheBinarysPrefix) {
    struct Case {
        const char* name;
        std::vector<const char*> folders, files;  // made under the prefix
        std::string expected;                     // under the prefix, or as it stands
    };
    const Case cases[] = {
        {"installed", {"bin", "share/chainup"}, {}, "share/chainup"},
        {"build tree", {"bin/resources", "share/chainup"}, {}, "bin/resources"},
        {"neither", {"bin"}, {}, "resources"},
        {"files, not folders", {"bin", "share"}, {"bin/resources", "share/chainup"}, "resources"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::TempFolder temp;
        const fs::path prefix = fs::path(temp.Path()) / "moved" / "prefix";
        for (const char* folder : c.folders) fs::create_directories(prefix / folder);
        for (const char* file : c.files) std::ofstream(prefix / file) << "not a folder";
        const std::string expected = c.expected == "resources" ? c.expected : (prefix / c.expected).string();
        EXPECT_EQ(engine::Resources::DefaultRootFor(prefix / "bin"), expected);
    }
}

}  // namespace
