#pragma once
// A JSON settings asset, "<resources root>/_Configuration/<name>.json", or an object nested in
// one. The readers check each field's type and range and throw SettingsError with one line:
//   resources/_Configuration/Gameplay.json: field "MergeTime": expected a number from 0 to 10
// Nested objects share the parsed document, so they stay valid after their parent is gone.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/storage/SettingsError.h"

namespace engine {

class SettingsAsset {
public:
    // "<resources root>/_Configuration/<name>.json"
    static std::string PathOf(std::string_view name);
    // The asset must be a readable file holding a JSON object.
    static SettingsAsset Load(std::string_view name);

    const std::string& FilePath() const { return filePath_; }
    bool Has(std::string_view field) const;

    bool ReadBool(std::string_view field) const;
    int ReadInt(std::string_view field, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const;
    float ReadFloat(std::string_view field, float min = std::numeric_limits<float>::lowest(),
                    float max = std::numeric_limits<float>::max()) const;
    std::string ReadString(std::string_view field) const;
    std::vector<std::string> ReadStringList(std::string_view field) const;
    // "#RRGGBB" or "#RRGGBBAA".
    Color ReadColor(std::string_view field) const;
    // A non-empty list of {"time", "value", "inTangent", "outTangent"} with rising times, each
    // number from -1000 to 1000.
    AnimationCurve ReadCurve(std::string_view field) const;
    SettingsAsset ReadObject(std::string_view field) const;
    std::vector<SettingsAsset> ReadObjectList(std::string_view field) const;

    // `text` as JSON writes a string, quotes and escapes included, so that a message naming a
    // value stays one line.
    static std::string Quote(std::string_view text);

    // For checks the readers cannot make: throws SettingsError naming this asset's field.
    [[noreturn]] void Fail(std::string_view field, std::string_view expectation) const;

private:
    using Json = nlohmann::json;

    SettingsAsset(std::shared_ptr<const Json> document, const Json* node, std::string filePath,
                  std::string fieldPrefix);

    const Json& Member(std::string_view field) const;
    SettingsAsset Nested(const Json& node, std::string fieldPath) const;
    std::vector<SettingsAsset> Elements(std::string_view field, std::string_view expectation) const;
    std::string FieldPath(std::string_view field) const;

    std::shared_ptr<const Json> document_;
    const Json* node_;
    std::string filePath_;
    std::string fieldPrefix_;  // "" at the top, else the path of this object followed by "."
};

}  // namespace engine
