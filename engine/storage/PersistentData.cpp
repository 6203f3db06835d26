/*
 * Holds the process-wide choice of data folder and of the store its save files go through. The
 * folder is settled lazily by Path() or set outright by SetPath(), and either way of settling it
 * returns the store to a fresh disk one. So a run picks its folder first and only then calls
 * KeepInMemory() or UseStore().
 */
#include "engine/storage/PersistentData.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/storage/DiskStore.h"
#include "engine/storage/MemoryStore.h"

#include "engine/storage/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> path;
DiskStore disk;
// Not owned: the store must outlive its use here, until SetPath() or Reset() clears the pointer.
DataStore* mirrored = nullptr;
std::unique_ptr<MemoryStore> memory;

// The environment variable's value when it is set to an absolute path (the XDG rule).
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
    return fs::path(value);
}

// A folder that cannot be made is logged, not fatal: the writes into it will fail and say so.
void CreateFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("Cannot create the data folder " + folder + ": " + error.message());
}

}  // namespace

std::string PersistentData::DefaultPath() {
    // XDG_DATA_HOME=/data gives /data/chainup; a relative value counts as unset and falls through
    // to HOME.
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return (*dataHome / "chainup").string();
    if (auto home = AbsoluteFromEnvironment("HOME")) return (*home / ".local" / "share" / "chainup").string();
    Log::Warning("Neither XDG_DATA_HOME nor HOME is set: keeping data in ./chainup-data");
    return "chainup-data";
}

const std::string& PersistentData::Path() {
    if (!path) SetPath(DefaultPath());
    return *path;
}

void PersistentData::SetPath(std::string folder) {
    CreateFolder(folder);
    path = std::move(folder);
    memory.reset();
    mirrored = nullptr;
    // A new DiskStore also clears the write-failure flag, which belonged to the previous folder.
    disk = DiskStore();
}

void PersistentData::Reset() {
    path.reset();
    memory.reset();
    mirrored = nullptr;
    disk = DiskStore();
}

void PersistentData::UseStore(DataStore& store) { mirrored = &store; }

DataStore& PersistentData::Store() {
    // Memory wins over a store given to UseStore(), whichever was asked for first.
    if (memory) return *memory;
    if (mirrored) return *mirrored;
    return disk;
}

void PersistentData::KeepInMemory() {
    if (!memory) memory = std::make_unique<MemoryStore>();
}

bool PersistentData::InMemory() { return memory != nullptr; }

// Asks the store in use; the memory store keeps the base class's answer, false.
bool PersistentData::WritesFailing() { return Store().WritesFailing(); }

}  // namespace engine
