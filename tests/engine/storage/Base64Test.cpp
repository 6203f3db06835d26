/*
 * Checks encoding and decoding against fixed pairs, a round trip over the 256 byte values, and
 * malformed texts, for which Decode must give nullopt.
 */
#include "engine/storage/Base64.h"

#include <gtest/gtest.h>

using engine::Base64;

namespace {

struct Vector {
    // Read as a C string, so a zero byte would end it early; the round trip covers zero instead.
    const char* bytes;
    const char* encoded;
};

// RFC 4648, section 10, plus bytes that use "+" and "/".
const Vector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xfb\xff\xbf", "+/+/"},
};

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    for (const Vector& v : kVectors) {
        EXPECT_EQ(Base64::Encode(v.bytes), v.encoded) << v.encoded;
        EXPECT_EQ(Base64::Decode(v.encoded), std::optional<std::string>(v.bytes)) << v.encoded;
    }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
}

TEST(Base64Test, RejectsBadLengthsCharactersAndPadding) {
    // "Zg==Zm9v" has a good length but padding in the middle; "Zm-v" and "Zm_v" use the URL-safe
    // alphabet.
    for (const char* text : {"!!!", "Zg=", "Zm9", "Zm9vY", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v",
                             "Z===", "====", "Zg==Zm9v", "Z=g=", "Zm9v\xc3\xa9="}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
