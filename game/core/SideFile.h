#pragma once
// A small file of the player's beside the save (the settings, the best games), kept where the
// data folder's store keeps the save, so the browser keeps it too. Read with a bound: a file
// above it, one that is no regular file, or one whose text the reader refuses is kept aside as
// "<name>.corrupt" (up to three of them) and what stands without it is logged. A missing file is
// quiet; one the system will not let us read is logged and left alone: nothing is written over it
// until a later read finds it readable. Writes are atomic.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/FileStore.h"

namespace game {

class SideFile {
public:
    // `fileName` in the data folder; `kind` names it in the log ("settings file"), `fallback` says
    // what stands when it holds nothing ("the default settings stand").
    SideFile(const char* fileName, const char* kind, const char* fallback, std::size_t maxBytes)
        : fileName(fileName), kind(kind), fallback(fallback), maxBytes(maxBytes) {}

    std::string Path() const;
    // Gives the file's text to `take`, which says whether it holds what it should. False when
    // there is no text or `take` refused it (the file is then kept aside).
    bool Read(const std::function<bool(const std::string& text)>& take) const;
    // False when the write failed (logged with the path and the reason) or the file is left alone.
    bool Write(std::string_view text, engine::FileStore::Durability durability) const;

private:
    void KeepAside(const std::string& path) const;

    const char* fileName;
    const char* kind;
    const char* fallback;
    std::size_t maxBytes;
    mutable bool leftAlone = false;
};

}  // namespace game
