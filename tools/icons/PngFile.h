#pragma once
// Writes an RgbaImage as a PNG file (8-bit RGBA, deflated with zlib): the icons' file format.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace chainup_icons {

struct PngError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole file's bytes.
std::vector<unsigned char> EncodePng(const engine::RgbaImage& image);
// Throws PngError naming the path when the file cannot be written.
void WritePng(const engine::RgbaImage& image, const std::filesystem::path& path);

}  // namespace chainup_icons
