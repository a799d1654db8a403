#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/TextCodec.h"
#include "support/UserTexts.h"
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

TEST(TextCodec, FilesAreReadAsUtf8WhenMarkedOrValidUtf8WithHighBytes) {
    const struct Case {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"\xEF\xBB\xBFplain", "plain"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"ascii\r\n", "ascii\r\n"},
        // A byte-order mark makes the file UTF-8 whatever follows: a byte no sequence takes is its 1252
        // character.
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9 caf\xE9",
         "caf\xC3\xA9 caf\xC3\xA9"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFtwo marks", "\xEF\xBB\xBFtwo marks"},
        // A marked file cut inside its last character (an append killed): the rest reads as written.
        {"\xEF\xBB\xBF"
         "CAF\xC3\x89\xE2\x80\x93"
         "BAR\r\nCAF\xC3",
         "CAF\xC3\x89\xE2\x80\x93"
         "BAR\r\nCAF\xC3\x83"},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n\xF0\x9F\x98",
         "caf\xC3\xA9\r\n\xC3\xB0\xC5\xB8\xCB\x9C"},
        {"\xEF\xBB\xBF\xE2", "\xC3\xA2"},
        // Without the mark, a file UTF-8 cannot read whole is 1252, as it always was: a 1252 file may well
        // end in a byte that leads a sequence (CAFÉ–BAR café).
        {"CAF\xC9\x96"
         "BAR caf\xE9",
         "CAF\xC3\x89\xE2\x80\x93"
         "BAR caf\xC3\xA9"},
        {"caf\xC3\xA9 \xE2\x41", "caf\xC3\x83\xC2\xA9 \xC3\xA2\x41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(decodeFileText(c.bytes), c.text);
    }
}

// A text that 1252 holds whole keeps its 1252 bytes, as the program always wrote them, unless those would
// read as UTF-8; that text, and every text holding a character 1252 cannot hold, goes into its file as UTF-8
// after a byte-order mark.
TEST(TextCodec, AFileReadsBackAsWritten) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct Case {
        std::string text;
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
        {"\xC3\xAF\xC2\xBB\xC2\xBF"
         "after",
         bom + "\xC3\xAF\xC2\xBB\xC2\xBF"
               "after"},                                                             // ï»¿: a mark in 1252
        {"\xE6\x97\xA5\xE6\x9C\xAC Sales", bom + "\xE6\x97\xA5\xE6\x9C\xAC Sales"},  // 日本 Sales
        {"\xEF\xBB\xBF"
         "first",
         bom + "\xEF\xBB\xBF"
               "first"},  // a text opening with U+FEFF
        {"na\xC3\xAF"
         "ve \xF0\x9F\x98\x80",
         bom + "na\xC3\xAF"
               "ve \xF0\x9F\x98\x80"},  // naïve 😀
        {"plain\r\n", "plain\r\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fileBytesFromUtf8(c.text), c.bytes);
        EXPECT_EQ(decodeFileText(c.bytes), c.text);
    }
    // A malformed byte in memory is stored as the character 1252 reads it as; nothing is lost.
    EXPECT_EQ(storedText("caf\xE9 \xE6\x97\xA5"), "caf\xC3\xA9 \xE6\x97\xA5");
    EXPECT_EQ(decodeFileText(fileBytesFromUtf8("caf\xE9 \xE6\x97\xA5")), "caf\xC3\xA9 \xE6\x97\xA5");

    std::mt19937 random(50);
    for (int i = 0; i < 5000; ++i) {
        const std::string text = test::randomUserText(random, 12);
        const std::string bytes = fileBytesFromUtf8(text);
        ASSERT_EQ(decodeFileText(bytes), text) << bytes;
        EXPECT_TRUE(bytes.starts_with(bom) || (fitsWindows1252(text) && bytes == windows1252FromUtf8(text)))
            << bytes;
    }
}

// Entries appended one after another to a file of each kind: the file keeps reading as it did (a 1252 file
// as 1252 until an entry 1252 cannot hold rewrites it in UTF-8, a UTF-8 file as UTF-8), and reads back as
// what it held followed by the entries.
TEST(TextCodec, AnAppendedFileReadsBackAsWritten) {
    const struct Start {
        const char* what;
        std::string bytes;
        std::string text;
    } starts[] = {
        {"new", "", ""},
        {"ASCII", "plain\r\n", "plain\r\n"},
        {"Windows-1252", "caf\xE9 \x81\r\n", "caf\xC3\xA9 \xC2\x81\r\n"},
        {"UTF-8 written before files were marked", "caf\xC3\xA9\r\n", "caf\xC3\xA9\r\n"},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         "caf\xC3\xA9\r\n"},
        {"marked with a 1252 byte",
         "\xEF\xBB\xBF"
         "caf\xE9\r\n",
         "caf\xC3\xA9\r\n"},
    };
    std::mt19937 random(1252);
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        const FileTextReading before = fileTextReading(start.bytes);
        for (int file = 0; file < 300; ++file) {
            std::string bytes = start.bytes;
            std::string text = start.text;
            bool rewritten = false;
            for (int entry = 0; entry < 4; ++entry) {
                const std::string line = test::randomUserText(random, 6) + "\r\n";
                std::optional<std::string> appended =
                    appendedBytesFromUtf8(line, fileTextReading(bytes), bytes.empty());
                if (!appended) {
                    bytes = utf8FileBytes(bytes);
                    ASSERT_EQ(decodeFileText(bytes), text);
                    appended = appendedBytesFromUtf8(line, fileTextReading(bytes), false);
                    rewritten = true;
                }
                ASSERT_TRUE(appended);
                bytes += *appended;
                text += line;
                ASSERT_EQ(decodeFileText(bytes), text);
            }
            if (!rewritten) {
                EXPECT_TRUE(bytes.starts_with(start.bytes));
            }
            // A file that took UTF-8 is marked; any other kept reading as it did.
            if (rewritten || before == FileTextReading::markedUtf8) {
                EXPECT_EQ(fileTextReading(bytes), FileTextReading::markedUtf8);
            } else if (before != FileTextReading::ascii) {
                EXPECT_EQ(fileTextReading(bytes), before);
            }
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
                                 "eight ascii bytes then \xC3\xA9 after them \xC3",
                                 "\xEF\xBB\xBF marked then \xE9 1252"};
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
    EXPECT_EQ(fileTextReading("caf\xC3\xA9 \xE2\x82"), FileTextReading::windows1252);
    EXPECT_EQ(fileTextReading("\xEF\xBB\xBF caf\xE9 \xE2\x82"), FileTextReading::markedUtf8);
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
