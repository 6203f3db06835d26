/*
 * Sends text through the save encoding and back, pins one result as the Base64 of its UTF-8 bytes,
 * and expects an empty string where the input cannot be converted.
 */
#include "game/core/SaveEncoding.h"

#include <gtest/gtest.h>

using game::SaveEncoding;

namespace {

TEST(SaveEncodingTest, DecodeUndoesEncode) {
    for (const char* text :
         {"a", "{\"Level\":0}", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2 \xe6\x95\xb0\xe5\xad\x97"}) {
        EXPECT_EQ(SaveEncoding::Decode(SaveEncoding::Encode(text)), text) << text;
    }
    EXPECT_EQ(SaveEncoding::Encode("caf\xc3\xa9"), "Y2Fmw6k=");
}

TEST(SaveEncodingTest, EmptyAndInvalidInputGiveEmptyText) {
    EXPECT_EQ(SaveEncoding::Encode(""), "");
    EXPECT_EQ(SaveEncoding::Decode(""), "");
    EXPECT_EQ(SaveEncoding::Decode("!!!"), "");
    // Base64 comes in groups of four characters; a group of three is refused, not padded.
    EXPECT_EQ(SaveEncoding::Decode("Zm9"), "");
    EXPECT_EQ(SaveEncoding::Decode("/w=="), "");      // the byte 0xFF, which is no UTF-8
    EXPECT_EQ(SaveEncoding::Encode("\xff\xfe"), "");  // bytes that are no text
}

}  // namespace
