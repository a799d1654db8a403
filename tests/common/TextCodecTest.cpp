#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/TextCodec.h"
#include "support/Windows1252Texts.h"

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

// A text whose 1252 bytes are UTF-8 as they stand goes into its file as UTF-8 after a byte-order mark; every
// other text keeps its 1252 bytes, as the program always wrote them.
TEST(TextCodec, AFileReadsBackAsWritten) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct Case {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"CAF\xC3\x89\xE2\x80\x93"
         "BAR",
         bom + "CAF\xC3\x89\xE2\x80\x93"
               "BAR"},                                     // CAFÉ–BAR: C9 96 is UTF-8
        {"\xC3\x9C\xC2\xA3", bom + "\xC3\x9C\xC2\xA3"},    // Ü£
        {"\xC3\x83\xC2\xA9t", bom + "\xC3\x83\xC2\xA9t"},  // Ã©t: C3 A9 is é in UTF-8
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},      // café €: 1252
        {"CAF\xC3\x89\xE2\x80\x93"
         "BAR caf\xC3\xA9",
         "CAF\xC9\x96"
         "BAR caf\xE9"},       // é alone is no UTF-8
        {"\xC2\x81", "\x81"},  // undefined in 1252
        // ï»¿ opening a text: its 1252 bytes are a byte-order mark.
        {"\xC3\xAF\xC2\xBB\xC2\xBF"
         "after",
         bom + "\xC3\xAF\xC2\xBB\xC2\xBF"
               "after"},
        {"plain\r\n", "plain\r\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fileBytesFromUtf8(c.text), c.bytes);
        EXPECT_EQ(decodeFileText(c.bytes), c.text);
    }
    // What 1252 cannot hold reads back as "?" from either kind of file.
    EXPECT_EQ(decodeFileText(fileBytesFromUtf8("\xC3\x89\xE2\x80\x93 \xD0\x96")), "\xC3\x89\xE2\x80\x93 ?");
    EXPECT_EQ(storedText("\xD0\x96 \xC3\xA9"), "? \xC3\xA9");

    std::mt19937 random(50);
    for (int i = 0; i < 5000; ++i) {
        const std::string text = test::randomWindows1252Text(random, 12);
        const std::string bytes = fileBytesFromUtf8(text);
        ASSERT_EQ(decodeFileText(bytes), text) << bytes;
        EXPECT_TRUE(bytes.starts_with(bom) || bytes == windows1252FromUtf8(text)) << bytes;
    }
}

// Entries appended one after another to a file of each kind: the file keeps reading as it did (a 1252 file
// as 1252, a UTF-8 file as UTF-8), and reads back as what it held followed by the entries.
TEST(TextCodec, AnAppendedFileReadsBackAsWritten) {
    const struct Start {
        const char* what;
        std::string bytes;
        std::string text;
    } starts[] = {
        {"new", "", ""},
        {"ASCII", "plain\r\n", "plain\r\n"},
        {"Windows-1252", "caf\xE9\r\n", "caf\xC3\xA9\r\n"},
        {"UTF-8", "caf\xC3\xA9\r\n", "caf\xC3\xA9\r\n"},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         "caf\xC3\xA9\r\n"},
    };
    std::mt19937 random(1252);
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        const FileTextReading before = fileTextReading(start.bytes);
        for (int file = 0; file < 300; ++file) {
            std::string bytes = start.bytes;
            std::string text = start.text;
            for (int entry = 0; entry < 4; ++entry) {
                const std::string line = test::randomWindows1252Text(random, 6) + "\r\n";
                bytes += appendedBytesFromUtf8(line, fileTextReading(bytes), bytes.empty());
                text += line;
                ASSERT_EQ(decodeFileText(bytes), text);
            }
            EXPECT_TRUE(before == FileTextReading::ascii || fileTextReading(bytes) == before);
            EXPECT_TRUE(bytes.starts_with(start.bytes));
        }
    }
}

// A file read in pieces reads as it does whole, wherever the pieces are cut.
TEST(TextCodec, AFileReadInPiecesReadsAsAWhole) {
    const std::string files[] = {"",
                                 "plain ascii text",
                                 "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 end",
                                 "\xEF\xBB\xBF"
                                 "marked",
                                 "caf\xE9 1252",
                                 "ends inside \xE2\x82",
                                 "\xE2\x41\x42 cut then wrong",
                                 "eight ascii bytes then \xC3\xA9 after them \xC3"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const FileTextReading whole = fileTextReading(file);
        for (std::size_t cut = 0; cut <= file.size(); ++cut) {
            FileTextReadingScan scan;
            scan.add(file.substr(0, cut));
            scan.add(file.substr(cut));
            EXPECT_EQ(scan.reading(), whole) << cut;
        }
        FileTextReadingScan byteByByte;
        for (const char c : file) byteByByte.add(std::string(1, c));
        EXPECT_EQ(byteByByte.reading(), whole);
    }
    EXPECT_EQ(fileTextReading("plain"), FileTextReading::ascii);
    EXPECT_EQ(fileTextReading("caf\xE9"), FileTextReading::windows1252);
    EXPECT_EQ(fileTextReading("caf\xC3\xA9"), FileTextReading::utf8);
    FileTextReadingScan settled;
    settled.add("caf\xE9 ");
    EXPECT_TRUE(settled.settled());
    settled.add("\xC3\xA9");
    EXPECT_EQ(settled.reading(), FileTextReading::windows1252);
}

TEST(TextCodec, BareLineFeedsBecomeCrLf) {
    EXPECT_EQ(normaliseLineEndsToCrLf("a\nb\r\nc\rd\n\n"), "a\r\nb\r\nc\rd\r\n\r\n");
    EXPECT_EQ(normaliseLineEndsToCrLf("\n"), "\r\n");
    EXPECT_EQ(normaliseLineEndsToCrLf(""), "");
}

}  // namespace
}  // namespace quovix
