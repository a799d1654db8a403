/*
 * Covers the string helpers: padding to a width, reading comma-separated numbers, cutting repeats,
 * slicing at delimiters, counting and finding, abbreviating names, random text, and the number and
 * display helpers. Widths and characters are counted as UTF-8 characters, not bytes, and several
 * helpers change their argument in place as well as returning it. The fixture empties the error
 * record before each test. expectOneError checks the single error's number, source, procedure and
 * description and then clears it, so one test can step through several bad inputs. The
 * StringHelpers tests use no fixture.
 */
#include "common/libStringHandling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "common/ErrorReport.h"

namespace quovix {
namespace {

class StringHandling : public ::testing::Test {
protected:
    void SetUp() override { clearRecordedErrors(); }

    // The one error reported since SetUp, checked for number, source and text.
    void expectOneError(long number, const std::string& source, const std::string& procedure,
                        const std::string& description) {
        // ASSERT ends the helper on a wrong count before front() is read.
        ASSERT_EQ(recordedErrors().size(), 1u);
        const ErrorInfo& e = recordedErrors().front();
        EXPECT_EQ(e.number, number);
        EXPECT_EQ(e.source, source);
        EXPECT_EQ(e.procedure, procedure);
        EXPECT_EQ(e.module, "libStringHandling");
        EXPECT_EQ(e.description, description);
        clearRecordedErrors();
    }
};

TEST_F(StringHandling, PackFillsOutToTheWidth) {
    struct Case {
        std::string text;
        long width;
        std::string fill, left, right;
    };
    // Each case gives the left-padded and right-padded results for one text, width and fill, and a
    // fill such as the two-byte middle dot still counts as one character.
    const Case cases[] = {
        {"7", 3, "0", "007", "700"},
        {"ab", 4, "*", "**ab", "ab**"},
        {"abc", 3, " ", "abc", "abc"},
        {"", 0, " ", "", ""},
        {"", 2, "-", "--", "--"},
        {"caf\xC3\xA9", 5, " ", " caf\xC3\xA9", "caf\xC3\xA9 "},  // a column counts characters
        {"x", 3, "\xC2\xB7", "\xC2\xB7\xC2\xB7x", "x\xC2\xB7\xC2\xB7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringPackOnLeftLSH(c.text, c.width, c.fill), c.left) << c.text;
        EXPECT_EQ(StringPackOnRightLSH(c.text, c.width, c.fill), c.right) << c.text;
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(StringHandling, PackRaisesAFatalErrorInsteadOfCuttingALongText) {
    // A text longer than the width is never cut: the result is empty and a fatal error is
    // recorded.
    EXPECT_EQ(StringPackOnLeftLSH("12345", 3, "0"), "");
    expectOneError(800, "114", "StringPackOnLeftLSH", "The sample '12345' is longer than '3' allowed");

    EXPECT_EQ(StringPackOnRightLSH("12345", 3, "0"), "");
    expectOneError(800, "114", "StringPackOnRightLSH",
                   " in StringPackOnRightLSH strSample = 12345 lngLength = 3");

    // A width of 0 refuses any non-empty text, and a negative width refuses even the empty one.
    EXPECT_EQ(StringPackOnLeftLSH("a", 0, " "), "");
    expectOneError(800, "114", "StringPackOnLeftLSH", "The sample 'a' is longer than '0' allowed");

    EXPECT_EQ(StringPackOnRightLSH("", -1, " "), "");
    expectOneError(800, "114", "StringPackOnRightLSH",
                   " in StringPackOnRightLSH strSample =  lngLength = -1");
}

TEST_F(StringHandling, PackRefusesAFillThatIsNotOneCharacter) {
    // An empty fill and a two-character fill are both refused with the same description.
    for (const std::string fill : {"", "ab"}) {
        EXPECT_EQ(StringPackOnLeftLSH("7", 3, fill), "");
        expectOneError(800, "114", "StringPackOnLeftLSH", "Must pack with SINGLE character only!");
        EXPECT_EQ(StringPackOnRightLSH("12345", 3, fill), "");  // the fill is checked first
        expectOneError(800, "114", "StringPackOnRightLSH", "Must pack with SINGLE character only!");
    }
}

TEST_F(StringHandling, CsvReadsNumbersIntoElementsFromOne) {
    std::vector<double> values;
    // Element 0 stays 0 and the values start at 1; empty fields are skipped, and the spaces around
    // a value are ignored.
    EXPECT_TRUE(CSVToDoubleArrayLSH(",, 1.5 ,,2,", values));
    EXPECT_EQ(values, (std::vector<double>{0, 1.5, 2}));

    // An existing element 0 keeps its 9, while the elements from 1 on take the values read.
    values = {9, 8, 7, 6, 5};
    EXPECT_TRUE(CSVToDoubleArrayLSH("-1E-2, +3, .5, 1 2", values));  // spaces go first: "1 2" is 12
    EXPECT_EQ(values, (std::vector<double>{9, -0.01, 3, 0.5, 12}));

    values = {4, 4};
    // A text with no values returns true and leaves the array untouched.
    EXPECT_TRUE(CSVToDoubleArrayLSH("", values));
    EXPECT_TRUE(CSVToDoubleArrayLSH(" ,, ", values));
    EXPECT_EQ(values, (std::vector<double>{4, 4}));
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(StringHandling, CsvRefusesATokenThatIsNotNumeric) {
    std::vector<double> values = {3, 3, 3};
    // A non-numeric token returns false with no error, and the array is reset to the single
    // element 0.
    EXPECT_FALSE(CSVToDoubleArrayLSH("1,x", values));
    EXPECT_EQ(values, (std::vector<double>{0}));
    EXPECT_TRUE(recordedErrors().empty());

    // "-" passes the numeric test but has no value: reported, and false.
    values.clear();
    EXPECT_FALSE(CSVToDoubleArrayLSH("4,-", values));
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors().front().procedure, "CSVToDoubleArrayLSH");
    // The value read before the failure is kept at element 1.
    EXPECT_EQ(values.at(1), 4);
}

TEST_F(StringHandling, ReplaceMultipleCutsRunsInPlace) {
    struct Case {
        std::string text, character;
        long n;
        std::string expected;
    };
    // Each run of the character longer than n is cut to n, and n of 0 removes the runs; an empty
    // character, an empty text or a negative n leave the text alone, and with "xy" the runs of x
    // are cut.
    const Case cases[] = {
        {"a    b", " ", 1, "a b"},
        {"a    b", " ", 0, "ab"},
        {"a     b", " ", 2, "a  b"},
        {",,1,,,2", ",", 1, ",1,2"},
        {"abc", "", 1, "abc"},
        {"", " ", 1, ""},
        {"a  b", " ", -1, "a  b"},
        {"xxxx", "xy", 1, "x"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9", 1, "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ReplaceMultipleCharactersLSH(text, c.character, c.n), c.expected) << c.text;
        // The text passed in is changed as well as returned.
        EXPECT_EQ(text, c.expected) << "written back: " << c.text;
    }
}

TEST_F(StringHandling, SlicingAtDelimiters) {
    using Slice = std::function<std::string(std::string_view, std::string_view)>;
    struct Case {
        const char* name;
        Slice slice;
        std::string text, delimiter, expected;
    };
    // With no match, SplitLeft gives the whole text and SplitRight gives empty, and an empty
    // delimiter gives both the whole text. LastSlice gives what follows the last delimiter, or
    // empty. StringMainPQBody gives what precedes the last delimiter, or empty when it is first or
    // absent. RemoveAllToRightOf keeps up to the first character of the last match, so a--b--c
    // gives a--b-. RemoveCharacter removes nothing for a two-character argument, and
    // RemoveUnlessPermitted is case-sensitive.
    const Case cases[] = {
        {"SplitLeft", SplitLeftLSH, "abc", "x", "abc"},
        {"SplitLeft", SplitLeftLSH, "a=b=c", "=", "a"},
        {"SplitLeft", SplitLeftLSH, "abc", "", "abc"},
        {"SplitRight", SplitRightLSH, "abc", "x", ""},
        {"SplitRight", SplitRightLSH, "a=b=c", "=", "b=c"},
        {"SplitRight", SplitRightLSH, "abc", "", "abc"},
        {"SplitRight", SplitRightLSH, "key := v", ":=", " v"},
        {"LastSlice", LastSliceLSH, "C:\\A\\B.txt", "\\", "B.txt"},
        {"LastSlice", LastSliceLSH, "C:\\A\\", "\\", ""},
        {"LastSlice", LastSliceLSH, "B.txt", "\\", ""},
        {"MainPQBody", StringMainPQBodyLSH, "12: ax = 1", ":", "12"},
        {"MainPQBody", StringMainPQBodyLSH, "a' b ' c", "'", "a' b "},
        {"MainPQBody", StringMainPQBodyLSH, ":x", ":", ""},
        {"MainPQBody", StringMainPQBodyLSH, "x", ":", ""},
        {"RemoveAllToRightOf", RemoveAllToRightOfLSH, "C:\\A\\B.txt", "\\", "C:\\A\\"},
        {"RemoveAllToRightOf", RemoveAllToRightOfLSH, "a--b--c", "--", "a--b-"},
        {"RemoveAllToRightOf", RemoveAllToRightOfLSH, "abc", "x", "abc"},
        {"RemoveFirstAppearance", RemoveFirstAppearanceOfNeedleLSH, "abcabc", "bc", "aabc"},
        {"RemoveFirstAppearance", RemoveFirstAppearanceOfNeedleLSH, "abc", "B", "abc"},
        {"RemoveCharacter", RemoveCharacterLSH, "banana", "an", "banana"},
        {"RemoveCharacter", RemoveCharacterLSH, "banana", "a", "bnn"},
        {"RemoveUnlessPermitted", RemoveUnlessPermittedLSH, "Ab-c 1!", "abc 1", "bc 1"},
        {"RemoveUnlessPermitted", RemoveUnlessPermittedLSH, "", "abc", ""},
    };
    for (const Case& c : cases) {
        // The message names the helper and its arguments, since one table holds many cases.
        EXPECT_EQ(c.slice(c.text, c.delimiter), c.expected)
            << c.name << "('" << c.text << "', '" << c.delimiter << "')";
    }
}

TEST_F(StringHandling, CountingAndFindingOverlappingOccurrences) {
    // Overlapping matches count, so aaaa holds aa at three starts, and an empty needle counts 0.
    EXPECT_EQ(StringCountLSH("aaaa", "aa"), 3);
    EXPECT_EQ(StringCountLSH("abc", ""), 0);
    EXPECT_EQ(StringCountLSH("abc", "x"), 0);
    EXPECT_EQ(StringCountLSH("1E-5E-", "E-"), 2);

    // The third argument picks the nth occurrence and the result is a 1-based position: the second
    // bc in abcabc starts at 5, and with overlap the second aa in aaa starts at 2.
    EXPECT_EQ(PositionOfStringLSH("abcabc", "bc", 2), 5);
    EXPECT_EQ(PositionOfStringLSH("aaa", "aa", 2), 2);
    // A missing occurrence or an n of 0 gives 0, while -2 marks a needle longer than the text and
    // -1 an empty text or needle.
    EXPECT_EQ(PositionOfStringLSH("aaa", "aa", 3), 0);
    EXPECT_EQ(PositionOfStringLSH("abc", "b", 0), 0);
    EXPECT_EQ(PositionOfStringLSH("ab", "abc", 1), -2);
    EXPECT_EQ(PositionOfStringLSH("", "a", 1), -1);
    EXPECT_EQ(PositionOfStringLSH("a", "", 1), -1);
}

TEST_F(StringHandling, TextBetweenTwoCharacters) {
    EXPECT_EQ(StringBetweenCharactersLSH("b(a)b", "(", ")"), "a");
    EXPECT_EQ(StringBetweenCharactersLSH(")(a)", "(", ")"), "");  // the end is searched from the start
    // When one character is both ends, the result runs from its first appearance to its next.
    EXPECT_EQ(StringBetweenCharactersLSH("x'ab'c'", "'", "'"), "ab");
    // Nothing between the ends, or no closing character, gives empty.
    EXPECT_EQ(StringBetweenCharactersLSH("f()", "(", ")"), "");
    EXPECT_EQ(StringBetweenCharactersLSH("f(a", "(", ")"), "");
    EXPECT_EQ(StringBetweenCharactersLSH("Error 9 (Subscript out of range) in", "(", ")"),
              "Subscript out of range");
}

TEST_F(StringHandling, ContainsOnlyAndIsNothing) {
    EXPECT_TRUE(StringContainsOnlyLSH("2.5", "0123456789."));
    EXPECT_FALSE(StringContainsOnlyLSH("2,5", "0123456789."));
    // An empty text does not count as containing only the set, and an empty set admits nothing.
    EXPECT_FALSE(StringContainsOnlyLSH("", "0123456789."));
    EXPECT_FALSE(StringContainsOnlyLSH("a", ""));
    // Characters are compared whole, so é in the text matches é in the set.
    EXPECT_TRUE(StringContainsOnlyLSH("\xC3\xA9\xC3\xA9", "a\xC3\xA9"));
    EXPECT_FALSE(StringContainsOnlyLSH("\xC3\xA9", "\xC3\xA8"));  // shares a lead byte, not the character

    EXPECT_TRUE(StringIsNothingLSH(""));
    // Only the empty text is nothing; a space is not.
    EXPECT_FALSE(StringIsNothingLSH(" "));
}

TEST_F(StringHandling, LeadingAndTrailingRepeatsAreRemovedInPlace) {
    std::string text = "Line one\r\n\r\n\r\n";
    // Repeated copies of the whole sequence, here each CR LF pair, are removed, and the text is
    // changed in place.
    EXPECT_EQ(RemoveAllTrailingCharactersLSH(text, "\r\n"), "Line one");
    EXPECT_EQ(text, "Line one");

    text = ",,,1,2,,";
    EXPECT_EQ(RemoveAllLeadingCharactersLSH(text, ","), "1,2,,");
    EXPECT_EQ(text, "1,2,,");

    text = "abab";
    // An empty argument removes nothing, and "ab" removes each leading copy of itself, leaving
    // nothing.
    EXPECT_EQ(RemoveAllTrailingCharactersLSH(text, ""), "abab");
    EXPECT_EQ(RemoveAllLeadingCharactersLSH(text, "ab"), "");
}

TEST_F(StringHandling, SplitterGivesTheNthFieldOrReportsItsAbsence) {
    // Fields count from 1, and an empty field between two delimiters is returned as empty.
    EXPECT_EQ(StringSplitterLSH("a,,b", ",", 1), "a");
    EXPECT_EQ(StringSplitterLSH("a,,b", ",", 2), "");
    EXPECT_EQ(StringSplitterLSH("a,,b", ",", 3), "b");
    EXPECT_EQ(StringSplitterLSH("a::b", "::", 2), "b");
    // The empty text has one field, and that field is empty.
    EXPECT_EQ(StringSplitterLSH("", ",", 1), "");
    EXPECT_TRUE(recordedErrors().empty());

    // Asking for a field past the last one, or for field 0, gives empty and records error 9 with
    // source 113.
    for (const long n : {4L, 0L}) {
        EXPECT_EQ(StringSplitterLSH("a,,b", ",", n), "");
        expectOneError(9, "113", "StringSplitterLSH", "Subscript out of range");
    }
}

TEST_F(StringHandling, ArraysOfText) {
    std::vector<std::string> texts = {"", " a ", "b", " c"};
    // Positions count from 0 and the match is exact, so " a " does not match a, which gives -1.
    EXPECT_EQ(PositionInOneDimensionaStringlArrayLSH(texts, "b"), 2);
    EXPECT_EQ(PositionInOneDimensionaStringlArrayLSH(texts, "a"), -1);
    // Sections are joined with nothing between them.
    EXPECT_EQ(SumOfSectionsLSH(texts), " a b c");
    EXPECT_EQ(SumOfSectionsLSH({}), "");

    TrimAllArrayElementsLSH(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "a", "b", "c"}));

    // Removes the element at index 1 and shifts the rest down; index 3 is past the end of the
    // three left, so the array is unchanged and error 9 is recorded.
    ArrayReductionLSH(texts, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "b", "c"}));
    ArrayReductionLSH(texts, 3);
    EXPECT_EQ(texts.size(), 3u);
    expectOneError(9, "113", "ArrayReductionLSH", "Subscript out of range");
}

TEST_F(StringHandling, ShortNamesFollowTheShorteningStages) {
    struct Case {
        std::string name;
        long limit;
        std::string expected;
    };
    // The cases range from names that fit once their words are capitalised and joined, through
    // names that lose vowels and then shrink words to initials, to names whose middle becomes
    // asterisks. A name shorter than the limit is padded with spaces, a multi-byte first letter is
    // still capitalised, and a limit of 0 gives empty.
    const Case cases[] = {
        {"red  ball", 7, "RedBall"},
        {"  Ball 27 ", 7, "Ball27 "},
        {"Red Ball 27", 7, "RdBll27"},
        {"Environment", 7, "Envrnmn"},
        {"square root of a number", 15, "SquareRtOfANmbr"},
        {"Trajectory Of Object 12", 7, "TrjOO12"},
        {"Sky Blue Pink", 4, "SkBP"},
        {"Sky Blue Pink", 3, "SBP"},
        {"Sky Blue Pink", 2, "SB"},
        {"Sky Blue Pink", 1, "S"},
        {"Object 12345678", 7, "O**5678"},
        {"a b c d e f g h i j k l m n o p q r s t u v", 20, "A**DEFGHIJKLMNOPQRST"},
        {"", 5, "     "},
        {"   ", 3, "   "},
        {"\xC3\xA9t\xC3\xA9 chaud", 20,
         "\xC3\x89t\xC3\xA9"
         "Chaud"
         "            "},
        {"anything", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameAbbreviatorLSH(c.name, c.limit), c.expected) << "'" << c.name << "' " << c.limit;
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(StringHandling, RemoveOneLetterKeepsTheTailOfDigitsAndPoints) {
    // Removes the one character just before the closing run of digits and points, unless it is the
    // first character; a two-byte é goes whole.
    const std::pair<std::string, std::string> cases[] = {
        {"Ball27", "Bal27"},
        {"A1b2", "A12"},
        {"Ball2.5", "Bal2.5"},
        {"B27", "B27"},
        {"27", "27"},
        {"", ""},
        {"a-1", "a1"},
        {"B\xC3\xA9"
         "7",
         "B7"},
    };
    for (const auto& [before, after] : cases) {
        std::string text = before;
        EXPECT_EQ(RemoveOneLetterLSH(text), after) << before;
        EXPECT_EQ(text, after) << before;
    }
}

TEST_F(StringHandling, RandomStringsDrawFromTheAlphabet) {
    EXPECT_EQ(RandomStringLSH(0, "abc"), "");
    // Lengths above 256 or below 0 give the marker text instead, and an empty alphabet gives
    // empty.
    EXPECT_EQ(RandomStringLSH(257, "abc"), "OUTSIDE LIMITS");
    EXPECT_EQ(RandomStringLSH(-1, "abc"), "OUTSIDE LIMITS");
    EXPECT_EQ(RandomStringLSH(5, ""), "");

    const std::string drawn = RandomStringLSH(256, "xy");
    EXPECT_EQ(drawn.size(), 256u);
    // With 256 draws from two letters, both are all but certain to appear.
    EXPECT_EQ(std::set<char>(drawn.begin(), drawn.end()), (std::set<char>{'x', 'y'}));
    // A multi-byte alphabet character is drawn whole, so a length of 3 gives three é.
    EXPECT_EQ(RandomStringLSH(3, "\xC3\xA9"), "\xC3\xA9\xC3\xA9\xC3\xA9");
}

TEST_F(StringHandling, PseudoWordsHaveTheirSixLetterShape) {
    const auto in = [](std::string_view set, char c) { return set.find(c) != std::string_view::npos; };
    // Over 500 draws, each word is checked letter by letter against the set allowed at each of its
    // six positions.
    for (int i = 0; i < 500; ++i) {
        const std::string word = RandomPseudoWordLSH();
        ASSERT_EQ(word.size(), 6u) << word;
        EXPECT_TRUE(in("BCDFGHJKLMNPRSTVWZ", word[0])) << word;
        EXPECT_TRUE(in("aeou", word[1]) && in("aeou", word[2]) && in("aeou", word[4])) << word;
        EXPECT_TRUE(in("bcdfgkmnprtv", word[3])) << word;
        EXPECT_TRUE(in("dgmnr", word[5])) << word;
    }
}

TEST(StringHelpers, NumbersFromTextReadWholeTextsOnly) {
    // Only a whole text in the number syntax is read; a leading space, a comma, a lone sign or an
    // open exponent gives no value.
    EXPECT_EQ(numberFromText("12"), 12.0);
    EXPECT_EQ(numberFromText("+7"), 7.0);
    EXPECT_EQ(numberFromText("2.5E+3"), 2500.0);
    for (const char* text : {"", "-", "+", ".", "1E", "1+2+3", "++1", " 1", "1,5"}) {
        EXPECT_FALSE(numberFromText(text).has_value()) << text;
    }
    // Only spaces are trimmed, so the tab before the trailing spaces stays.
    EXPECT_EQ(trimSpaces("  a b \t "), "a b \t");
    // UTF-8 characters are counted, so the two-byte é counts once.
    EXPECT_EQ(characterCount("caf\xC3\xA9"), 4u);
}

// Every text the numeric test admits is read as the number it means, the
// same way wherever it is typed or stored.
TEST(StringHelpers, ANumericTextReadsAsTheNumberItMeans) {
    struct Case {
        const char* text;
        std::optional<double> value;
        std::optional<std::int32_t> whole;
    };
    // The surrounding spaces in " +7 " are accepted here. The whole reader gives a value only for
    // an integer within 32 bits, so 2.5 and 3E9 give none while .5E1 gives 5, and a lower-case e
    // is refused.
    const Case cases[] = {
        {".5E1", 5.0, 5},
        {"2E1", 20.0, 20},
        {"9.99E2", 999.0, 999},
        {" +7 ", 7.0, 7},
        {"-3", -3.0, -3},
        {"2.5", 2.5, std::nullopt},
        {"-.5", -0.5, std::nullopt},
        {"1.7976931348623E+308", 1.7976931348623E+308, std::nullopt},
        {"3E9", 3e9, std::nullopt},  // whole, beyond 32 bits
        {"2147483647", 2147483647.0, 2147483647},
        {"-2147483648", -2147483648.0, -2147483647 - 1},
        // Admitted by the test, yet no number: a sign, an open exponent, signs inside.
        {"-", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"1E", std::nullopt, std::nullopt},
        {"1+2+3", std::nullopt, std::nullopt},
        {"1E400", std::nullopt, std::nullopt},
        // Refused by the test.
        {"", std::nullopt, std::nullopt},
        {"5e1", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"NaN", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numericTextValue(c.text), c.value) << "'" << c.text << "'";
        EXPECT_EQ(wholeNumericTextValue(c.text), c.whole) << "'" << c.text << "'";
    }
}

TEST(StringHelpers, APrintableTextShowsControlCharactersAndIsCutWhole) {
    // A control byte is shown as \x followed by two hex digits.
    EXPECT_EQ(printableText("a\x01z"), "a\\x01z");
    // The limit counts characters: the first four are kept whole and ... marks the cut, while a
    // text of exactly the limit is left as it is.
    EXPECT_EQ(printableText("caf\xC3\xA9 au lait", 4), "caf\xC3\xA9...") << "a character is never split";
    EXPECT_EQ(printableText("four", 4), "four");
}

// What a message shows of a line from a file: every character that would not stand as itself on one line
// is one "?", and every other character is kept whole.
TEST(StringHelpers, AVisibleTextShowsEachControlCharacterAsAQuestionMark) {
    // C0 controls, DEL, C1 controls, the Unicode line and paragraph separators and a lone lead
    // byte each become one ?, while ordinary multi-byte characters pass through.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("a\0b", 3), "a?b"},
        {"M\taths", "M?aths"},
        {"\b600-000-001", "?600-000-001"},
        {"x\x7F\r", "x??"},
        {"C1 \xC2\x81 and line \xE2\x80\xA8 paragraph \xE2\x80\xA9", "C1 ? and line ? paragraph ?"},
        {"a lone \xC3 byte", "a lone ? byte"},
        {"caf\xC3\xA9 \xE2\x82\xAC"
         "5 \xCE\xA9",
         "caf\xC3\xA9 \xE2\x82\xAC"
         "5 \xCE\xA9"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(visibleText(text), shown) << printableText(text);
}

// A value a file holds on one line: each control character a blank, every other character kept whole.
TEST(StringHelpers, AOneLineTextHoldsNoControlCharacter) {
    // The same kinds of character become spaces here, so CR LF becomes two spaces, while a
    // no-break space, an emoji and a BOM are kept as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"M\taths\r\n", "M aths  "},
        {"C1 \xC2\x85 line \xE2\x80\xA8 paragraph \xE2\x80\xA9", "C1   line   paragraph  "},
        {"caf\xC3\xA9\xC2\xA0\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xEF\xBB\xBF",
         "caf\xC3\xA9\xC2\xA0\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xEF\xBB\xBF"},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(oneLineText(text), line) << printableText(text);
}

// Columns that may grow are padded by characters, not bytes: "Łódź" takes four places of a column.
TEST(StringHelpers, PaddingCountsCharacters) {
    // Łódź is four characters, so it gets two spaces to reach six; a text already as wide or wider
    // is left unchanged.
    EXPECT_EQ(paddedOnRight("\xC5\x81\xC3\xB3\x64\xC5\xBA", 6), "\xC5\x81\xC3\xB3\x64\xC5\xBA  ");
    EXPECT_EQ(paddedOnLeft("\xE6\x97\xA5", 3), "  \xE6\x97\xA5");
    EXPECT_EQ(paddedOnRight("longer", 3), "longer");
    EXPECT_EQ(paddedOnLeft("12", 2), "12");
}

TEST(StringHelpers, ANameWrittenAsOneWordIsReadAsWords) {
    // A capital starts a new word, except inside a run of capitals, where the last capital before
    // a lower-case letter starts the next word; digits start a word, and names already spaced are
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Factory", "Factory"},
        {"PropertyAssociations", "Property Associations"},
        {"TrialPlayerSave", "Trial Player Save"},
        {"QuovixState", "Quovix State"},
        {"BMPViewer", "BMP Viewer"},
        {"MarkData1", "Mark Data 1"},
        {"Line Library", "Line Library"},
        {"", ""},
    };
    for (const auto& [name, words] : cases) EXPECT_EQ(nameInWords(name), words) << name;
}

}  // namespace
}  // namespace quovix
