/*
 * Runs FileStore against a real folder that the fixture holds for one test at a time. The tests
 * write, read, append, rename and keep files aside, then look at the folder itself to see that no
 * stray name is left. Reads that find nothing come in two forms: ReadText gives nullopt, while
 * ReadAtMost throws an error whose code tells the cases apart. FIFOs, folders, symbolic links and
 * a read-only folder stand for the paths where a plain open or rename would go wrong.
 */
#include "engine/storage/FileStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "tests/support/FifoWatch.h"
#include "tests/support/TempFolder.h"

using engine::FileStore;

namespace {

namespace fs = std::filesystem;

class FileStoreTest : public testing::Test {
protected:
    testing_support::TempFolder folder;
    // Initialized from `folder`, so it must stay declared after it.
    const std::string file = folder.File("data");

    // Permissions do not bind root, so tests of refused writes skip there.
    static bool RunningAsRoot() { return ::geteuid() == 0; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Directory iteration has no set order; sorting lets the tests compare whole lists.
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The error code that ReadAtMost throws for `path`, or none when it reads.
std::error_code ReadError(const std::string& path, std::size_t maxBytes) {
    try {
        FileStore::ReadAtMost(path, maxBytes);
        // An empty code equals none of the expected errors, so a read that wrongly succeeds fails
        // the caller's comparison.
        return {};
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.path1(), path);
        return error.code();
    }
}

TEST_F(FileStoreTest, WritesReadsAndReplacesWholeFiles) {
    // The length is given because the text holds a zero byte: 5 + 1 + 4 + 1 = 11. The next text is
    // shorter, so a write that left the old tail in place would show.
    FileStore::WriteAtomic(file, std::string("first\0line\n", 11));
    EXPECT_EQ(FileStore::ReadText(file), std::string("first\0line\n", 11));
    FileStore::WriteAtomic(file, "second");
    EXPECT_EQ(FileStore::ReadText(file), "second");
    // An empty file reads as an empty string, which is distinct from the nullopt of a missing one.
    FileStore::WriteAtomic(file, "");
    EXPECT_EQ(FileStore::ReadText(file), "");
}

TEST_F(FileStoreTest, LeavesNoTemporaryFileBehind) {
    FileStore::WriteAtomic(file, "text");
    FileStore::WriteAtomic(file, "text again");
    EXPECT_EQ(Names(), std::vector<std::string>{"data"});
}

TEST_F(FileStoreTest, AnUnsyncedWriteStillReplacesTheWholeFileAndLeavesNoTemporary) {
    FileStore::WriteAtomic(file, "synced");
    FileStore::WriteAtomic(file, "unsynced", FileStore::Durability::Unsynced);
    EXPECT_EQ(FileStore::ReadText(file), "unsynced");
    FileStore::WriteAtomic(file, "", FileStore::Durability::Unsynced);
    EXPECT_EQ(FileStore::ReadText(file), "");
    EXPECT_EQ(Names(), std::vector<std::string>{"data"});
}

TEST_F(FileStoreTest, ReadsNothingFromAMissingFileOrAFolder) {
    EXPECT_EQ(FileStore::ReadText(file), std::nullopt);
    EXPECT_FALSE(FileStore::Exists(file));
    EXPECT_EQ(FileStore::ReadText(folder.Path()), std::nullopt);
}

TEST_F(FileStoreTest, ReadsARegularFileUpToItsSizeLimit) {
    FileStore::WriteAtomic(file, "12345");
    // The limit is inclusive: five bytes pass a limit of 5 and fail a limit of 4. An oversized
    // file is refused, not cut.
    EXPECT_EQ(FileStore::ReadAtMost(file, 5), "12345");
    EXPECT_EQ(ReadError(file, 4), std::errc::file_too_large);
    EXPECT_EQ(ReadError(folder.File("missing"), 5), std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadError(folder.Path(), 5), FileStore::NotARegularFile());
    EXPECT_EQ(FileStore::NotARegularFile().message(), "not a regular file");
}

TEST_F(FileStoreTest, AFifoIsNoFileToReadAndDoesNotBlock) {
    // Opening a FIFO for reading normally waits for a writer, and here there is none, so the calls
    // must come back by themselves.
    testing_support::FifoWatch fifo(file);
    std::error_code readError;
    // Starts with a value so that the nullopt checked below can only come from the call.
    std::optional<std::string> text = "unset";
    EXPECT_TRUE(fifo.ReturnsUnaided([&] { readError = ReadError(file, 100); }));
    EXPECT_TRUE(fifo.ReturnsUnaided([&] { text = FileStore::ReadText(file); }));
    EXPECT_EQ(readError, FileStore::NotARegularFile());
    EXPECT_EQ(text, std::nullopt);
}

TEST_F(FileStoreTest, AppendsToARegularFileOnly) {
    FileStore::Append(file, "one\n");
    FileStore::Append(file, "two\n");
    EXPECT_EQ(FileStore::ReadText(file), "one\ntwo\n");
    // Two appends of four bytes each. A size of 0 does not tell an empty file from a missing one
    // or a folder.
    EXPECT_EQ(FileStore::SizeOf(file), 8u);
    EXPECT_EQ(FileStore::SizeOf(folder.File("missing")), 0u);
    EXPECT_EQ(FileStore::SizeOf(folder.Path()), 0u);

    const std::string pipe = folder.File("pipe");
    testing_support::FifoWatch fifo(pipe);
    // Opening a FIFO for writing normally waits for a reader, so Append has to fail here instead
    // of hanging.
    EXPECT_TRUE(fifo.ReturnsUnaided([&] { EXPECT_THROW(FileStore::Append(pipe, "x"), fs::filesystem_error); }));
    EXPECT_THROW(FileStore::Append(folder.Path(), "x"), fs::filesystem_error);
}

TEST_F(FileStoreTest, KeepsFilesAsideInTheOrderTheyCameAndDropsTheOldest) {
    const std::string kept = folder.File("kept");
    // With room for 3, files 0, 1 and 2 take kept, kept.1 and kept.2. File 3 finds the names full:
    // file 0 is dropped, files 1 and 2 move down one name, and file 3 becomes kept.2. File 4
    // pushes out file 1 the same way.
    for (int i = 0; i < 5; ++i) {
        FileStore::WriteAtomic(file, "file " + std::to_string(i));
        const std::string expected = i == 0 ? kept : kept + "." + std::to_string(i);
        EXPECT_EQ(FileStore::KeepAside(file, kept, 3), i < 3 ? expected : kept + ".2");
        // Keeping a file aside moves it, so the original name is free for the next write.
        EXPECT_FALSE(FileStore::Exists(file));
    }
    // The two oldest are gone; the others moved down one name each time.
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept", "kept.1", "kept.2"}));
    EXPECT_EQ(folder.Read("kept"), "file 2");
    EXPECT_EQ(folder.Read("kept.1"), "file 3");
    EXPECT_EQ(folder.Read("kept.2"), "file 4");
}

TEST_F(FileStoreTest, ANewKeptFileGoesAfterTheNewestEvenPastAGap) {
    const std::string kept = folder.File("kept");
    // Leaves the plain name "kept" unused. Filling that gap with the newer file would break the
    // rule that a higher number means a later file.
    folder.Write("kept.1", "older");
    FileStore::WriteAtomic(file, "newer");
    EXPECT_EQ(FileStore::KeepAside(file, kept, 3), kept + ".2");
    FileStore::WriteAtomic(file, "newest");
    EXPECT_EQ(FileStore::KeepAside(file, kept, 3), kept + ".2");
    // The names moved down into the gap, so nothing was dropped.
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept", "kept.1", "kept.2"}));
    EXPECT_EQ(folder.Read("kept"), "older");
    EXPECT_EQ(folder.Read("kept.1"), "newer");
    EXPECT_EQ(folder.Read("kept.2"), "newest");
}

TEST_F(FileStoreTest, KeepsAFolderAsideWholeAndDropsItWholeWhenOldest) {
    const std::string kept = folder.File("kept");
    // Writing inside "data" makes `file` itself a folder, so the whole tree has to move under the
    // kept name.
    folder.Write("data/inside", "content");
    EXPECT_EQ(FileStore::KeepAside(file, kept, 2), kept);
    EXPECT_EQ(folder.Read("kept/inside"), "content");
    // With room for 2, "second" goes to kept.1. "third" then finds both names taken, so the folder
    // at "kept" is dropped with its contents and "second" moves down.
    for (const char* text : {"second", "third"}) {
        FileStore::WriteAtomic(file, text);
        FileStore::KeepAside(file, kept, 2);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept", "kept.1"}));
    EXPECT_EQ(folder.Read("kept"), "second");
    EXPECT_EQ(folder.Read("kept.1"), "third");
}

TEST_F(FileStoreTest, KeepingAsideNothingThrows) {
    // The source was never written; the failure must not leave an empty kept file either.
    EXPECT_THROW(FileStore::KeepAside(file, folder.File("kept"), 3), fs::filesystem_error);
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

TEST_F(FileStoreTest, RemovesTheTemporariesOfAKilledWriteAndNothingElse) {
    // Only names that begin with "data.tmp-" belong to `file`, even with nothing after the dash.
    // "data.tmpx" lacks the dash, and the last two begin with another name.
    for (const char* name : {"data", "data.tmp-a1B2c3", "data.tmp-", "data.tmpx", "other.tmp-a1B2c3", "xdata.tmp-1"}) {
        folder.Write(name, "x");
    }
    // Matches the name pattern but is a folder, so it must stay.
    fs::create_directory(folder.File("data.tmp-folder"));
    // The lists are compared in order, so the removed paths must come back sorted by name.
    EXPECT_EQ(FileStore::RemoveTemporaries(file),
              (std::vector<std::string>{folder.File("data.tmp-"), folder.File("data.tmp-a1B2c3")}));
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"data", "data.tmp-folder", "data.tmpx", "other.tmp-a1B2c3", "xdata.tmp-1"}));
    // A folder that does not exist holds no temporaries, which is an empty result and not an
    // error.
    EXPECT_EQ(FileStore::RemoveTemporaries(folder.File("missing/data")), std::vector<std::string>{});
}

TEST_F(FileStoreTest, AFailedWriteThrowsNamingThePathAndKeepsTheOldFile) {
    if (RunningAsRoot()) GTEST_SKIP() << "root ignores folder permissions";
    FileStore::WriteAtomic(file, "old");
    // Without write permission no new entry can be made in the folder, so the replacement fails
    // although the old file itself is writable. Read and execute stay on so the old text can still
    // be checked.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    try {
        FileStore::WriteAtomic(file, "new");
        ADD_FAILURE() << "the write into a read-only folder succeeded";
    } catch (const fs::filesystem_error& error) {
        // The error names the path the caller asked for, not a temporary beside it.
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
    // Gives Rename an existing target, which it must replace without an error.
    FileStore::WriteAtomic(moved, "to be replaced");
    FileStore::Rename(file, moved);
    EXPECT_FALSE(FileStore::Exists(file));
    EXPECT_EQ(FileStore::ReadText(moved), "content");
    EXPECT_TRUE(FileStore::Delete(moved));
    EXPECT_FALSE(FileStore::Exists(moved));
    // Deleting what is already gone returns false, while renaming a missing source throws.
    EXPECT_FALSE(FileStore::Delete(moved));
    EXPECT_THROW(FileStore::Rename(file, moved), fs::filesystem_error);
}

// The link stays what it was; the file at the end of it is replaced, in its own folder.
TEST_F(FileStoreTest, AWriteThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
        std::string target;                                      // where the text lands
    };
    const Case cases[] = {
        {"to a file", {{"data", "synced/data"}}, "synced/data"},
        {"to a link to a file", {{"data", "hop"}, {"hop", "synced/data"}}, "synced/data"},
        {"dangling", {{"data", "synced/new"}}, "synced/new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the test folder as well as its contents; create_directories below makes it
        // again, so each case starts without the links of the one before.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.File("synced"));
        folder.Write("synced/data", "old");
        // The targets are relative, and a relative link is resolved from the folder the link lies
        // in.
        for (const auto& [name, to] : c.links) fs::create_symlink(to, folder.File(name));
        FileStore::WriteAtomic(file, "new");
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(folder.Read(c.target), "new");
        EXPECT_EQ(FileStore::RemoveTemporaries(file), std::vector<std::string>{});
        // Counts the entries beside the target, where a leftover temporary would lie. The dangling
        // case has 2, the old "data" and the new file.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.File("synced")), fs::directory_iterator()),
                  c.target == "synced/data" ? 1 : 2);
    }
}

}  // namespace
