/*
 * Gives fuzz targets a temporary folder tied to a static object's lifetime, whole-file reads and
 * writes that end the process through Fail when they go wrong, and board coordinates.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "engine/storage/Log.h"
#include "game/flow/GameManager.h"

namespace fuzz {

namespace {

struct Scratch {
    std::filesystem::path folder;

    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "chainup-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer.
        if (!::mkdtemp(pattern.data())) Fail("cannot make a scratch folder in " + pattern);
        folder = pattern;
    }
    ~Scratch() {
        // The error code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
    // Made on the first call; abort() skips static destructors, so after a Fail the folder stays
    // on disk.
    static const Scratch kScratch;
    return kScratch.folder;
}

void Empty(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const std::filesystem::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) Fail("cannot write " + file.string());
}

engine::Vector3 CellPosition(int width, int height, int column, int row) {
    const engine::Vector3 start = game::GameManager::GetStartingTilePosition(width, height);
    // Integer halves find the starting cell: on a 4 x 4 board it is column 1, row 2, so column 0
    // lies one unit left.
    return {start.x - static_cast<float>((width - 1) / 2) + static_cast<float>(column),
            start.y - static_cast<float>(height / 2) + static_cast<float>(row), 0};
}

void SilenceLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

void Fail(std::string_view what) {
    std::cerr << "fuzz failure: " << what << std::endl;
    std::abort();
}

}  // namespace fuzz
