#include "engine/storage/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

namespace {

TEST(Utf8Test, AcceptsWellFormedText) {
    for (const char* text :
         {"", "plain", "\xc3\xa9t\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x8e\xb2", "\xf4\x8f\xbf\xbf", "\xed\x9f\xbf"}) {
        EXPECT_TRUE(Utf8::IsValid(text)) << text;
    }
}

TEST(Utf8Test, RejectsMalformedSequences) {
    const char* cases[] = {
        "\x80",              // continuation without a lead
        "\xc3",              // cut short
        "\xc0\xaf",          // overlong "/"
        "\xe0\x80\xaf",      // overlong, three bytes
        "\xed\xa0\x80",      // surrogate U+D800
        "\xf4\x90\x80\x80",  // above U+10FFFF
        "\xf5\x80\x80\x80",  // lead byte that cannot occur
        "\xe2\x28\xa1",      // second byte is no continuation
        "\xf0\x9f\x8e",      // four-byte sequence cut short
        "\xff",
    };
    for (const char* text : cases) EXPECT_FALSE(Utf8::IsValid(text)) << testing::PrintToString(text);
}

}  // namespace
