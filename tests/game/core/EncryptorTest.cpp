/*
 * Checks that text survives Base64 in both directions and that input which cannot be converted
 * gives empty text instead of an error.
 */
#include "game/core/Encryptor.h"

#include <gtest/gtest.h>

using game::Encryptor;

namespace {

TEST(EncryptorTest, DecryptUndoesEncrypt) {
    for (const char* text :
         {"a", "{\"Level\":0}", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2 \xe6\x95\xb0\xe5\xad\x97"}) {
        EXPECT_EQ(Encryptor::DecryptBase64(Encryptor::EncryptBase64(text)), text) << text;
    }
    // Five UTF-8 bytes make eight characters, the last of them padding.
    EXPECT_EQ(Encryptor::EncryptBase64("caf\xc3\xa9"), "Y2Fmw6k=");
}

TEST(EncryptorTest, EmptyAndInvalidInputGiveEmptyText) {
    EXPECT_EQ(Encryptor::EncryptBase64(""), "");
    EXPECT_EQ(Encryptor::DecryptBase64(""), "");
    EXPECT_EQ(Encryptor::DecryptBase64("!!!"), "");
    // Three characters without padding are refused, not completed.
    EXPECT_EQ(Encryptor::DecryptBase64("Zm9"), "");
    EXPECT_EQ(Encryptor::DecryptBase64("/w=="), "");      // the byte 0xFF, which is no UTF-8
    EXPECT_EQ(Encryptor::EncryptBase64("\xff\xfe"), "");  // bytes that are no text
}

}  // namespace
