#include <gtest/gtest.h>

#include "common/TextCodec.h"

namespace quovix {
namespace {

TEST(TextCodec, EveryByteSurvivesDecodeAndReencode) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = utf8FromWindows1252(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(windows1252FromUtf8(utf8), all);
}

TEST(TextCodec, CodePageCharactersBothWays) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    } cases[] = {{0x41, "A"},
                 {0x80, "\xE2\x82\xAC"},  // euro sign
                 {0x81, "\xC2\x81"},      // undefined in 1252: its C1 code point
                 {0x92, "\xE2\x80\x99"},  // right single quote
                 {0x9F, "\xC5\xB8"},      // Y with diaeresis
                 {0xA0, "\xC2\xA0"},
                 {0xAE, "\xC2\xAE"},  // registered sign of the window captions
                 {0xE9, "\xC3\xA9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(utf8FromWindows1252(byte), c.utf8);
        EXPECT_EQ(windows1252FromUtf8(c.utf8), byte);
    }
}

TEST(TextCodec, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    EXPECT_EQ(windows1252FromUtf8("\xE6\x97\xA5\xE6\x9C\xAC ok"), "?? ok");  // two CJK characters
    EXPECT_EQ(windows1252FromUtf8("\xC2\x80"), "?");                         // a C1 code 1252 gives a glyph
    EXPECT_EQ(windows1252FromUtf8("\xF0\x9F\x98\x80"), "?");                 // one character, one mark
    EXPECT_EQ(windows1252FromUtf8("a\xC3"), "a?");                           // cut short
    EXPECT_EQ(windows1252FromUtf8("\xFF\xFE"), "??");
    EXPECT_EQ(windows1252FromUtf8("line\r\nnext"), "line\r\nnext");
}

TEST(TextCodec, Utf8Validity) {
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    const char* invalid[] = {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                             "\xC3",     "\xE2\x82",     "\x80",         "caf\xE9"};
    for (const char* bytes : invalid) EXPECT_FALSE(isValidUtf8(bytes)) << bytes;
}

TEST(TextCodec, FilesAreReadAsUtf8OnlyWhenTheyAreValidUtf8WithHighBytes) {
    EXPECT_EQ(decodeFileText("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBFplain"), "plain");
    EXPECT_EQ(decodeFileText("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(decodeFileText("\x93quoted\x94"), "\xE2\x80\x9Cquoted\xE2\x80\x9D");
    EXPECT_EQ(decodeFileText("ascii\r\n"), "ascii\r\n");
}

TEST(TextCodec, BareLineFeedsBecomeCrLf) {
    EXPECT_EQ(normaliseLineEndsToCrLf("a\nb\r\nc\rd\n\n"), "a\r\nb\r\nc\rd\r\n\r\n");
    EXPECT_EQ(normaliseLineEndsToCrLf("\n"), "\r\n");
    EXPECT_EQ(normaliseLineEndsToCrLf(""), "");
}

}  // namespace
}  // namespace quovix
