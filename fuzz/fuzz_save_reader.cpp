// The save file is outside input. Each input is tried twice: as the file's bytes, and as the
// JSON text inside a well-formed file, which takes the fuzzer straight past the Base64 layer.
// Whatever is read must save and read back as the same record, and a file that holds no record
// must be kept aside byte for byte.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/Base64.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Utf8.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/SaveEncoding.h"

namespace {

namespace fs = std::filesystem;
using game::PlayerProgress;
using game::PlayerProgressHelper;

void RequireKeptFilesHold(const std::string& content) {
    const std::string saveName = fs::path(PlayerProgressHelper::SaveFilePath()).filename().string();
    for (const auto& entry : fs::directory_iterator(fuzz::ScratchFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(saveName + ".corrupt", 0) != 0) continue;
        fuzz::Require(entry.is_regular_file() && fuzz::ReadWhole(entry.path()) == content,
                      "the unreadable save kept as " + name + " is not the file that was there");
    }
}

void RequireRoundTrip(const PlayerProgress& read) {
    PlayerProgressHelper::SavePlayerProgress(&read);
    const std::string written = fuzz::ReadWhole(PlayerProgressHelper::SaveFilePath());
    const PlayerProgress reread = PlayerProgressHelper::ReadPlayerProgress();
    fuzz::Require(reread == read, "a record read from the save file does not read back the same after a save");
    PlayerProgressHelper::SavePlayerProgress(&reread);
    fuzz::Require(fuzz::ReadWhole(PlayerProgressHelper::SaveFilePath()) == written,
                  "the same record saves as two different files");
}

void ReadSaveFile(const std::string& content) {
    fuzz::Empty(fuzz::ScratchFolder());
    fuzz::WriteWhole(PlayerProgressHelper::SaveFilePath(), content);
    const PlayerProgress read = PlayerProgressHelper::ReadPlayerProgress();
    RequireKeptFilesHold(content);
    RequireRoundTrip(read);
}

// The encoding layers on their own: the text out is always UTF-8, strict Base64 of UTF-8 text
// gives that text, and UTF-8 text survives the way there and back.
void CheckEncodings(const std::string& bytes) {
    const std::string text = game::SaveEncoding::Decode(bytes);
    fuzz::Require(engine::Utf8::IsValid(text), "Decode gives text that is not UTF-8");
    const std::optional<std::string> decoded = engine::Base64::Decode(bytes);
    if (decoded && !decoded->empty() && engine::Utf8::IsValid(*decoded)) {
        fuzz::Require(text == *decoded, "Decode does not give the text inside strict Base64");
    }
    if (engine::Utf8::IsValid(bytes)) {
        fuzz::Require(game::SaveEncoding::Decode(game::SaveEncoding::Encode(bytes)) == bytes,
                      "UTF-8 text does not survive Encode then Decode");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    engine::PersistentData::SetPath(fuzz::ScratchFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::AsText(data, size));
    CheckEncodings(bytes);
    ReadSaveFile(bytes);
    const std::string wrapped = game::SaveEncoding::Encode(bytes);
    if (!wrapped.empty()) ReadSaveFile(wrapped);
    return 0;
}
