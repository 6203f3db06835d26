/*
 * Reads and writes one small file by path, with filesystem errors caught here and logged, except
 * that a missing file passes silently. Read returns text or nothing, and it calls KeepAside itself
 * for a file that is too large or not regular. Text that reads well but does not parse is set
 * aside by ReadWith, so a caller using Read directly has to call KeepAside for that case.
 */
#include "game/core/SmallFile.h"

#include <filesystem>
#include <utility>

#include "engine/storage/Log.h"
#include "engine/storage/PersistentData.h"

namespace game {

SmallFile::SmallFile(std::string path, std::string name, std::string fallback)
    : path(std::move(path)), name(std::move(name)), fallback(std::move(fallback)) {}

std::optional<std::string> SmallFile::Read() const {
    try {
        return engine::PersistentData::Store().ReadAtMost(path, kMaxBytes);
    } catch (const std::filesystem::filesystem_error& error) {
        const std::error_code code = error.code();
        // Only these two errors move the file. Any other failure, such as denied access, says
        // nothing about the content, so the file stays where it is.
        if (code == std::errc::file_too_large || code == engine::FileStore::NotARegularFile()) KeepAside();
        else if (code != std::errc::no_such_file_or_directory && code != std::errc::not_a_directory)
            engine::Log::Warning("The " + name + " " + path + " cannot be read (" + code.message() + "): " + fallback);
        return std::nullopt;
    }
}

void SmallFile::KeepAside() const {
    try {
        const std::string keptAs =
            engine::PersistentData::Store().KeepAside(path, path + ".corrupt", kMaxKeptCorruptFiles);
        engine::Log::Warning("The " + name + " " + path + " holds nothing usable: kept it as " + keptAs + "; " +
                             fallback);
    } catch (const std::filesystem::filesystem_error& error) {
        // The failure ends here, so ReadWith still returns its empty Value when the file cannot be
        // moved.
        engine::Log::Error("The " + name + " " + path +
                           " holds nothing usable and cannot be kept aside: " + error.code().message());
    }
}

bool SmallFile::Write(const std::string& text) const {
    try {
        engine::PersistentData::Store().WriteAtomic(path, text, engine::FileStore::Durability::Synced);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        engine::Log::Error("Cannot write the " + name + " " + path + ": " + error.code().message());
        return false;
    }
}

}  // namespace game
