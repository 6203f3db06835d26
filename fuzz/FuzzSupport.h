#pragma once
// What every fuzz target shares: a private scratch folder that lives for the process, a quiet
// log (a line per input would slow the fuzzer to a crawl), and the failure that libFuzzer keeps
// as a crash: a message on stderr, then abort().
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace fuzz {

// Removed again when the process exits normally.
const std::filesystem::path& ScratchFolder();
// Deletes everything inside `folder`, keeping the folder.
void Empty(const std::filesystem::path& folder);

std::string ReadWhole(const std::filesystem::path& file);
void WriteWhole(const std::filesystem::path& file, std::string_view content);

// Where the game puts the cell of a width x height board, column from the left and row from the
// bottom: the board is generated from its middle cell outwards.
engine::Vector3 CellPosition(int width, int height, int column, int row);

// Drops every log line; a failure message still reaches stderr.
void SilenceLog();

[[noreturn]] void Fail(std::string_view what);
inline void Require(bool condition, std::string_view what) {
    if (!condition) Fail(what);
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
