/*
 * Checks where saves go: a default folder taken from the environment, a folder set by the caller,
 * or memory. The choice is shared static state, so the tests that change it end with Reset, and
 * environment variables are put back by a scoped helper.
 */
#include "engine/storage/PersistentData.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

#include "tests/support/TempFolder.h"

using engine::PersistentData;

namespace {

// Sets an environment variable for the test's length (unset for nullptr).
class ScopedEnvironment {
public:
    // Keeps the `variable` pointer as it is, so the string must outlive this object; the literals
    // used here do.
    ScopedEnvironment(const char* variable, const char* value) : name(variable) {
        // Copied before the change, because setenv may invalidate what getenv returned. An empty
        // optional means the variable was unset, which differs from set but empty.
        if (const char* previous = std::getenv(variable)) old = previous;
        value ? ::setenv(variable, value, 1) : ::unsetenv(variable);
    }
    ~ScopedEnvironment() { old ? ::setenv(name, old->c_str(), 1) : ::unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> old;
};

TEST(PersistentDataTest, DefaultFollowsXdgDataHomeThenHome) {
    ScopedEnvironment home("HOME", "/home/player");
    {
        ScopedEnvironment dataHome("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(PersistentData::DefaultPath(), "/data/home/chainup");
    }
    // Unset, empty and relative values are all passed over in favour of HOME.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        ScopedEnvironment dataHome("XDG_DATA_HOME", ignored);
        EXPECT_EQ(PersistentData::DefaultPath(), "/home/player/.local/share/chainup");
    }
}

TEST(PersistentDataTest, TheDefaultFolderIsCreatedAtFirstUse) {
    testing_support::TempFolder folder;
    ScopedEnvironment dataHome("XDG_DATA_HOME", folder.Path().c_str());
    // Forgets any folder chosen earlier, so that Path works out the default from the variable just
    // set.
    PersistentData::Reset();
    EXPECT_EQ(PersistentData::Path(), folder.Path() + "/chainup");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/chainup"));
    PersistentData::Reset();
}

TEST(PersistentDataTest, ASetFolderIsCreatedAndUsed) {
    testing_support::TempFolder folder;
    PersistentData::SetPath(folder.File("a/b"));
    EXPECT_EQ(PersistentData::Path(), folder.File("a/b"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("a/b")));
    PersistentData::Reset();
}

TEST(PersistentDataTest, SavesKeptInMemoryStayThereTillTheFolderIsPointedAnywhere) {
    testing_support::TempFolder folder;
    const std::string save = folder.File("save");
    PersistentData::SetPath(folder.Path());
    EXPECT_FALSE(PersistentData::InMemory());
    PersistentData::KeepInMemory();
    PersistentData::Store().WriteAtomic(save, "in memory", engine::FileStore::Durability::Synced);
    // A second call must not start an empty store, or the save written above would be lost.
    PersistentData::KeepInMemory();
    EXPECT_EQ(PersistentData::Store().ReadAtMost(save, 100), "in memory");
    EXPECT_FALSE(std::filesystem::exists(save));

    // Even the same folder ends memory mode. The save is then missing, because it never reached
    // the disk.
    PersistentData::SetPath(folder.Path());
    EXPECT_FALSE(PersistentData::InMemory());
    EXPECT_THROW(PersistentData::Store().ReadAtMost(save, 100), std::filesystem::filesystem_error);
    PersistentData::Store().WriteAtomic(save, "on disk", engine::FileStore::Durability::Synced);
    EXPECT_EQ(folder.Read("save"), "on disk");

    PersistentData::KeepInMemory();
    PersistentData::Reset();
    EXPECT_FALSE(PersistentData::InMemory());
}

}  // namespace
