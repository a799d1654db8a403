/*
 * Checks the libPrint helpers: splitting off the first word, turning non-printing characters into
 * blanks, the paper width for each size code, and WrapTextLP. FakePrinting records each printed
 * line with its text, position and page, and each rectangle it draws. The fixture starts one job
 * per test and reads back the first printout. The fixture reads back the first printout; a job
 * whose printLine always raises shows how a printer failure is logged.
 */
#include "services/libPrint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "platform/FakePrinting.h"

namespace quovix {
namespace {

using platform::FakePrinting;
using platform::FakePrintout;

// GetWordLP returns the first word and leaves the trimmed remainder in its argument; an empty or
// all-blank text gives "" for both.
TEST(libPrint, GetWordCutsTheFirstWordAndTrimsTheRest) {
    struct Case {
        std::string text, word, rest;
    };
    const Case cases[] = {
        {"  alpha   beta  ", "alpha", "beta"},
        {"one two three", "one", "two three"},
        {"  single  ", "single", ""},
        {"", "", ""},
        {"   ", "", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(GetWordLP(text), c.word) << '"' << c.text << '"';
        EXPECT_EQ(text, c.rest) << '"' << c.text << '"';
    }
}

// Each non-printing character becomes one blank, counted per character and not per byte: the
// two-byte NEL gives one blank, and CR LF gives two. Multi-byte UTF-8 letters stay as they are.
TEST(libPrint, NonPrintingCharactersBecomeBlanksAndPrintableOnesStay) {
    struct Case {
        std::string text, printable;
    };
    const Case cases[] = {
        {"a\tb~", "a b~"},
        {"x\x7Fy\x01z", "x y z"},
        {"two\r\nlines", "two  lines"},  // line breaks are WrapTextLP's business
        {"Caf\xC3\xA9 \xE2\x82\xAC 5 \xC2\xB1 1", "Caf\xC3\xA9 \xE2\x82\xAC 5 \xC2\xB1 1"},
        {"c1\xC2\x85here", "c1 here"},  // NEL, a C1 control
        {"\xE6\x97\xA5\xE2\x80\xA8\xF0\x9F\x98\x80\xE2\x80\xA9",
         "\xE6\x97\xA5 \xF0\x9F\x98\x80 "},  // line and paragraph separators
        {"EOF", "EOF"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(NonPrintToSpaceLP(text), c.printable) << c.text;
        EXPECT_EQ(text, c.printable) << c.text;
    }
}

// Codes 1 to 41 each have a width, with codes 24 to 26 giving -1. Any code outside 1 to 41 gives
// 0.
TEST(libPrint, PaperWidthRoundsEachKnownSizeHalvesToEven) {
    const long expected[] = {8, 8, 11, 17, 8,  6, 8, 12, 8, 8, 6, 10, 7, 8, 8, 10, 11, 8,  4, 4, 4,
                             4, 5, -1, -1, -1, 4, 6, 13, 9, 4, 4, 10, 7, 7, 4, 4,  4,  15, 8, 8};
    for (long code = 1; code <= 41; ++code) {
        EXPECT_EQ(PaperWidth(code), expected[code - 1]) << "code " << code;
    }
    for (long code : {0L, -1L, 42L, 256L}) EXPECT_EQ(PaperWidth(code), 0) << "code " << code;
}

// The fake prints 10 point text 120 twips a character, 240 twips a line.
class WrapText : public ::testing::Test {
protected:
    static constexpr double kChar = 120;
    static constexpr double kLine = 240;

    void SetUp() override {
        clearRecordedErrors();
        // Each startJob adds a printout to printing_.printouts, and the helpers read only the
        // first one.
        job_ = printing_.startJob("QUOVIX Advice");
        job_->setFont("Arial", 10);
    }

    // Prints between left 500 and room for `columns` characters, top 300.
    const FakePrintout& print(const std::string& text, int columns, bool box = false) {
        // The right edge is 500 plus the columns times 120 twips; 40 columns, for example, end at
        // 5300.
        WrapTextLP(*job_, text, 500, 500 + columns * kChar, 300, box);
        return printing_.printouts.front();
    }

    std::vector<std::string> printedTexts() const {
        std::vector<std::string> texts;
        for (const FakePrintout::Line& line : printing_.printouts.front().lines) texts.push_back(line.text);
        return texts;
    }

    FakePrinting printing_;
    std::unique_ptr<platform::PrintJob> job_;
};

TEST_F(WrapText, WordsThatFitShareALineFromTheLeftEdgeDown) {
    const FakePrintout& out = print("one two  three", 40);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0].text, "one two three");
    EXPECT_EQ(out.lines[0].x, 500);
    EXPECT_EQ(out.lines[0].y, 300);
    EXPECT_TRUE(out.rectangles.empty());
}

TEST_F(WrapText, AWordThatDoesNotFitStartsTheNextLine) {
    // "aaaa bbbb" fills the nine columns exactly; "cccc" goes below.
    const FakePrintout& out = print("aaaa bbbb cccc", 9);
    EXPECT_EQ(printedTexts(), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    // The second line starts again at the left edge, one line height lower at 540.
    EXPECT_EQ(out.lines[1].x, 500);
    EXPECT_EQ(out.lines[1].y, 300 + kLine);
}

TEST_F(WrapText, AWordWiderThanTheSpaceStandsAlone) {
    // Words are never split: a word longer than three columns is printed on its own line.
    print("a verylongword b", 3);
    EXPECT_EQ(printedTexts(), (std::vector<std::string>{"a", "verylongword", "b"}));
}

TEST_F(WrapText, LineBreaksAreTheTextsOwnAndEofIsAWord) {
    // CR LF and a lone LF each end a line. An empty line gives an empty entry, and the final CR LF
    // adds one more; "EOF" in the text is printed like any other word.
    print("first\r\n\r\nsecond EOF third\nfourth\r\n", 40);
    const std::vector<std::string> expected{"first", "", "second EOF third", "fourth", ""};
    EXPECT_EQ(printedTexts(), expected);
}

TEST_F(WrapText, TabsAndLoneCarriageReturnsSeparateWordsAndLettersBeyondAsciiPrint) {
    // A tab and a lone CR separate words as a single blank, and the accented letters reach the
    // printer unchanged.
    print("Caf\xC3\xA9\tna\xC3\xAFve\rword", 40);
    EXPECT_EQ(printedTexts(), std::vector<std::string>{"Caf\xC3\xA9 na\xC3\xAFve word"});
}

TEST_F(WrapText, ALongTextGoesOnToNewPagesEachStartingAtTheTop) {
    // The SetUp printout is cleared and a new job started, so that the smaller page height applies
    // and the new printout comes first.
    printing_.printouts.clear();
    printing_.pageHeight = 300 + 3 * kLine;  // three lines to a page
    job_ = printing_.startJob("QUOVIX Advice");
    job_->setFont("Arial", 10);
    // Lines fall at 300, 540 and 780; a fourth would start at 1020, the page height, so it opens
    // page 2 back at 300, and seven lines take three pages.
    const FakePrintout& out = print("l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7", 40);

    EXPECT_EQ(out.pages, 3);
    ASSERT_EQ(out.lines.size(), 7u);
    const int pages[] = {1, 1, 1, 2, 2, 2, 3};
    const double ys[] = {300, 540, 780, 300, 540, 780, 300};
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        EXPECT_EQ(out.lines[i].page, pages[i]) << out.lines[i].text;
        EXPECT_EQ(out.lines[i].y, ys[i]) << out.lines[i].text;
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(WrapText, ABoxInsetsTheTextAndOutlinesIt) {
    // Insets: half an "x" across (60), half the font size in points down (100).
    const FakePrintout& out = print("one two", 40, true);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0].x, 560);
    EXPECT_EQ(out.lines[0].y, 400);
    ASSERT_EQ(out.rectangles.size(), 1u);
    const FakePrintout::Rectangle& r = out.rectangles[0];
    EXPECT_EQ(r.x1, 500);
    EXPECT_EQ(r.y1, 300);
    EXPECT_EQ(r.x2, 500 + 40 * kChar);
    EXPECT_EQ(r.y2, 400 + kLine + 100);
}

// A printer that refuses every line.
class RefusingPrintJob : public platform::PrintJob {
public:
    double currentX() const override { return 0; }
    double currentY() const override { return 0; }
    void setCurrentX(double) override {}
    void setCurrentY(double) override {}
    void setFont(const std::string&, double) override {}
    double fontPoints() const override { return 10; }
    double textWidth(const std::string&) override { return 0; }
    double textHeight() override { return 240; }
    void printLine(const std::string&) override { raiseError(482, "Printer error", "Printer"); }
    double pageHeight() override { return 16838; }
    void newPage() override {}
    void drawRectangle(double, double, double, double) override {}
    int paperSizeCode() override { return 9; }
    bool endDocument() override { return false; }
    std::string outputFile() const override { return {}; }
};

TEST(libPrint, APrinterFailureIsLoggedAndPrintingStops) {
    clearRecordedErrors();
    RefusingPrintJob printer;
    // WrapTextLP catches the raised error and logs it once under its own name and module, printing
    // nothing more after the failure.
    WrapTextLP(printer, "one\r\ntwo", 500, 5000, 300, false);
    ASSERT_EQ(recordedErrors().size(), 1u);
    const ErrorInfo& e = recordedErrors().front();
    EXPECT_EQ(e.number, 482);
    EXPECT_EQ(e.procedure, "WrapTextLP");
    EXPECT_EQ(e.module, "libPrint");
    clearRecordedErrors();
}

}  // namespace
}  // namespace quovix
