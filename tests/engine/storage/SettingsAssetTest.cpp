/*
 * Loads settings from JSON files in a temporary resources root and checks the typed readers and
 * their error messages. The fixture writes the text to the file that the asset name "Test" stands
 * for, then loads it. A failure is a SettingsError whose message starts with the file path,
 * followed by the full path of the field when one is at fault. Errors can come at load time, for
 * the file or its syntax, or later, when a reader meets a missing or unfit value.
 */
#include "engine/storage/SettingsAsset.h"

#include <functional>
#include <gtest/gtest.h>

#include "tests/support/ScopedResourcesRoot.h"
#include "tests/support/TempFolder.h"

using engine::SettingsAsset;
using engine::SettingsError;

namespace {

class SettingsAssetTest : public testing::Test {
protected:
    // Must be declared first, since the resources root and the file path below are both built from
    // it.
    testing_support::TempFolder folder;
    testing_support::ScopedResourcesRoot root{folder.Path()};
    const std::string file = folder.File("_Configuration/Test.json");

    SettingsAsset LoadWith(const std::string& json) {
        folder.Write("_Configuration/Test.json", json);
        return SettingsAsset::Load("Test");
    }
};

TEST_F(SettingsAssetTest, ReadsEveryKindOfField) {
    // "Big" is beyond the range of a 32-bit int and "Whole" is written as an integer, yet both
    // must read as floats.
    const SettingsAsset asset = LoadWith(R"({
        "On": true, "Count": 7, "Big": 4294967295, "Time": 0.25, "Tenth": 0.1, "Whole": 2, "Name": "Tile",
        "Names": ["a", "b"], "Tint": "#FF000080",
        "Curve": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                  {"time": 1, "value": 10, "inTangent": 0, "outTangent": 0}],
        "Inner": {"Depth": 3}, "Items": [{"Id": 1}, {"Id": 2}]})");
    EXPECT_EQ(asset.FilePath(), file);
    EXPECT_TRUE(asset.ReadBool("On"));
    EXPECT_EQ(asset.ReadInt("Count", 1, 64), 7);
    EXPECT_FLOAT_EQ(asset.ReadFloat("Time", 0), 0.25f);
    // Compared as doubles, 0.1 would fall below the minimum 0.1f and be refused, so this passes
    // only if the bound allows for float rounding.
    EXPECT_FLOAT_EQ(asset.ReadFloat("Tenth", 0.1f, 1), 0.1f);  // 0.1f lies just above 0.1
    EXPECT_FLOAT_EQ(asset.ReadFloat("Whole"), 2.0f);
    EXPECT_FLOAT_EQ(asset.ReadFloat("Big"), 4294967295.0f);
    EXPECT_EQ(asset.ReadString("Name"), "Tile");
    EXPECT_EQ(asset.ReadStringList("Names"), (std::vector<std::string>{"a", "b"}));
    // The last pair of digits is alpha: hexadecimal 80 is 128, hence 128/255.
    EXPECT_EQ(asset.ReadColor("Tint"), (engine::Color{1, 0, 0, 128 / 255.0f}));
    // Both tangents are flat, so the curve from 0 to 10 is symmetric and passes through 5 halfway.
    EXPECT_FLOAT_EQ(asset.ReadCurve("Curve").Evaluate(0.5f), 5.0f);
    EXPECT_EQ(asset.ReadObject("Inner").ReadInt("Depth"), 3);
    const std::vector<SettingsAsset> items = asset.ReadObjectList("Items");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].ReadInt("Id"), 2);
    EXPECT_TRUE(asset.Has("Inner"));
    EXPECT_FALSE(asset.Has("Outer"));
}

TEST_F(SettingsAssetTest, NestedObjectsOutliveTheirAsset) {
    // The outer asset is a temporary destroyed at the end of this statement, so the nested one
    // must keep its data alive by itself.
    const SettingsAsset inner = LoadWith(R"({"Inner": {"Depth": 3}})").ReadObject("Inner");
    EXPECT_EQ(inner.ReadInt("Depth"), 3);
}

struct ErrorCase {
    const char* json;
    // Does the one read that should throw; loading is left to the test.
    std::function<void(const SettingsAsset&)> read;
    const char* expected;  // the message after "<file>: "
};

TEST_F(SettingsAssetTest, EveryBadFieldGivesOneLineNamingFileAndField) {
    // Some values are valid JSON numbers and still do not fit: 1e300 is finite as a double but too
    // large for a float, 18446744073709551615 is the largest unsigned 64-bit value, and
    // -3000000000 lies below the smallest 32-bit int. The expected text names the allowed range as
    // the caller gave it, so "from 1 to 64" turns into ">= 1" when only a minimum is passed.
    // Nested fields carry their whole path, such as "Items[1].Id".
    const ErrorCase cases[] = {
        {R"({})", [](auto& a) { a.ReadFloat("MergeTime", 0); }, R"(field "MergeTime": missing)"},
        {R"({"MergeTime": "fast"})", [](auto& a) { a.ReadFloat("MergeTime", 0); },
         R"(field "MergeTime": expected a number >= 0)"},
        {R"({"MergeTime": -0.5})", [](auto& a) { a.ReadFloat("MergeTime", 0); },
         R"(field "MergeTime": expected a number >= 0)"},
        {R"({"F": 1e300})", [](auto& a) { a.ReadFloat("F"); }, R"(field "F": expected a number)"},
        {R"({"Width": 65})", [](auto& a) { a.ReadInt("Width", 1, 64); },
         R"(field "Width": expected an integer from 1 to 64)"},
        {R"({"Width": 0})", [](auto& a) { a.ReadInt("Width", 1, 64); },
         R"(field "Width": expected an integer from 1 to 64)"},
        {R"({"Width": 2.5})", [](auto& a) { a.ReadInt("Width", 1); }, R"(field "Width": expected an integer >= 1)"},
        {R"({"N": 18446744073709551615})", [](auto& a) { a.ReadInt("N"); }, R"(field "N": expected an integer)"},
        {R"({"N": -3000000000})", [](auto& a) { a.ReadInt("N"); }, R"(field "N": expected an integer)"},
        {R"({"On": 1})", [](auto& a) { a.ReadBool("On"); }, R"(field "On": expected true or false)"},
        {R"({"Name": null})", [](auto& a) { a.ReadString("Name"); }, R"(field "Name": expected a string)"},
        {R"({"Names": "a"})", [](auto& a) { a.ReadStringList("Names"); },
         R"(field "Names": expected a list of strings)"},
        {R"({"Names": ["a", 2]})", [](auto& a) { a.ReadStringList("Names"); },
         R"(field "Names[1]": expected a string)"},
        {R"({"Tint": "#12345"})", [](auto& a) { a.ReadColor("Tint"); },
         R"(field "Tint": expected a colour "#RRGGBB" or "#RRGGBBAA")"},
        {R"({"Tint": "red"})", [](auto& a) { a.ReadColor("Tint"); },
         R"(field "Tint": expected a colour "#RRGGBB" or "#RRGGBBAA")"},
        {R"({"Curve": []})", [](auto& a) { a.ReadCurve("Curve"); },
         R"(field "Curve": expected a non-empty list of keyframes)"},
        {R"({"Curve": [{"time": 0, "value": 0, "inTangent": 0}]})", [](auto& a) { a.ReadCurve("Curve"); },
         R"(field "Curve[0].outTangent": missing)"},
        {R"({"Curve": [{"time": 1, "value": 0, "inTangent": 0, "outTangent": 0},
                       {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]})",
         [](auto& a) { a.ReadCurve("Curve"); }, R"(field "Curve[1].time": expected a time after the previous key's)"},
        {R"({"Curve": [{"time": 0, "value": 1001, "inTangent": 0, "outTangent": 0}]})",
         [](auto& a) { a.ReadCurve("Curve"); }, R"(field "Curve[0].value": expected a number from -1000 to 1000)"},
        {R"({"Inner": []})", [](auto& a) { a.ReadObject("Inner"); }, R"(field "Inner": expected an object)"},
        {R"({"Inner": {"x": "a"}})", [](auto& a) { a.ReadObject("Inner").ReadInt("x"); },
         R"(field "Inner.x": expected an integer)"},
        {R"({"Items": [{"Id": 1}, 2]})", [](auto& a) { a.ReadObjectList("Items"); },
         R"(field "Items[1]": expected an object)"},
        {R"({"Items": [{"Id": 1}, {"Id": true}]})", [](auto& a) { a.ReadObjectList("Items")[1].ReadInt("Id"); },
         R"(field "Items[1].Id": expected an integer)"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.json);
        // Loaded outside the try block, so an error at load time is not mistaken for the field
        // error under test.
        const SettingsAsset asset = LoadWith(c.json);
        try {
            c.read(asset);
            // Reached only if the read did not throw; without it such a case would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& error) {
            EXPECT_EQ(error.what(), file + ": " + c.expected);
        }
    }
}

TEST_F(SettingsAssetTest, FileErrorsNameTheFile) {
    const auto messageOf = [](const std::function<void()>& load) -> std::string {
        try {
            load();
        } catch (const SettingsError& error) {
            return error.what();
        }
        return "no error";
    };
    // Has to come before the first LoadWith, which creates the file.
    EXPECT_EQ(messageOf([] { SettingsAsset::Load("Test"); }), file + ": missing settings asset");

    const std::string invalid = messageOf([&] { LoadWith("{\n  \"Width\": 5,\n}"); });
    // Compares just the start, since the rest is the parser's own wording; the next check keeps
    // the message to one line.
    EXPECT_EQ(invalid.rfind(file + ": invalid JSON: parse error at line 3, column 1: ", 0), 0u) << invalid;
    EXPECT_EQ(invalid.find('\n'), std::string::npos) << invalid;

    EXPECT_EQ(messageOf([&] { LoadWith("[1, 2]"); }), file + ": expected a JSON object at the top");

    // Numbers too large for a double: the path of the field is found again from the text.
    EXPECT_EQ(messageOf([&] { LoadWith("{\"N\": 1e400}"); }),
              file + ": field \"N\": number out of range 1e400 at line 1, column 7");
    // Column 18 is the minus sign, where the number starts, and the index [1] counts from zero.
    EXPECT_EQ(messageOf([&] { LoadWith("{\n  \"A\": {\"B\": [1, -1e400]}\n}"); }),
              file + ": field \"A.B[1]\": number out of range -1e400 at line 2, column 18");
    // The object, the inner list and the string each count as one element, so the bad number has
    // index 3; the 1 and 2 nested inside them must not be counted.
    EXPECT_EQ(messageOf([&] { LoadWith(R"({"L": [{"x": 1}, [2], "s", 1e999], "M": 0})"); }),
              file + ": field \"L[3]\": number out of range 1e999 at line 1, column 28");

    // Puts a folder in the file's place: the path exists but cannot be read as a file, which gives
    // a different message from a missing asset.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(messageOf([] { SettingsAsset::Load("Test"); }), file + ": cannot read the settings asset");
}

}  // namespace
