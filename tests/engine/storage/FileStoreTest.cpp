#include "engine/storage/FileStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <gtest/gtest.h>

#include "tests/engine/storage/TempFolder.h"

using engine::FileStore;

namespace {

namespace fs = std::filesystem;

class FileStoreTest : public testing::Test {
protected:
    testing_support::TempFolder folder;
    const std::string file = folder.File("data");

    // Permissions do not bind root, so tests of refused writes skip there.
    static bool RunningAsRoot() { return ::geteuid() == 0; }
};

TEST_F(FileStoreTest, WritesReadsAndReplacesWholeFiles) {
    FileStore::WriteAtomic(file, std::string("first\0line\n", 11));
    EXPECT_EQ(FileStore::ReadText(file), std::string("first\0line\n", 11));
    FileStore::WriteAtomic(file, "second");
    EXPECT_EQ(FileStore::ReadText(file), "second");
    FileStore::WriteAtomic(file, "");
    EXPECT_EQ(FileStore::ReadText(file), "");
}

TEST_F(FileStoreTest, LeavesNoTemporaryFileBehind) {
    FileStore::WriteAtomic(file, "text");
    FileStore::WriteAtomic(file, "text again");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"data"});
}

TEST_F(FileStoreTest, ReadsNothingFromAMissingFileOrAFolder) {
    EXPECT_EQ(FileStore::ReadText(file), std::nullopt);
    EXPECT_FALSE(FileStore::Exists(file));
    EXPECT_EQ(FileStore::ReadText(folder.Path()), std::nullopt);
}

TEST_F(FileStoreTest, AFailedWriteThrowsNamingThePathAndKeepsTheOldFile) {
    if (RunningAsRoot()) GTEST_SKIP() << "root ignores folder permissions";
    FileStore::WriteAtomic(file, "old");
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    try {
        FileStore::WriteAtomic(file, "new");
        ADD_FAILURE() << "the write into a read-only folder succeeded";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.path1(), file);
        EXPECT_EQ(error.code(), std::errc::permission_denied);
    }
    EXPECT_EQ(FileStore::ReadText(file), "old");
}

TEST_F(FileStoreTest, AWriteIntoAMissingFolderThrows) {
    EXPECT_THROW(FileStore::WriteAtomic(folder.File("no/such/folder/file"), "x"), fs::filesystem_error);
}

TEST_F(FileStoreTest, DeletesAndRenames) {
    FileStore::WriteAtomic(file, "content");
    const std::string moved = folder.File("moved");
    FileStore::WriteAtomic(moved, "to be replaced");
    FileStore::Rename(file, moved);
    EXPECT_FALSE(FileStore::Exists(file));
    EXPECT_EQ(FileStore::ReadText(moved), "content");
    EXPECT_TRUE(FileStore::Delete(moved));
    EXPECT_FALSE(FileStore::Exists(moved));
    EXPECT_FALSE(FileStore::Delete(moved));
    EXPECT_THROW(FileStore::Rename(file, moved), fs::filesystem_error);
}

}  // namespace
