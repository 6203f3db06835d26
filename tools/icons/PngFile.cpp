/*
 * Builds the whole PNG in memory and then writes it in one go. EncodePng checks the picture,
 * deflates its rows and wraps header, pixels and end mark in chunks; WritePng saves the bytes.
 * Failures in either half surface as PngError.
 */
#include "tools/icons/PngFile.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace chainup_icons {

namespace {

// PNG stores integers with the highest byte first: 512 becomes 0, 0, 2, 0.
void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// A chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, const char (&type)[5], const std::vector<unsigned char>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC starts at the type, so the position is taken after the length has been written.
    const std::size_t typeStart = out.size();
    // Four characters only: the literal's closing zero is not part of the chunk.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Each row behind a filter byte of 0 (none): icons are small, and zlib packs them well as they are.
std::vector<unsigned char> Deflated(const engine::RgbaImage& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<unsigned char> raw;
    // A 16 pixel icon takes (64 + 1) * 16 = 1040 bytes.
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    // compressBound gives the worst case; compress2 then replaces `size` with the length really
    // used, and the buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw PngError("cannot deflate the picture");
    packed.resize(size);
    return packed;
}

}  // namespace

std::vector<unsigned char> EncodePng(const engine::RgbaImage& image) {
    // Deflated copies rows by width and height alone, so a short buffer would be read past its end
    // without this check.
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        throw PngError("a PNG needs a picture of at least one pixel whose bytes match its size");
    std::vector<unsigned char> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", Deflated(image));
    PutChunk(out, "IEND", {});
    return out;
}

void WritePng(const engine::RgbaImage& image, const std::filesystem::path& path) {
    // Encoded before the file is opened, so a refused picture does not truncate an existing file.
    const std::vector<unsigned char> bytes = EncodePng(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also sees errors that appear only then.
    file.close();
    if (!file) throw PngError("cannot write \"" + path.string() + "\": " + std::strerror(errno));
}

}  // namespace chainup_icons
