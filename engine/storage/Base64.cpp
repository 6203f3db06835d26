/*
 * Converts bytes to Base64 text and back, with the + and / alphabet and = as padding. Encoding
 * writes each 24-bit group as four sextets; decoding looks characters up in a table made at
 * compile time and gathers their bits in a buffer until a byte is full.
 */
#include "engine/storage/Base64.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    // Zero cannot mark a foreign character, as it is the value of 'A'.
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}

constexpr std::array<int, 256> kDecodeTable = MakeDecodeTable();

// Without the cast, a negative char would index before the table.
int SextetOf(char c) { return kDecodeTable[static_cast<unsigned char>(c)]; }

std::size_t PaddingOf(std::string_view text) {
    if (text.ends_with("==")) return 2;
    if (text.ends_with('=')) return 1;
    return 0;
}

}  // namespace

// Whole groups of three bytes first, written in place; then the last one or two, padded.
std::string Base64::Encode(std::string_view bytes) {
    // Filling with '=' puts the padding in place beforehand: 4 bytes give (4 + 2) / 3 * 4 = 8
    // characters.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    const auto byteAt = [&bytes](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[i])}; };
    const auto put = [&out](std::size_t at, std::uint32_t group, std::size_t sextets) {
        for (std::size_t k = 0; k < sextets; ++k) out[at + k] = kAlphabet[(group >> (18 - 6 * k)) & 0x3F];
    };
    const std::size_t whole = bytes.size() / 3 * 3;
    std::size_t at = 0;
    for (std::size_t i = 0; i < whole; i += 3, at += 4)
        put(at, byteAt(i) << 16 | byteAt(i + 1) << 8 | byteAt(i + 2), 4);
    if (const std::size_t rest = bytes.size() - whole; rest > 0) {
        // The single byte "M" (0x4D) gives the sextets 19 and 16, "TQ", and the two '=' after it
        // stay.
        const std::uint32_t group = byteAt(whole) << 16 | (rest == 2 ? byteAt(whole + 1) << 8 : 0);
        put(at, group, rest + 1);
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Only '=' at the end is cut off; one elsewhere is not in the alphabet and fails the lookup.
    const std::size_t padding = PaddingOf(text);
    const std::string_view data = text.substr(0, text.size() - padding);
    std::string out;
    out.reserve(data.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : data) {
        const int sextet = SextetOf(c);
        if (sextet == kNotInAlphabet) return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(sextet);
        bits += 6;
        // Two sextets hold 12 bits: one byte goes out and 4 bits wait for the next sextet, or are
        // dropped at the end.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace engine
