#include "game/core/PlayerProgressHelper.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/storage/FileStore.h"
#include "engine/storage/Log.h"
#include "engine/storage/PersistentData.h"
#include "game/core/SaveBounds.h"
#include "game/core/SaveEncoding.h"

namespace game {

namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;
using engine::Log;

// A save file is a few kilobytes; anything past this is not read into memory.
constexpr std::size_t kMaxSaveFileBytes = 1 << 20;
// Unreadable save files kept beside the save, the newest always among them.
constexpr int kMaxKeptCorruptFiles = 10;

// Members in the order of the record's fields; the file keeps this order. A record is written
// into the tree of the one saved before it, so that each settled turn reuses its few hundred
// nodes instead of making and freeing them: a member already there keeps its place, and the
// tree's members are the same for every record, so the text is the same as from a new tree.
void WriteTiles(const std::vector<GameData::TileData>& tiles, OrderedJson& into) {
    if (!into.is_array()) into = OrderedJson::array();
    auto& array = into.get_ref<OrderedJson::array_t&>();
    array.resize(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        OrderedJson& position = array[i]["Position"];
        position["x"] = tiles[i].Position.x;
        position["y"] = tiles[i].Position.y;
        position["z"] = tiles[i].Position.z;
        array[i]["Number"] = tiles[i].Number;
    }
}

void WriteGameData(const GameData& data, OrderedJson& into) {
    into["TapsLeft"] = data.TapsLeft;
    WriteTiles(data.Tiles, into["Tiles"]);
}

void WriteRecord(const PlayerProgress& progress, OrderedJson& json) {
    json["Level"] = progress.Level;
    json["globalLevelDoneCount"] = progress.globalLevelDoneCount;
    json["tutorialDone"] = progress.tutorialDone;
    json["currency"] = progress.currency;
    json["score"] = progress.score;
    json["bestScore"] = progress.bestScore;
    // A record without a board writes an empty one; isLevelSaved tells the two apart.
    WriteGameData(progress.gameData ? *progress.gameData : GameData{}, json["gameData"]);
    json["musicOn"] = progress.musicOn;
    json["sfxOn"] = progress.sfxOn;
    json["hapticOn"] = progress.hapticOn;
    json["appQuitTime"] = progress.appQuitTime;
    json["appQuitDateTime"] = OrderedJson::object();
    json["finishedTutorials"] = progress.finishedTutorials;
    json["isLevelSaved"] = progress.isLevelSaved;
}

std::string CompactJson(const PlayerProgress& progress) {
    static OrderedJson lastSaved = OrderedJson::object();
    WriteRecord(progress, lastSaved);
    return lastSaved.dump();
}

// Why a text is not a record; thrown while reading one and turned into the log's reason.
struct NotARecord {
    std::string reason;
};

// Reads the members of one JSON object into fields. A missing member leaves the field as it is;
// a member of the wrong type makes the whole text no record. Numbers may come with or without a
// fraction or exponent, as long as an int's value is whole.
class MemberReader {
public:
    MemberReader(const Json& json, std::string place) : object(json), where(std::move(place)) {
        if (!object.is_object()) Fail(where + " is not an object");
    }

    const Json* Find(const char* name) const {
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
    }

    void Read(const char* name, bool& field) const {
        if (const Json* value = Find(name)) {
            if (!value->is_boolean()) FailMember(name, "true or false");
            field = value->get<bool>();
        }
    }

    void Read(const char* name, int& field) const {
        Read(name, field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }

    void Read(const char* name, int& field, int min, int max) const {
        if (const Json* value = Find(name)) {
            const double number = FiniteNumber(name, *value, "an integer");
            const bool whole = std::trunc(number) == number && number >= min && number <= max;
            if (!whole) FailMember(name, "an integer from " + std::to_string(min) + " to " + std::to_string(max));
            field = value->is_number_integer() ? value->get<int>() : static_cast<int>(number);
        }
    }

    void Read(const char* name, double& field) const {
        if (const Json* value = Find(name)) field = FiniteNumber(name, *value, "a number");
    }

    void Read(const char* name, float& field) const {
        if (const Json* value = Find(name)) {
            const double number = FiniteNumber(name, *value, "a number");
            if (std::abs(number) > std::numeric_limits<float>::max()) FailMember(name, "a 32-bit float");
            field = static_cast<float>(number);
        }
    }

    [[noreturn]] void FailMember(const char* name, const std::string& expected) const {
        Fail(where + " member \"" + name + "\" is not " + expected);
    }

private:
    [[noreturn]] static void Fail(std::string reason) { throw NotARecord{std::move(reason)}; }

    // Integers above 2^53 lose precision as doubles, but they are far outside every int anyway.
    double FiniteNumber(const char* name, const Json& value, const char* expected) const {
        if (!value.is_number() || !std::isfinite(value.get<double>())) FailMember(name, expected);
        return value.get<double>();
    }

    const Json& object;
    std::string where;
};

GameData::TileData TileFromJson(const Json& json, const std::string& where) {
    const MemberReader tile(json, where);
    GameData::TileData data;
    if (const Json* position = tile.Find("Position")) {
        const MemberReader vector(*position, where + " Position");
        vector.Read("x", data.Position.x);
        vector.Read("y", data.Position.y);
        vector.Read("z", data.Position.z);
    }
    tile.Read("Number", data.Number, std::numeric_limits<int>::min(), kMaxTileNumber);
    return data;
}

std::shared_ptr<GameData> GameDataFromJson(const Json& json) {
    const MemberReader reader(json, "gameData");
    auto data = std::make_shared<GameData>();
    reader.Read("TapsLeft", data->TapsLeft, -kMaxSavedTaps, kMaxSavedTaps);
    if (const Json* tiles = reader.Find("Tiles")) {
        if (!tiles->is_array()) reader.FailMember("Tiles", "a list");
        for (std::size_t i = 0; i < tiles->size(); ++i) {
            data->Tiles.push_back(TileFromJson((*tiles)[i], "Tiles[" + std::to_string(i) + "]"));
        }
    }
    return data;
}

PlayerProgress ProgressFromJson(const Json& json) {
    const MemberReader reader(json, "the record");
    PlayerProgress progress;
    reader.Read("Level", progress.Level);
    reader.Read("globalLevelDoneCount", progress.globalLevelDoneCount);
    reader.Read("tutorialDone", progress.tutorialDone);
    reader.Read("currency", progress.currency);
    reader.Read("score", progress.score, 0, kMaxSavedScore);
    reader.Read("bestScore", progress.bestScore, 0, kMaxSavedScore);
    const Json* gameData = reader.Find("gameData");
    if (gameData && !gameData->is_null()) progress.gameData = GameDataFromJson(*gameData);
    reader.Read("musicOn", progress.musicOn);
    reader.Read("sfxOn", progress.sfxOn);
    reader.Read("hapticOn", progress.hapticOn);
    reader.Read("appQuitTime", progress.appQuitTime);
    // appQuitDateTime is recomputed at start-up from appQuitTime: whatever the file holds is ignored.
    reader.Read("finishedTutorials", progress.finishedTutorials);
    reader.Read("isLevelSaved", progress.isLevelSaved);
    return progress;
}

// The written board of a record without one is an empty placeholder, not a board to keep.
void KeepBoardOnlyWhenSaved(PlayerProgress& progress) {
    if (progress.isLevelSaved && !progress.gameData) {
        Log::Warning("The save file marks a saved level but holds no board: starting without one");
        progress.isLevelSaved = false;
    }
    if (!progress.isLevelSaved) progress.gameData = nullptr;
}

// The content without surrounding whitespace and a leading byte-order mark, which editors and
// file transfers add; the file the game writes has neither.
std::string_view TrimmedContent(std::string_view content) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view kWhitespace = " \t\r\n";
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    const std::size_t first = content.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    return content.substr(first, content.find_last_not_of(kWhitespace) - first + 1);
}

// The record in a non-empty trimmed content, or the reason why there is none.
std::variant<PlayerProgress, std::string> ParseContent(std::string_view content) {
    const std::string text = SaveEncoding::Decode(content);
    if (text.empty()) return std::string("not Base64 of UTF-8 text");
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::string("not JSON");
    try {
        PlayerProgress progress = ProgressFromJson(json);
        KeepBoardOnlyWhenSaved(progress);
        return progress;
    } catch (const NotARecord& error) {
        return error.reason;
    }
}

// Moves a save file that holds no record out of the way of the new one, under a name of its own.
void KeepCorruptFile(const std::string& reason) {
    const std::string path = PlayerProgressHelper::SaveFilePath();
    try {
        const std::string keptAs =
            engine::PersistentData::Store().KeepAside(path, path + ".corrupt", kMaxKeptCorruptFiles);
        Log::Warning("The save file " + path + " holds no progress record (" + reason + "): kept it as " + keptAs +
                     " and started a new record");
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("The save file " + path + " holds no progress record (" + reason +
                   ") and cannot be kept aside: " + error.path1().string() + ": " + error.code().message());
    }
}

// The save file exists but the system would not let it be read (no permission, an I/O error):
// what it holds may be the player's whole progress, so nothing replaces it in this run.
bool saveUnreadable = false;

void LeaveUnreadableFile(const std::string& path, const std::error_code& code) {
    saveUnreadable = true;
    Log::Error("The save file " + path + " cannot be read (" + code.message() +
               "): it is left as it is and this run saves nothing over it; the next start tries again");
}

// The save file's content; none when there is no file, or when it cannot be read. One that is no
// regular file or too large to be a save holds no record, and is moved aside first; one the system
// would not read is left alone.
std::optional<std::string> ReadContent() {
    const std::string path = PlayerProgressHelper::SaveFilePath();
    try {
        return engine::PersistentData::Store().ReadAtMost(path, kMaxSaveFileBytes);
    } catch (const std::filesystem::filesystem_error& error) {
        const std::error_code code = error.code();
        if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory) return std::nullopt;
        if (code == std::errc::file_too_large) KeepCorruptFile("larger than 1 MiB");
        else if (code == engine::FileStore::NotARegularFile()) KeepCorruptFile(code.message());
        else LeaveUnreadableFile(path, code);
        return std::nullopt;
    }
}

// The record in the save file; none when there is no file, an empty one or one that holds no
// record, the last of which is moved aside first.
std::optional<PlayerProgress> ReadSavedProgress() {
    const std::optional<std::string> read = ReadContent();
    if (!read) return std::nullopt;
    const std::string_view content = TrimmedContent(*read);
    if (content.empty()) return std::nullopt;
    auto parsed = ParseContent(content);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        KeepCorruptFile(*reason);
        return std::nullopt;
    }
    return std::get<PlayerProgress>(std::move(parsed));
}

// A write killed midway leaves its temporary file beside the save.
void RemoveTemporariesOfKilledWrites() {
    try {
        for (const std::string& removed :
             engine::PersistentData::Store().RemoveTemporaries(PlayerProgressHelper::SaveFilePath())) {
            Log::Info("Removed " + removed + ", left by a save that was cut short");
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("Cannot remove " + error.path1().string() +
                     ", left by a save that was cut short: " + error.code().message());
    }
}

// The file this run last read or wrote at the save's path: one still there holds no best score
// above the record's.
std::optional<engine::FileStore::Stamp> lastKnownFile;

// The best score in the save file as it stands, when some other copy of the game may have written
// it since; 0 otherwise, and when it holds none.
int BestScoreOnDisk(const std::string& path) {
    const auto stamp = engine::PersistentData::Store().StampOf(path);
    if (!stamp || stamp == lastKnownFile) return 0;
    try {
        auto parsed = ParseContent(TrimmedContent(engine::PersistentData::Store().ReadAtMost(path, kMaxSaveFileBytes)));
        if (const auto* saved = std::get_if<PlayerProgress>(&parsed)) return saved->bestScore;
    } catch (const std::filesystem::filesystem_error&) {
    }
    return 0;
}

}  // namespace

PlayerProgress PlayerProgressHelper::ReadPlayerProgress() {
    saveUnreadable = false;
    RemoveTemporariesOfKilledWrites();
    // Stamped before the reading: a file replaced meanwhile is not the one read.
    const auto stamp = engine::PersistentData::Store().StampOf(SaveFilePath());
    lastKnownFile.reset();
    if (std::optional<PlayerProgress> saved = ReadSavedProgress()) {
        lastKnownFile = stamp;
        return std::move(*saved);
    }
    PlayerProgress progress;
    SavePlayerProgress(&progress);
    return progress;
}

bool PlayerProgressHelper::SavePlayerProgress(const PlayerProgress* progress,
                                              engine::FileStore::Durability durability) {
    if (progress == nullptr) return true;
    if (saveUnreadable) return false;
    const std::string path = SaveFilePath();
    // A higher best on the disk was written by some other copy of the game: it is kept.
    PlayerProgress keptBest;
    if (const int best = BestScoreOnDisk(path); best > progress->bestScore) {
        keptBest = *progress;
        keptBest.bestScore = best;
        progress = &keptBest;
    }
    try {
        engine::PersistentData::Store().WriteAtomic(path, SaveEncoding::Encode(CompactJson(*progress)), durability);
        lastKnownFile = engine::PersistentData::Store().StampOf(path);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("Cannot write the save file " + path + ": " + error.code().message());
        return false;
    }
}

bool PlayerProgressHelper::SaveUnreadable() { return saveUnreadable; }

std::string PlayerProgressHelper::SaveFilePath() { return engine::PersistentData::Path() + "/zubpp"; }

}  // namespace game
