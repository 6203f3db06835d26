/*
 * Turns a JSON settings file into typed, range-checked values. Load() parses the file once into a
 * shared, immutable document; each view holds that document, a pointer to one node in it and the
 * dotted path leading there. A reader fetches its field through Member(), which refuses an absent
 * key, and checks type and range before it converts. A failed check ends in Fail(), which puts the
 * view's path before the field name, so an error deep inside a list still names its full place.
 */
#include "engine/storage/SettingsAsset.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/storage/Resources.h"
#include "engine/storage/SettingsDocument.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Keys this small keep every sum and product of a curve's evaluation far from overflow.
constexpr float kCurveKeyLimit = 1000;

// "%g" keeps six significant digits and drops trailing zeros, so 0.1f widened to a double prints
// as "0.1".
std::string NumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The type's own lowest and largest values stand for "no bound", matching the readers' default
// arguments: 0 and 10 give " from 0 to 10", 0 alone gives " >= 0", and two defaults give an empty
// text.
template <class Number>
std::string RangeText(Number min, Number max, auto toText) {
    const bool hasMin = min != std::numeric_limits<Number>::lowest();
    const bool hasMax = max != std::numeric_limits<Number>::max();
    if (hasMin && hasMax) return " from " + toText(min) + " to " + toText(max);
    if (hasMin) return " >= " + toText(min);
    if (hasMax) return " <= " + toText(max);
    return "";
}

std::optional<std::int64_t> IntegerOf(const Json& value) {
    // The unsigned test comes first because is_number_integer() is true for unsigned values too,
    // and reading 2^63 as a signed number would wrap. A number written as 3.0 is a float to the
    // parser and yields nullopt.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(unsignedValue);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

}  // namespace

std::string SettingsAsset::PathOf(std::string_view name) {
    return Resources::Root() + "/_Configuration/" + std::string(name) + ".json";
}

SettingsAsset SettingsAsset::Load(std::string_view name) {
    std::string filePath = PathOf(name);
    auto document = std::make_shared<const Json>(ReadSettingsDocument(filePath));
    // Taken before the move below empties `document`; the parsed object itself stays where it is,
    // so the pointer remains good.
    const Json* root = document.get();
    return SettingsAsset(std::move(document), root, std::move(filePath), "");
}

SettingsAsset::SettingsAsset(std::shared_ptr<const Json> document, const Json* node, std::string filePath,
                             std::string fieldPrefix)
    : document_(std::move(document)), node_(node), filePath_(std::move(filePath)),
      fieldPrefix_(std::move(fieldPrefix)) {}

bool SettingsAsset::Has(std::string_view field) const { return node_->contains(field); }

bool SettingsAsset::ReadBool(std::string_view field) const {
    const Json& value = Member(field);
    if (!value.is_boolean()) Fail(field, "expected true or false");
    return value.get<bool>();
}

int SettingsAsset::ReadInt(std::string_view field, int min, int max) const {
    const std::optional<std::int64_t> value = IntegerOf(Member(field));
    // Compared in 64 bits before the cast, so 3000000000 is refused even under the default limits
    // instead of wrapping.
    if (!value || *value < min || *value > max) {
        Fail(field, "expected an integer" + RangeText<int>(min, max, [](int v) { return std::to_string(v); }));
    }
    return static_cast<int>(*value);
}

float SettingsAsset::ReadFloat(std::string_view field, float min, float max) const {
    const Json& value = Member(field);
    // The 0 for a non-number is never returned, since inRange tests the type again. The magnitude
    // test precedes the casts because converting a double beyond float's range is undefined: 1e39
    // stops there.
    const double number = value.is_number() ? value.get<double>() : 0;
    // Compared as the float it becomes, so that 0.1 passes a minimum of 0.1f, which is a little more.
    const bool inRange = value.is_number() && std::abs(number) <= std::numeric_limits<float>::max() &&
                         static_cast<float>(number) >= min && static_cast<float>(number) <= max;
    if (!inRange) Fail(field, "expected a number" + RangeText<float>(min, max, NumberText));
    return static_cast<float>(number);
}

std::string SettingsAsset::ReadString(std::string_view field) const {
    const Json& value = Member(field);
    if (!value.is_string()) Fail(field, "expected a string");
    return value.get<std::string>();
}

std::vector<std::string> SettingsAsset::ReadStringList(std::string_view field) const {
    const Json& list = Member(field);
    if (!list.is_array()) Fail(field, "expected a list of strings");
    std::vector<std::string> strings;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string element = std::string(field) + "[" + std::to_string(i) + "]";
        if (!list[i].is_string()) Fail(element, "expected a string");
        strings.push_back(list[i].get<std::string>());
    }
    return strings;
}

Color SettingsAsset::ReadColor(std::string_view field) const {
    const Json& value = Member(field);
    // A value that is no string and a string that FromHex() turns down both leave this empty and
    // share one message.
    const std::optional<Color> color = value.is_string() ? Color::FromHex(value.get<std::string>()) : std::nullopt;
    if (!color) Fail(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
}

AnimationCurve SettingsAsset::ReadCurve(std::string_view field) const {
    const std::vector<SettingsAsset> keyObjects = Elements(field, "expected a non-empty list of keyframes");
    // Elements() accepts an empty list, so a curve without keys has to be refused here.
    if (keyObjects.empty()) Fail(field, "expected a non-empty list of keyframes");
    std::vector<Keyframe> keys;
    for (const SettingsAsset& key : keyObjects) {
        const auto read = [&key](std::string_view field) {
            return key.ReadFloat(field, -kCurveKeyLimit, kCurveKeyLimit);
        };
        const float time = read("time");
        // Equal times fail as well: with times 0, 0.5, 0.5 in a field "Curve", the error names
        // "Curve[2].time".
        if (!keys.empty() && !(keys.back().time < time)) key.Fail("time", "expected a time after the previous key's");
        keys.push_back({time, read("value"), read("inTangent"), read("outTangent")});
    }
    return AnimationCurve(std::move(keys));
}

SettingsAsset SettingsAsset::ReadObject(std::string_view field) const {
    const Json& value = Member(field);
    if (!value.is_object()) Fail(field, "expected an object");
    return Nested(value, FieldPath(field));
}

std::vector<SettingsAsset> SettingsAsset::ReadObjectList(std::string_view field) const {
    return Elements(field, "expected a list of objects");
}

std::string SettingsAsset::Quote(std::string_view text) {
    // An indent of -1 keeps the output on one line, and the replace handler turns invalid UTF-8
    // into U+FFFD where the default handler would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void SettingsAsset::Fail(std::string_view field, std::string_view expectation) const {
    throw SettingsError::InField(filePath_, FieldPath(field), expectation);
}

// The reference points into the shared document and lives as long as some view holds it. node_ is
// an object in each view: the document reader, ReadObject() and Elements() check that before one
// is made.
const SettingsAsset::Json& SettingsAsset::Member(std::string_view field) const {
    const auto found = node_->find(field);
    if (found == node_->end()) Fail(field, "missing");
    return *found;
}

// `node` must lie inside document_, as the new view keeps only that document alive. The added dot
// lets FieldPath() simply append: "Waves[1]" becomes "Waves[1].", and its field "time" reads
// "Waves[1].time".
SettingsAsset SettingsAsset::Nested(const Json& node, std::string fieldPath) const {
    return SettingsAsset(document_, &node, filePath_, std::move(fieldPath) + ".");
}

std::vector<SettingsAsset> SettingsAsset::Elements(std::string_view field, std::string_view expectation) const {
    const Json& list = Member(field);
    if (!list.is_array()) Fail(field, expectation);
    std::vector<SettingsAsset> elements;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string element = std::string(field) + "[" + std::to_string(i) + "]";
        if (!list[i].is_object()) Fail(element, "expected an object");
        elements.push_back(Nested(list[i], FieldPath(element)));
    }
    return elements;
}

std::string SettingsAsset::FieldPath(std::string_view field) const { return fieldPrefix_ + std::string(field); }

}  // namespace engine
