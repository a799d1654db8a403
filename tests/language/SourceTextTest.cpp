/*
 * Checks how single instruction words become one line of Basic or C, how a word's bit fields are
 * laid out in hexadecimal and binary, and how function headers, footers, problem titles, page
 * listings and the built-in example listings are written. The SourceText fixture installs a small
 * made-up Environment whose method names, classes and property names give the writer something to
 * resolve, and PageListing adds a three-word page on top of it. The writer reads the method class
 * from lngMethodClassGP and the problem description from strProblemDescriptionGP, so each test
 * sets these globals before calling it. Problems the writer meets are recorded and read back
 * through recordedErrors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "language/CurrentEnvironment.h"
#include "language/PageListingWriter.h"
#include "language/prjGeneral.h"
#include "language/prjStringReturn.h"

namespace quovix {
namespace {

using engine::Word;

// Fields 1 to 11 in record order: Type LHS EPrp Opr RHS1 Prop1 RHS2 Prop2 Goto Method Steps.
Word wordOf(std::initializer_list<std::int32_t> fields) {
    // Values go into record[1] onward in the order given; record[0] and any fields past the last
    // value stay 0, so wordOf({7}) is a call word with every other field 0.
    engine::InstructionRecord record{};
    std::size_t i = 1;
    for (std::int32_t value : fields) record[i++] = value;
    return engine::InstructionsToCurrency(record);
}

std::vector<std::string> crLfLines(const std::string& text) {
    return splitText(text, "\r\n");
}

class SourceText : public ::testing::Test {
protected:
    void SetUp() override {
        resetCurrentEnvironment();
        clearRecordedErrors();
        CurrentQuosRecord& current = CurrentQuosGP;
        // Method n is entry n in both this list and the class list; Oddball, number 7, has class
        // 5, which the call tests use as a class the writer cannot write.
        current.strMethodNames = {
            "",        "SquareRoot",      "DistBtwn2Objcts", "Reset",  "NextStep", "Wait",        "Sin",
            "Oddball", "R_Tngnts_S_AntC", "ObjectsHeadWest", "AddTwo", "Constant", "ObjectNumber"};
        current.lngMethodClasses = {0, 1, 12, 23, 21, 21, 1, 5, 22, 23, 2, 1, 1};
        // Environment property 1 is "West" and object properties 1 to 3 are XAxis, YAxis and
        // Speed; property numbers past these read as bare numbers.
        current.strEnvPropertyNames = {"", "West"};
        current.strPropertyNames = {"", "XAxis", "YAxis", "Speed"};
    }
    // Reset again so the made-up tables do not reach tests outside this fixture.
    void TearDown() override { resetCurrentEnvironment(); }

    // Both helpers set the class global the writer reads; the default of 32 lines keeps jump
    // targets below 32 written as line numbers.
    std::string basic(Word word, std::int32_t methodClass, std::int32_t lines = 32) {
        lngMethodClassGP = methodClass;
        return IntegerToVbOrCppPSR(word, lines, kCodeLanguageBasic, "test");
    }
    std::string cText(Word word, std::int32_t methodClass, std::int32_t lines = 32) {
        lngMethodClassGP = methodClass;
        return IntegerToVbOrCppPSR(word, lines, kCodeLanguageC, "test");
    }
};

// --- the word's hexadecimal and field texts

TEST(BitAnalysis, WritesTheFieldsOfEachWordInDecimal) {
    struct Case {
        Word word;
        const char* text;
    };
    // Each word is written as "&H" and 16 hex digits, then the eleven fields in decimal in fixed
    // columns; the all-ones word shows each field at its largest value, 7 3 31 3 7 31 7 31 15 127
    // 127, that is widths of 3, 2, 5, 2, 3, 5, 3, 5, 4, 7 and 7 bits.
    const Case cases[] = {
        {static_cast<Word>(0xB33333251FD4EFD8ULL),
         "&HB33333251FD4EFD8    5   0      6   2    4     25    5      3    14       78      108  "},
        {static_cast<Word>(0x2A0A7468CF67A4A5ULL),
         "&H2A0A7468CF67A4A5    1   2      1   0    5      3    0     25    11      122       82  "},
        {static_cast<Word>(0x8217223A0B185E97ULL),
         "&H8217223A0B185E97    4   0      2   2    0     17    2      1     8        5       75  "},
        {0, "&H0000000000000000    0   0      0   0    0      0    0      0     0        0        0  "},
        {-1, "&HFFFFFFFFFFFFFFFF    7   3     31   3    7     31    7     31    15      127      127  "},
        // A high half of few digits is still padded to eight.
        {0x1234, "&H0000000000001234    0   0      0   0    0      0    0      0     0        1       26  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitAnalysisPSR(c.word, false), c.text);
        // The text is 88 characters whatever the digits, so the columns line up in listings.
        EXPECT_EQ(BitAnalysisPSR(c.word, false).size(), 88u);
    }
}

TEST(BitAnalysis, WritesTheFieldsInBinary) {
    // In binary each field is printed zero-padded to its bit width, 86 characters in all.
    const std::string text = BitAnalysisPSR(static_cast<Word>(0xB33333251FD4EFD8ULL), true);
    EXPECT_EQ(text, "&HB33333251FD4EFD8  101  00  00110  10  100  11001  101  00011  1110  1001110  1101100");
    EXPECT_EQ(text.size(), 86u);
}

TEST(BitAnalysis, IgnoresSpareBitsInTheFields) {
    const Word packed = wordOf({5, 0, 6, 2, 4, 25, 5, 3, 14, 78, 108});
    // Bit 60, bits 19 and 20 and bit 0 belong to no field; substr(20) skips the hex column and its
    // two blanks, which do change.
    const Word withSpare = packed | (Word{1} << 60) | (Word{3} << 19) | 1;
    EXPECT_EQ(BitAnalysisPSR(packed, false).substr(20), BitAnalysisPSR(withSpare, false).substr(20));
}

// --- one line per word

TEST_F(SourceText, ReadsTheReturn180WordsAsAssignmentsOfConstants) {
    // All three words are read in class 3, where operand codes become constants; their types 5, 1
    // and 4 all write as assignments.
    EXPECT_EQ(basic(static_cast<Word>(0xB33333251FD4EFD8ULL), 3), "ax = 4 * 3");
    EXPECT_EQ(basic(static_cast<Word>(0x2A0A7468CF67A4A5ULL), 3), "cx = 3 + ax");
    EXPECT_EQ(basic(static_cast<Word>(0x8217223A0B185E97ULL), 3), "ax = ax * cx");
    EXPECT_EQ(cText(static_cast<Word>(0x8217223A0B185E97ULL), 3), "ax = ax * cx;");
}

TEST_F(SourceText, ReadsOperandCodesByClass) {
    // bx = <code 4 with property 2> - <code 5 with property 1>
    const Word word = wordOf({0, 1, 0, 1, 4, 2, 5, 1, 0, 0, 0});
    struct Case {
        std::int32_t methodClass;
        const char* text;
    };
    // Code 4 with property 2 reads "R" in classes 1 and 2, "R.YAxis" in 11, 12 and 22 and the
    // constant 4 in 3, 13, 23 and 34; code 5 with property 1 reads 3 unless the class has the
    // second argument S, shown with its property in 12 and 22.
    const Case cases[] = {
        {1, "bx = R - 3"},
        {2, "bx = R - S"},
        {3, "bx = 4 - 3"},
        {11, "bx = R.YAxis - 3"},
        {12, "bx = R.YAxis - S.XAxis"},
        {13, "bx = 4 - 3"},
        {22, "bx = R.YAxis - S.XAxis"},
        {23, "bx = 4 - 3"},
        {34, "bx = 4 - 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(basic(word, c.methodClass), c.text) << "class " << c.methodClass;

    // Code 2 reads the register cx, with its property in class 13 and bare in class 1, while code
    // 6 reads the constant 1.
    const Word currentObject = wordOf({0, 0, 0, 2, 2, 3, 6, 0, 0, 0, 0});
    EXPECT_EQ(basic(currentObject, 13), "ax = cx.Speed * 1");
    EXPECT_EQ(basic(currentObject, 1), "ax = cx * 1");
    // A property number of 0 or beyond the list reads as the number.
    EXPECT_EQ(basic(wordOf({0, 0, 0, 0, 4, 0, 7, 0, 0, 0, 0}), 11), "ax = R.0 + 2");
    // 9 is past the three property names, so it too reads as the number.
    EXPECT_EQ(basic(wordOf({0, 0, 0, 0, 4, 9, 7, 0, 0, 0, 0}), 11), "ax = R.9 + 2");
}

TEST_F(SourceText, WritesJumpsAndJumpsPastTheLastLine) {
    const Word toEight = wordOf({2, 2, 0, 3, 4, 0, 0, 0, 7, 0, 0});
    const Word pastEnd = wordOf({3, 2, 0, 3, 4, 0, 0, 0, 8, 0, 0});
    EXPECT_EQ(basic(toEight, 1, 8), "If cx < R / ax Then GoTo 8");
    EXPECT_EQ(cText(toEight, 1, 8), "if(cx < R / ax)goto line8;");
    EXPECT_EQ(basic(pastEnd, 1, 8), "If cx >= R / ax Then GoTo Out");
    EXPECT_EQ(cText(pastEnd, 1, 8), "if(cx >= R / ax)goto out;");
    // Random types 1, 4, 5 read as assignments and 6 as a "<" jump.
    EXPECT_EQ(basic(wordOf({6, 2, 0, 3, 4, 0, 0, 0, 7, 0, 0}), 1, 8), "If cx < R / ax Then GoTo 8");
    // Type 4 with the same fields drops the comparison and the target and writes only the
    // assignment.
    EXPECT_EQ(basic(wordOf({4, 2, 0, 3, 4, 0, 0, 0, 7, 0, 0}), 1, 8), "cx = R / ax");
}

TEST_F(SourceText, WritesCallsByTheCalleesClass) {
    struct Case {
        std::int32_t methodClass;
        Word word;
        const char* text;
    };
    // The callee's class, not the caller's, picks the form: SquareRoot (class 1) takes one
    // argument, AddTwo (2) and DistBtwn2Objcts (12) two, NextStep (21) writes "==>", and
    // ObjectsHeadWest (23) stands alone; in class 34 the object operands and the Steps field are
    // written plus one, so 15 reads "for 16 steps".
    const Case cases[] = {
        {11, wordOf({7, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}), "ax = SquareRoot(ax)"},
        {14, wordOf({7, 1, 0, 0, 4, 1, 3, 0, 0, 2, 0}), "bx = DistBtwn2Objcts(R, dx)"},
        {1, wordOf({7, 0, 0, 0, 4, 0, 7, 0, 0, 10, 0}), "ax = AddTwo(R, 2)"},
        {21, wordOf({7, 0, 0, 0, 4, 1, 0, 0, 0, 4, 0}), "ax ==> NextStep(R)"},
        // A class 23 callee standalone: the blank before the empty arguments goes.
        {21, wordOf({7, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0}), "ObjectsHeadWest"},
        {1, wordOf({7, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "dx = Method0(~)"},
        {34, wordOf({7, 0, 0, 0, 2, 0, 1, 0, 0, 8, 15}), "R_Tngnts_S_AntC 3, 2 for 16 steps"},
        {34, wordOf({7, 0, 0, 0, 2, 0, 0, 0, 0, 5, 1}), "Wait 3 for 2 steps"},
        {34, wordOf({7, 0, 0, 0, 0, 0, 0, 0, 0, 9, 4}), "ObjectsHeadWest for 5 steps"},
        // Constant's argument is the environment property; an object argument
        // without a property is the bare object. Both read back as written.
        {23, wordOf({7, 0, 1, 0, 0, 0, 0, 0, 0, 11, 0}), "ax = Constant(E.West)"},
        {23, wordOf({7, 0, 5, 0, 0, 0, 0, 0, 0, 11, 0}), "ax = Constant(E.5)"},
        {24, wordOf({7, 0, 0, 0, 4, 0, 0, 0, 0, 12, 0}), "ax = ObjectNumber(R)"},
        {24, wordOf({7, 0, 0, 0, 4, 2, 0, 0, 0, 12, 0}), "ax = ObjectNumber(R.YAxis)"},
    };
    for (const Case& c : cases) EXPECT_EQ(basic(c.word, c.methodClass), c.text);
    EXPECT_EQ(cText(cases[0].word, 11), "ax = SquareRoot(ax);");
    // None of these cases, the "Method0(~)" placeholder included, records an error.
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(SourceText, WritesAPlaceholderForACalleeItCannotWriteAndLogsAProblem) {
    struct Case {
        std::int32_t methodClass;
        Word word;
        const char* text;
        const char* description;
    };
    // Three callees the writer cannot write: one of class 5, a class 1 Method called from class
    // 34, and a number past the 13-entry table; each gives a "Method<n>(~)" placeholder and
    // exactly one recorded error.
    const Case cases[] = {
        {1, wordOf({7, 1, 0, 0, 0, 0, 0, 0, 0, 7, 0}), "bx = Method7(~)",
         " 1 in IntegerToVbOrCppPSR: lngMethodClassCalled is outside limits at 5. Called from test"},
        {34, wordOf({7, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}), "ax = Method1(~)",
         "Error in IntegerToVbOrCppPSR: Method Class 34 can ONLY call Method classes 21 and 22"},
        {1, wordOf({7, 2, 0, 0, 0, 0, 0, 0, 0, 127, 0}), "cx = Method127(~)",
         " 2 in IntegerToVbOrCppPSR: Method 127 is outside the current method table. Called from test"},
    };
    for (const Case& c : cases) {
        clearRecordedErrors();
        EXPECT_EQ(basic(c.word, c.methodClass), c.text);
        ASSERT_EQ(recordedErrors().size(), 1u);
        EXPECT_EQ(recordedErrors()[0].description, c.description);
        EXPECT_EQ(recordedErrors()[0].source, "112");  // never fatal from a listing
    }
}

TEST_F(SourceText, GivesALineForAnyWordInAnyClass) {
    std::mt19937_64 random(20261214);
    // The classes include ones with no example and out-of-range ones like -1 and 99, and line
    // counts run from -4 to 35, so the writer meets input it never gets from a page.
    const std::int32_t classes[] = {-1, 0, 1, 2, 3, 5, 11, 12, 13, 14, 21, 22, 23, 24, 30, 34, 99};
    for (int i = 0; i < 20000; ++i) {
        const Word word = static_cast<Word>(random());
        const std::int32_t methodClass = classes[i % std::size(classes)];
        const auto lines = static_cast<std::int32_t>(random() % 40) - 4;
        EXPECT_FALSE(basic(word, methodClass, lines).empty());
        // Every C line ends with ';' whatever the word.
        EXPECT_EQ(cText(word, methodClass, lines).back(), ';');
    }
    // With the Environment reset there is no method table, and the call writes the placeholder.
    resetCurrentEnvironment();  // no Environment at all
    EXPECT_EQ(basic(wordOf({7, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0}), 1), "ax = Method3(~)");
    // The random words record errors; they are cleared so they do not carry past this test.
    clearRecordedErrors();
}

TEST_F(SourceText, MeasuresTheLineInTheChosenLanguage) {
    lngMethodClassGP = 3;
    const Word word = static_cast<Word>(0xB33333251FD4EFD8ULL);
    // "ax = 4 * 3" is 10 characters, and the C form adds ';' for 11.
    EXPECT_EQ(ProgCodeStringLengthPSR(word, 3, kCodeLanguageBasic), 10u);
    EXPECT_EQ(ProgCodeStringLengthPSR(word, 3, kCodeLanguageC), 11u);
}

// --- signature, header, footer and titles

TEST_F(SourceText, NamesTheFunctionAfterTheProblemDescription) {
    lngMethodClassGP = 1;
    // The quotes and leading number of the description are dropped to give strMethodNameGP "Square
    // Root", and its blanks removed give the function name SquareRoot; a language other than Basic
    // or C writes no header.
    strProblemDescriptionGP = "'01    Square Root'";
    EXPECT_EQ(FunctionHeader(kCodeLanguageBasic),
              "Private Function SquareRoot(ByVal R As Double) As Double\r\n");
    EXPECT_EQ(strMethodNameGP, "Square Root");
    EXPECT_EQ(strFunctionNameGP, "SquareRoot");
    EXPECT_EQ(FunctionHeader(kCodeLanguageC), "double _stdcall SquareRoot(double R){\r\n");
    EXPECT_EQ(FunctionHeader(3), "");

    // A class 34 page is the Simulator Sub in Basic with no C header, and its description is kept
    // unchanged as the method name; class 30 writes no header at all.
    lngMethodClassGP = 34;
    strProblemDescriptionGP = "Running Simulator under Class 30";
    EXPECT_EQ(FunctionHeader(kCodeLanguageBasic), "Private Sub Simulator(R)\r\n");
    EXPECT_EQ(FunctionHeader(kCodeLanguageC), "");
    EXPECT_EQ(strMethodNameGP, "Running Simulator under Class 30");
    lngMethodClassGP = 30;
    EXPECT_EQ(FunctionHeader(kCodeLanguageBasic), "");
}

TEST_F(SourceText, WritesHeaderAndFooterAroundAPage) {
    // Class 2 takes the two arguments R and S; the header carries the signature, the description,
    // the generation stamp in DateExpandedLT form and the four register declarations.
    lngMethodClassGP = 2;
    strProblemDescriptionGP = "'03    Sum of Squares'";
    const DateTime stamp{2012, 7, 13, 18, 27, 0};
    EXPECT_EQ(PageHeaderPSR(kCodeLanguageBasic, stamp),
              "Private Function SumOfSquares(ByVal R As Double, ByVal S As Double) As Double\r\n"
              "  'Problem Description: '03    Sum of Squares'\r\n"
              "  'Generated by QUOVIX at " +
                  DateExpandedLT(stamp, true) +
                  "\r\n\r\n"
                  "  Dim ax As Double, bx As Double, cx As Double, dx As Double\r\n");
    // A Function's footer returns ax at the Out label that "GoTo Out" jumps to.
    EXPECT_EQ(PageFooterPSR(kCodeLanguageBasic),
              "\r\n  'Return\r\n  Out: SumOfSquares = ax\r\n\r\nEnd Function\r\n");
    EXPECT_EQ(PageFooterPSR(kCodeLanguageC), "\r\n  out: return ax;\r\n}\r\n\r\n");
    EXPECT_EQ(PageHeaderPSR(kCodeLanguageC, stamp),
              "double _stdcall SumOfSquares(double R, double S){\r\n"
              "  // Problem Description: '03    Sum of Squares'\r\n"
              "  // Generated by QUOVIX at " +
                  DateExpandedLT(stamp, true) +
                  "\r\n\r\n  // Initialise variables at zero\r\n"
                  "  double ax = 0;\r\n  double bx = 0;\r\n  double cx = 0;\r\n  double dx = 0;\r\n");
    // A class 22 page is a Sub, so its footer only closes it; language 0 writes nothing.
    lngMethodClassGP = 22;
    EXPECT_EQ(PageFooterPSR(kCodeLanguageBasic), "\r\nEnd Sub\r\n");
    EXPECT_EQ(PageFooterPSR(0), "");
}

TEST(ProblemTitle, QuotesTheTitleWithItsNumberOfAtLeastTwoDigits) {
    clearRecordedErrors();
    // The leading number is padded to two digits and the whole title wrapped in single quotes; a
    // three-digit number is kept as it is.
    EXPECT_EQ(ProblemTitlePSR("1 Square Root"), "'01 Square Root'");
    EXPECT_EQ(ProblemTitlePSR("12 Cube Root"), "'12 Cube Root'");
    EXPECT_EQ(ProblemTitlePSR("100    Cube"), "'100    Cube'") << "a folder of a hundred problems";
    EXPECT_EQ(ProblemTitlePSR("01  Find Object 4's X-coord Squared"),
              "'01  Find Object 4's X-coord Squared'");
    EXPECT_TRUE(recordedErrors().empty());
    // A title with no leading number, a number followed by a letter, an empty title, one starting
    // with a blank or a number alone gives an empty title and one error with source 113.
    for (const char* bad : {"Square Root", "1x Cube", "", " 1 x", "12"}) {
        clearRecordedErrors();
        EXPECT_EQ(ProblemTitlePSR(bad), "") << bad;
        ASSERT_EQ(recordedErrors().size(), 1u);
        EXPECT_EQ(recordedErrors()[0].description, " in ProblemTitlePSR = ");
        EXPECT_EQ(recordedErrors()[0].source, "113") << "a bad title is not fatal";
    }
    clearRecordedErrors();
}

// --- page listings

class PageListing : public SourceText {
protected:
    Page return180Page() {
        Page page{};
        page[1] = static_cast<Word>(0xB33333251FD4EFD8ULL);
        page[2] = static_cast<Word>(0x2A0A7468CF67A4A5ULL);
        page[3] = static_cast<Word>(0x8217223A0B185E97ULL);
        return page;
    }
};

TEST_F(PageListing, LaysOutTheReturn180PageAsItsExample) {
    lngMethodClassGP = 3;
    std::string listing;
    // Without a header and in decimal format the listing should equal the class 3 example from its
    // first "  '  " onward.
    PageSaveToDiskPFHR(listing, return180Page(), 3, false, kCodeLanguageBasic, kInstructionFormatDecimal);
    const std::string example = ReviewMethodAsStringPG(3);
    const std::size_t start = example.find("  '  ");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(example.substr(start, listing.size()), listing);
}

TEST_F(PageListing, WritesHeaderLinesAndFooterInBasicAndC) {
    lngMethodClassGP = 3;
    strProblemDescriptionGP = "'02    Return 180'";
    const DateTime stamp{2012, 11, 17, 10, 15, 0};
    std::string basicListing;
    // The hidden format writes the header, an empty line, each numbered line padded to one width
    // with no field comment, then the footer and a last line end.
    PageSaveToDiskPFHR(basicListing, return180Page(), 3, true, kCodeLanguageBasic, kInstructionFormatHidden,
                       stamp);
    EXPECT_EQ(basicListing, PageHeaderPSR(kCodeLanguageBasic, stamp) +
                                "\r\n"
                                "  1:  ax = 4 * 3              \r\n"
                                "  2:  cx = 3 + ax             \r\n"
                                "  3:  ax = ax * cx            \r\n" +
                                PageFooterPSR(kCodeLanguageBasic) + "\r\n");

    std::string cListing;
    PageSaveToDiskPFHR(cListing, return180Page(), 3, false, kCodeLanguageC, kInstructionFormatBinary);
    const std::vector<std::string> lines = crLfLines(cListing);
    ASSERT_EQ(lines.size(), 7u);  // two legend lines, an empty line, three lines, the last line end
    // In C the legend starts with "//", and the "64 bits in Hex" title comes 34 blanks later.
    EXPECT_EQ(lines[0], "  //   " + std::string(13 + 21, ' ') +
                            "64 bits in Hex    1   2      3   4    5      6    7"
                            "      8     9       10       11");
    EXPECT_EQ(lines[3], "  line1: ax = 4 * 3;              // " +
                            BitAnalysisPSR(static_cast<Word>(0xB33333251FD4EFD8ULL), true));
    // The comment mark stands at column L + 22 for one-digit line numbers.
    EXPECT_EQ(lines[4].find("//") + 1, 13u + 22u);
}

// Numbers 1 to 9 are followed by two blanks and 10 onward by one, so the code starts in column 7
// on every line and the comment marks stay in one column.
TEST_F(PageListing, KeepsTheCodeColumnFromLineTenOnInBasic) {
    lngMethodClassGP = 1;
    Page page{};
    for (std::size_t i = 1; i <= 12; ++i) page[i] = wordOf({0, 0, 0, 0, 4, 0, 7, 0, 0, 0, 0});
    std::string basicListing;
    PageSaveToDiskPFHR(basicListing, page, 12, false, kCodeLanguageBasic, kInstructionFormatDecimal);
    const std::vector<std::string> lines = crLfLines(basicListing);
    EXPECT_EQ(lines[3].substr(0, 6), "  1:  ");
    EXPECT_EQ(lines[12].substr(0, 6), "  10: ");
    // Longest line "ax = R + 2" (10): the comment mark at column L + 19.
    EXPECT_EQ(lines[3].find('\'') + 1, 29u);
    EXPECT_EQ(lines[12].find('\'') + 1, 29u);
    std::string cListing;
    PageSaveToDiskPFHR(cListing, page, 12, false, kCodeLanguageC, kInstructionFormatDecimal);
    const std::vector<std::string> cLines = crLfLines(cListing);
    // In C "line10:" is one character longer than "line1:", so the comment mark moves one column
    // right.
    EXPECT_EQ(cLines[12].find("//"), cLines[3].find("//") + 1);
}

// Random pages with classes 0 to 35, page lengths -3 to 36, language numbers 0 to 3 and formats 0
// to 2; each listing must have at least as many lines as the length clamped to 1 to 32.
TEST_F(PageListing, WritesAnyPageWithoutFailing) {
    std::mt19937_64 random(7111);
    for (int i = 0; i < 200; ++i) {
        Page page{};
        for (Word& word : page) word = static_cast<Word>(random());
        lngMethodClassGP = static_cast<std::int32_t>(random() % 36);
        const auto lines = static_cast<std::int32_t>(random() % 40) - 3;
        std::string listing;
        PageSaveToDiskPFHR(listing, page, lines, random() % 2 == 0, static_cast<std::int32_t>(random() % 4),
                           static_cast<std::int32_t>(random() % 3));
        EXPECT_GE(crLfLines(listing).size(), static_cast<std::size_t>(std::clamp(lines, 1, 32)));
    }
    clearRecordedErrors();
}

TEST_F(PageListing, WritesOnlyLineEndsForAnUnknownLanguage) {
    lngMethodClassGP = 3;
    std::string listing;
    PageSaveToDiskPFHR(listing, return180Page(), 3, true, 3, kInstructionFormatDecimal);
    // Language 3 writes no header, code or footer text, leaving only five line ends.
    EXPECT_EQ(listing, "\r\n\r\n\r\n\r\n\r\n");
}

// --- example listings

TEST(ExampleListings, GiveAnExampleForEachClassThatHasOne) {
    // Only the twelve listed classes have an example; each ends with an empty line, and the "End
    // Sub" or "End Function" it holds matches how the listing opens.
    for (std::int32_t methodClass = -1; methodClass <= 40; ++methodClass) {
        const std::string text = ReviewMethodAsStringPG(methodClass);
        const bool hasExample =
            std::ranges::count(std::vector<int>{1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34}, methodClass) >
            0;
        EXPECT_EQ(!text.empty(), hasExample) << methodClass;
        if (!hasExample) continue;
        ASSERT_GE(text.size(), 4u);
        EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n") << methodClass;
        const bool sub = text.starts_with("Private Sub");
        EXPECT_NE(text.find(sub ? "\r\nEnd Sub\r\n\r\n" : "\r\nEnd Function\r\n\r\n"), std::string::npos);
    }
}

TEST(ExampleListings, PutTheCommentMarksInOneColumn) {
    struct Case {
        std::int32_t methodClass;
        std::size_t column;
    };
    // Each class puts the ' of the stock comment in its own column, the same on every numbered
    // line, and at least five such lines must exist.
    for (const Case c : {Case{1, 37}, Case{11, 30}, Case{12, 33}, Case{13, 39}, Case{14, 38}}) {
        int commented = 0;
        for (const std::string& line : crLfLines(ReviewMethodAsStringPG(c.methodClass))) {
            // A colon at index 3 or 4 marks "  1:" or "  10:" style numbered lines.
            if (line.find(':') != 4 && line.find(':') != 3) continue;  // numbered lines only
            if (line.find("' Comment here if you wish") == std::string::npos) continue;
            EXPECT_EQ(line.find('\'') + 1, c.column) << c.methodClass << ": " << line;
            ++commented;
        }
        EXPECT_GE(commented, 5) << c.methodClass;
    }
    // In the class 22 example, lines holding "'bx" or "'cx" have their mark at index 36, column
    // 37.
    for (const std::string& line : crLfLines(ReviewMethodAsStringPG(22))) {
        if (line.find("'bx") != std::string::npos || line.find("'cx") != std::string::npos) {
            EXPECT_EQ(line.find('\''), 36u) << line;
        }
    }
}

TEST(ExampleListings, EndSubsAndFunctionsAsTheirShapeRequires) {
    const std::string class12 = ReviewMethodAsStringPG(12);
    EXPECT_NE(class12.find("  6:  ax = SquareRoot(ax)"), std::string::npos);
    EXPECT_NE(
        class12.find("' Comment here if you wish\r\n  'Return       ' Comment here if you wish\r\n"
                     "  Out: DistBtwn2Objcts = ax       ' Comment here if you wish\r\nEnd Function\r\n\r\n"),
        std::string::npos);
    const std::string class21 = ReviewMethodAsStringPG(21);
    EXPECT_NE(class21.find("  12: ax ==> NextStep(R.Yaxis)\r\nEnd Sub\r\n\r\n"), std::string::npos);
    EXPECT_TRUE(
        ReviewMethodAsStringPG(23).starts_with("Private Function ObjectsHeadWest()\r\nDim ax As Double, bx "
                                               "As Double, cx As Double, dx As Double\r\n\r\n"
                                               "1: bx = 3 + 3\r\n"));
    EXPECT_NE(ReviewMethodAsStringPG(22).find("2:  bx = 1 - 1 \r\n"), std::string::npos);
    EXPECT_NE(
        ReviewMethodAsStringPG(2).find("  3:  ax = ax + cx\r\n  Out: SumOfSquares = ax\r\n\r\nEnd Function"),
        std::string::npos);
}

}  // namespace
}  // namespace quovix
