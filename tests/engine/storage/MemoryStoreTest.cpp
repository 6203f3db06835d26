/*
 * Holds MemoryStore to the behaviour that the FileStore tests expect of the disk, so that one can
 * stand in for the other. Writes replace the whole text, reads enforce an inclusive size limit and
 * throw the same error codes, and files kept aside get the same names. Temporaries are the
 * difference, since the memory store reports none.
 */
#include "engine/storage/MemoryStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>

using engine::FileStore;
using engine::MemoryStore;

namespace {

std::error_code ReadError(MemoryStore& store, const std::string& path, std::size_t maxBytes) {
    try {
        store.ReadAtMost(path, maxBytes);
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(error.path1(), path);
        return error.code();
    }
    // Reached only when the read succeeds; the empty code then means no error.
    return {};
}

TEST(MemoryStoreTest, ReadsBackTheLastWriteWhole) {
    MemoryStore store;
    store.WriteAtomic("save", "a longer first text", FileStore::Durability::Synced);
    store.WriteAtomic("save", "second", FileStore::Durability::Unsynced);
    store.WriteAtomic("other", "", FileStore::Durability::Synced);
    // The limit equals the length of the second text, so any rest of the longer first one would
    // make this throw.
    EXPECT_EQ(store.ReadAtMost("save", 6), "second");
    EXPECT_EQ(store.ReadAtMost("other", 0), "");
}

TEST(MemoryStoreTest, FailsAsTheDiskDoesForAMissingOrTooLargeFile) {
    MemoryStore store;
    // Seven bytes: a limit of 6 fails and a limit of 7 reads.
    store.WriteAtomic("save", "seven b", FileStore::Durability::Synced);
    EXPECT_EQ(ReadError(store, "missing", 100), std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadError(store, "save", 6), std::errc::file_too_large);
    EXPECT_EQ(ReadError(store, "save", 7), std::error_code());
}

// Same names, in the same order, as on the disk: after the newest, dropping the oldest when full.
TEST(MemoryStoreTest, KeepsFilesAsideUnderTheDisksNames) {
    MemoryStore store;
    // The name stays at kept.2 once three files are held; from then on the older ones shift down
    // and the oldest goes.
    const std::string expected[] = {"kept", "kept.1", "kept.2", "kept.2", "kept.2"};
    for (int i = 0; i < 5; ++i) {
        store.WriteAtomic("save", "file " + std::to_string(i), FileStore::Durability::Synced);
        EXPECT_EQ(store.KeepAside("save", "kept", 3), expected[i]);
        EXPECT_FALSE(store.Exists("save"));
    }
    EXPECT_EQ(store.ReadAtMost("kept", 100), "file 2");
    EXPECT_EQ(store.ReadAtMost("kept.1", 100), "file 3");
    EXPECT_EQ(store.ReadAtMost("kept.2", 100), "file 4");
    EXPECT_FALSE(store.Exists("kept.3"));
}

TEST(MemoryStoreTest, ANewKeptFileGoesAfterTheNewestEvenPastAGap) {
    MemoryStore store;
    store.WriteAtomic("kept.1", "older", FileStore::Durability::Synced);
    store.WriteAtomic("save", "newer", FileStore::Durability::Synced);
    EXPECT_EQ(store.KeepAside("save", "kept", 3), "kept.2");
    store.WriteAtomic("save", "newest", FileStore::Durability::Synced);
    // "older" and "newer" move down to kept and kept.1, which closes the gap without dropping
    // either.
    EXPECT_EQ(store.KeepAside("save", "kept", 3), "kept.2");
    EXPECT_EQ(store.ReadAtMost("kept", 100), "older");
    EXPECT_EQ(store.ReadAtMost("kept.1", 100), "newer");
    EXPECT_EQ(store.ReadAtMost("kept.2", 100), "newest");
}

TEST(MemoryStoreTest, KeepingAsideNothingThrowsAndThereAreNoTemporaries) {
    MemoryStore store;
    EXPECT_THROW(store.KeepAside("save", "kept", 3), std::filesystem::filesystem_error);
    EXPECT_FALSE(store.Exists("kept"));
    // On the disk this name would count as a temporary of "save"; here it is an ordinary file and
    // is not reported.
    store.WriteAtomic("save.tmp-abc", "x", FileStore::Durability::Synced);
    EXPECT_EQ(store.RemoveTemporaries("save"), std::vector<std::string>{});
}

}  // namespace
