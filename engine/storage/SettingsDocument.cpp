/*
 * Loads a settings file and turns each way it can fail into a one-line SettingsError. Normally the
 * text is parsed once, straight into a JSON value. Only when the parser refuses a number as out of
 * range is the text parsed again, this time with a FieldLocator, which builds no document but
 * tracks the open containers. The place where that second parse stops gives the field, line and
 * column for the message.
 */
#include "engine/storage/SettingsDocument.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/FileStore.h"
#include "engine/storage/SettingsError.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Follows the parse to name the field where it stops: "A.B[1]".
class FieldLocator : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override {
        // The parser reports a key inside an open object and before its value, so a level exists
        // here, and the name is already in place if the value stops the parse.
        levels_.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception&) override {
        stoppedAt_ = position;
        token_ = token;
        // Returning false ends the parse, leaving levels_ as they were at the number that failed.
        return false;
    }

    std::size_t StoppedAt() const { return stoppedAt_; }
    const std::string& Token() const { return token_; }
    std::string Field() const {
        std::string path;
        // Runs from the outermost container inward: an object at key "A", an object at key "B" and
        // an array at index 1 give "A.B[1]".
        for (const Level& level : levels_) {
            if (level.inArray) {
                path += "[" + std::to_string(level.index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + level.key;
            }
        }
        return path;
    }

private:
    struct Level {
        bool inArray = false;
        std::size_t index = 0;  // of the element being read, in an array
        std::string key;        // of the member being read, in an object
    };

    bool Open(bool inArray) {
        levels_.push_back({inArray, 0, ""});
        return true;
    }
    bool Close() {
        levels_.pop_back();
        // A closed container is itself a finished value of its parent, so the pop must come first:
        // in [[1], 2] the outer index moves to 1 here.
        return Value();
    }
    // A value has been read in the innermost container.
    bool Value() {
        // Counts finished elements, which makes it the zero-based index of the one being read.
        if (!levels_.empty() && levels_.back().inArray) ++levels_.back().index;
        return true;
    }

    std::vector<Level> levels_;
    std::size_t stoppedAt_ = 0;
    std::string token_;
};

// "at line 2, column 18" for the character at `offset`.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    // Columns count bytes from 1. For offset 9 with the only line break at offset 1, the line is 2
    // and the column is 9 - 2 + 1 = 8.
    const std::string_view before = text.substr(0, offset);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t column = offset - (lastBreak == std::string_view::npos ? 0 : lastBreak + 1) + 1;
    return "at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Expects a text the parser has just refused for such a number, so that the second parse stops at
// the same one.
SettingsError NumberOutOfRange(const std::string& filePath, const std::string& text) {
    FieldLocator locator;
    Json::sax_parse(text, &locator);
    // The parser stops just past the number.
    const std::size_t start = locator.StoppedAt() - std::min(locator.StoppedAt(), locator.Token().size());
    const std::string problem = "number out of range " + locator.Token() + " " + LineAndColumn(text, start);
    const std::string field = locator.Field();
    // A number that is the whole document lies in no container and has no field to name.
    if (field.empty()) return SettingsError(filePath + ": " + problem);
    return SettingsError::InField(filePath, field, problem);
}

// nlohmann's message without its "[json.exception.parse_error.101] " prefix.
std::string ParserMessage(const Json::parse_error& error) {
    const std::string_view message = error.what();
    const auto prefixEnd = message.find("] ");
    return std::string(prefixEnd == std::string_view::npos ? message : message.substr(prefixEnd + 2));
}

}  // namespace

Json ReadSettingsDocument(const std::string& filePath) {
    const std::optional<std::string> text = FileStore::ReadText(filePath);
    if (!text) {
        // Existence is asked only after the read has failed, to choose the wording.
        const char* reason = FileStore::Exists(filePath) ? "cannot read the settings asset" : "missing settings asset";
        throw SettingsError(filePath + ": " + reason);
    }
    Json document;
    try {
        document = Json::parse(*text);
    } catch (const Json::parse_error& error) {
        throw SettingsError(filePath + ": invalid JSON: " + ParserMessage(error));
    } catch (const Json::out_of_range&) {
        throw NumberOutOfRange(filePath, *text);
    }
    // A list or a bare number is valid JSON too, but settings are looked up by field name.
    if (!document.is_object()) throw SettingsError(filePath + ": expected a JSON object at the top");
    return document;
}

}  // namespace engine
