/*
 * Reads and writes one bounded side file through the shared data store, turning filesystem errors
 * into log lines and a false result. Read decides what later writes may do: it sets leftAlone when
 * a file exists but the system refuses it, and Write then declines until another Read clears the
 * flag. Content that is too large, not a regular file or refused by the caller goes through
 * KeepAside instead.
 */
#include "game/core/SideFile.h"

#include <filesystem>

#include "engine/storage/Log.h"
#include "engine/storage/PersistentData.h"

namespace game {

namespace {

constexpr int kMaxKeptCorruptFiles = 3;

}  // namespace

std::string SideFile::Path() const { return engine::PersistentData::Path() + "/" + fileName; }

bool SideFile::Read(const std::function<bool(const std::string& text)>& take) const {
    const std::string path = Path();
    std::string text;
    // Cleared on every read, so a file that has become readable can be written again.
    leftAlone = false;
    try {
        text = engine::PersistentData::Store().ReadAtMost(path, maxBytes);
    } catch (const std::filesystem::filesystem_error& error) {
        const std::error_code code = error.code();
        if (code != std::errc::file_too_large && code != engine::FileStore::NotARegularFile()) {
            // A missing file or folder leaves the flag false, so the first Write can create the
            // file.
            leftAlone = code != std::errc::no_such_file_or_directory && code != std::errc::not_a_directory;
            if (leftAlone)
                engine::Log::Warning(std::string("The ") + kind + " " + path + " cannot be read (" + code.message() +
                                     "): " + fallback + ", and nothing is written over it");
            return false;
        }
        KeepAside(path);
        return false;
    }
    if (take(text)) return true;
    // If the move fails, it is logged and leftAlone stays false, so a later Write may still
    // replace the refused file.
    KeepAside(path);
    return false;
}

void SideFile::KeepAside(const std::string& path) const {
    try {
        const std::string keptAs =
            engine::PersistentData::Store().KeepAside(path, path + ".corrupt", kMaxKeptCorruptFiles);
        engine::Log::Warning(std::string("The ") + kind + " " + path + " holds nothing it should: kept it as " +
                             keptAs + "; " + fallback);
    } catch (const std::filesystem::filesystem_error& error) {
        engine::Log::Error(std::string("The ") + kind + " " + path +
                           " holds nothing it should and cannot be kept aside: " + error.code().message());
    }
}

bool SideFile::Write(std::string_view text, engine::FileStore::Durability durability) const {
    if (leftAlone) return false;
    try {
        engine::PersistentData::Store().WriteAtomic(Path(), text, durability);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        engine::Log::Error(std::string("Cannot write the ") + kind + " " + Path() + ": " + error.code().message());
        return false;
    }
}

}  // namespace game
