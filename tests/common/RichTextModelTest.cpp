#include "common/RichTextModel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/ErrorReport.h"

namespace quovix {
namespace {

// Box positions:      A0 B1 CR2 LF3 _4 _5 C6 D7 CR8 LF9 E10 F11 (12)
// Document positions: A0 B1 sep2    _3 _4 C5 D6 sep7    E8  F9  (10)
const std::string kIndented = "AB\r\n  CD\r\nEF";

TEST(RichTextModel, LengthCountsCharactersAndLineBreaksAsTwo) {
    EXPECT_EQ(boxLength(kIndented), 12);
    EXPECT_EQ(boxLength(""), 0);
    EXPECT_EQ(boxLength("caf\xC3\xA9"), 4);
    EXPECT_EQ(boxLength("a\xF0\x9F\x98\x80"), 2);
    EXPECT_EQ(boxPositionOfByte("\xC3\xA9\r\nx", 4), 3);
}

TEST(RichTextModel, BoxAndDocumentPositionsMapBothWays) {
    struct Case {
        long box, document;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{4, 3}, Case{6, 5}, Case{10, 8}, Case{12, 10}}) {
        EXPECT_EQ(documentPositionOf(kIndented, c.box), c.document) << "box " << c.box;
        EXPECT_EQ(boxPositionOf(kIndented, c.document), c.box) << "document " << c.document;
    }
    // Between CR and LF falls after the line break; beyond the end gives the end.
    EXPECT_EQ(documentPositionOf(kIndented, 3), 3);
    EXPECT_EQ(documentPositionOf(kIndented, 99), 10);
    EXPECT_EQ(boxPositionOf(kIndented, 99), 12);

    // A character beyond the first plane is one box character, two UTF-16 units.
    const std::string emoji =
        "a\xF0\x9F\x98\x80"
        "b\r\n\xC3\xA9";
    EXPECT_EQ(documentPositionOf(emoji, 2), 3);
    EXPECT_EQ(boxPositionOf(emoji, 3), 2);
    EXPECT_EQ(documentPositionOf(emoji, 5), 5);
    EXPECT_EQ(boxPositionOf(emoji, 6), 6);
}

TEST(RichTextModel, LineOfAPosition) {
    struct Case {
        long position, line;
    };
    for (const Case& c :
         {Case{0, 0}, Case{2, 0}, Case{3, 0}, Case{4, 1}, Case{9, 1}, Case{10, 2}, Case{99, 2}}) {
        EXPECT_EQ(lineOfBoxPosition(kIndented, c.position), c.line) << "position " << c.position;
    }
}

TEST(RichTextModel, ActualLineRunsFromItsFirstToItsLastNonBlank) {
    EXPECT_EQ(actualLineSelection(kIndented, 0), (BoxSelection{0, 2}));
    EXPECT_EQ(actualLineSelection(kIndented, 1), (BoxSelection{6, 2}));  // "CD", not the indent
    EXPECT_EQ(actualLineSelection(kIndented, 2), (BoxSelection{10, 2}));
    EXPECT_EQ(actualLineSelection("AB\r\n  CD  \r\n", 1), (BoxSelection{6, 2}));
    EXPECT_EQ(actualLineSelection("AB\r\n", 1), (BoxSelection{4, 0}));
    EXPECT_EQ(actualLineSelection("\xC3\xA9\xC3\xA9\r\n x", 1), (BoxSelection{5, 1}));

    EXPECT_THROW(actualLineSelection(kIndented, 3), std::out_of_range);
    EXPECT_THROW(actualLineSelection(kIndented, -1), std::out_of_range);
    EXPECT_THROW(actualLineSelection("", 0), std::out_of_range);
}

TEST(RichTextModel, PhraseStartsIncludeOverlapsAndHonourCase) {
    EXPECT_EQ(phraseStarts("aaa", "aa"), (std::vector<long>{0, 1}));
    EXPECT_EQ(phraseStarts("aaa", "AA"), std::vector<long>{});
    EXPECT_EQ(phraseStarts("ab", "abc"), std::vector<long>{});
    EXPECT_EQ(phraseStarts("ab", ""), std::vector<long>{});
    EXPECT_EQ(phraseStarts("\xC3\xA9\r\nxx x", "x"), (std::vector<long>{3, 4, 6}));
    EXPECT_EQ(phraseStarts("Note\r\n\r\nNote", "Note\r\n\r\n"), std::vector<long>{0});
}

TEST(RichTextModel, SplitterKeepsEmptyLinesAndDropsLinesOfBlanks) {
    struct Case {
        std::string text;
        long count;
        std::vector<std::string> lines;  // 1 to count
        std::string textAfter;
    };
    const Case cases[] = {
        {"one\r\n   \r\n\r\ntwo", 3, {"one", "", "two"}, "one\r\n   \r\n\r\ntwo\r\n"},
        {"", 1, {""}, "\r\n"},
        {"     ", 1, {""}, "\r\n"},
        {"  Private Function F()  ", 1, {"Private Function F()"}, "Private Function F()\r\n"},
        {"a\r\n\r \n\r\nb", 2, {"a", "b"}, "a\r\n\r \n\r\nb\r\n"},
        {"\r \n", 0, {}, "\r \n\r\n"},  // blanks and a stray CR and LF: no line at all
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        std::vector<std::string> lines{"left", "over"};
        long count = -1;
        RtbTextSplitterLRTB(text, lines, count);
        EXPECT_EQ(text, c.textAfter);
        ASSERT_EQ(count, c.count) << c.text;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + count), c.lines) << c.text;
        // Element 0 keeps the first piece; the list is as long as the pieces.
        EXPECT_EQ(lines[0], crLfPieces(text)[0]);
        EXPECT_EQ(lines.size(), crLfPieces(text).size());
    }
    EXPECT_TRUE(recordedErrors().empty());
}

}  // namespace
}  // namespace quovix
