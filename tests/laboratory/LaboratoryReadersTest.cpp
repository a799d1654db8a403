/*
 * Tests for readLaboratoryBox. It decides which view a pasted text is written in (Basic lines,
 * Binary, Currency, Hex, or the binary or decimal instruction fields) and reads it into a Page of
 * Words, or refuses it with messages. The fixture chooses a Class 1 environment and replaces the
 * process end with a hook that counts and throws, so a fatal path would show up as a failure. The
 * last test feeds in random and mutated texts to show that any input is either read or refused,
 * and never fatal.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "LaboratoryTestSupport.h"
#include "common/ErrorReport.h"
#include "laboratory/LaboratoryGuidance.h"
#include "laboratory/LaboratoryReader.h"
#include "laboratory/LaboratoryViews.h"
#include "language/EnvironmentService.h"
#include "language/LanguageEnvFixture.h"

namespace quovix {
namespace {

using engine::Word;

// What the process end throws here instead of ending the test.
struct ProcessEnded : std::runtime_error {
    // Thrown by the hook so that a call to end the process unwinds out of the test instead.
    ProcessEnded() : std::runtime_error("process ended") {}
};

// Every test reads against the Class 1 environment chosen in SetUp, which the refusal messages
// name.
class LaboratoryReaders : public test::LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        ASSERT_TRUE(test::chooseClassOneEnvironment());
        // The count lets expectNothingFatal report a process end even where the exception was
        // caught further down.
        hooks::setProcessEnd([this](int) {
            ++processEnds;
            throw ProcessEnded();
        });
        // Cleared so that each test sees only the advice and errors its own reads produce.
        advice.shown.clear();
        clearRecordedErrors();
    }

    // Nothing fatal was shown or logged, and the program never ended.
    void expectNothingFatal(const std::string& text) {
        for (const AdviceRequest& shown : advice.shown) EXPECT_NE(shown.type, 114) << text;
        for (const ErrorInfo& error : recordedErrors()) EXPECT_NE(error.source, "114") << text;
        EXPECT_EQ(processEnds, 0) << text;
    }

    // Words fill the page from index 1; index 0 stays zero, and PagesIdentical ignores it.
    static Page pageOf(std::initializer_list<Word> words) {
        Page page{};
        std::size_t n = 1;
        for (Word word : words) page[n++] = word;
        return page;
    }

    int processEnds = 0;
};

// The formats are tried in a fixed order, and each case must land on its own view. For example,
// all-0-or-1 fields fail the binary-fields shape and are read as decimal fields. Currency keeps
// four decimals: "1.23456" becomes 12346, while "0.00005" and "0.00015" round half to even, to 0
// and 2.
TEST_F(LaboratoryReaders, EachFormatIsRecognisedInOrderAndReadToItsPage) {
    const Page example = test::laboratoryExamplePage();
    struct Case {
        std::string text;
        int view;
        Page page;
    };
    const std::vector<Case> cases{
        {test::kLabBasicLines, kViewQuovixBasic, example},
        {test::kLabBinaryText, kViewBinary, example},
        // The "Unused areas" view reads as Binary, never as itself.
        {"1110110011111001100111111110011111111001111001111111000011111110", kViewBinary,
         pageOf({static_cast<Word>(0xECF99FE7F9E7F0FEULL)})},
        {"1760936591.36", kViewCurrency, pageOf({test::kLabWord1})},
        {test::kLabCurrencyText, kViewCurrency, example},
        {test::kLabHexText, kViewHex, example},
        {test::kLabBinaryFieldsText, kViewBinaryInstructions, example},
        {test::kLabDecimalFieldsText, kViewDecimalInstructions, example},
        // Fields all 0 or 1 are decimal fields: the binary-fields test asks for the view's exact shape.
        {"1     1     0     1     0     0     1     0     1     1     0", kViewDecimalInstructions,
         pageOf({static_cast<Word>(0x2400800100201000ULL)})},
        {"&hff", kViewHex, pageOf({255})},
        {"-922337203685477.5808", kViewCurrency, pageOf({std::numeric_limits<Word>::min()})},
        {"1.23456", kViewCurrency, pageOf({12346})},
        {"0.00005\r\n0.00015", kViewCurrency, pageOf({0, 2})},
        {"' the head\r\n3: ax = R + R ' doubled\r\n4: bx = ax * 2\r\n", kViewQuovixBasic,
         pageOf({test::kLabWord1, test::kLabWord2})},
        {"1     2     3     4     5     6     7     8     9     10    17", kViewDecimalInstructions,
         pageOf({engine::InstructionsToCurrency({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17})})},
    };
    for (const Case& c : cases) {
        const LaboratoryRead read = readLaboratoryBox(c.text, 1);
        EXPECT_EQ(read.view, c.view) << c.text;
        EXPECT_FALSE(read.refused()) << c.text;
        EXPECT_TRUE(PagesIdentical(read.page, c.page)) << c.text;
        EXPECT_TRUE(read.messages.empty()) << c.text;
        expectNothingFatal(c.text);
    }
    // A good read shows no advice at all.
    EXPECT_TRUE(advice.shown.empty());
}

// The Basic reader gives the box its allowed lines first, then the same lines numbered, and
// compiling stores the Method ID.
TEST_F(LaboratoryReaders, BasicLinesAreShownNumberedOnceRead) {
    const LaboratoryRead read = readLaboratoryBox("' note\r\n" + std::string(test::kLabBasicLines), 1);
    ASSERT_EQ(read.view, kViewQuovixBasic);
    EXPECT_EQ(read.lineCount, 3);
    EXPECT_EQ(read.boxTexts.front(), test::kLabBasicLines);
    EXPECT_EQ(read.boxTexts.back().rfind("1: ax = R + R\r\n2: bx = ax * 2\r\n3: ", 0), 0u)
        << read.boxTexts.back();
    EXPECT_EQ(CurrentQuosGP.strMethodIDs[0], "600-000-000");
}

// Each refused text gets the Class 1 refusal message last, after any messages listed for it. The
// 33-line text is refused with the line-count message, while 32 lines are read. A currency value
// one above the largest Word is refused.
TEST_F(LaboratoryReaders, TextsThatFitNoFormatOrGiveOnlyZerosAreRefused) {
    std::string lines33;
    for (int n = 0; n < 33; ++n) lines33 += "1\r\n";
    struct Case {
        std::string text;
        std::vector<std::string> messages;  // before the refusal
    };
    const std::vector<Case> cases{
        {"&H", {}},
        {"ax = R + R\r\n&H12\r\n", {}},
        {"0\r\n0\r\n", {}},
        {"' c\r\nDim ax\r\n\r\n", {}},
        {"   ", {}},
        {lines33, {"Only 32 lines of code are permitted. You have entered 33 lines!"}},
        {"12&Hff", {kNotProperHexMessage}},
        {"&H" + std::string(17, 'A'), {}},
        {"&H12&h34", {}},
        {std::string(31, '0') + " " + std::string(32, '1'), {}},
        {"1.2.3", {}},
        {"-", {}},
        {"--1", {}},
        {"1-2", {}},
        {".", {}},
        {"922337203685477.5808", {}},
        {"0     0     0     0     4     0     4     0     0     0" + std::string(30, ' '), {}},
        {"0     0     0     0     4     0     4     0     0     0     2147483648 " + std::string(20, ' '),
         {}},
        {"000  00  00000  00  100  00000  100  00000  0000  0000000  000000", {}},
    };
    for (const Case& c : cases) {
        const LaboratoryRead read = readLaboratoryBox(c.text, 1);
        EXPECT_TRUE(read.refused()) << c.text;
        std::vector<std::string> expected = c.messages;
        expected.push_back("This Program does not appear to be a legitimate Class 1 Method");
        EXPECT_EQ(read.messages, expected) << c.text;
        expectNothingFatal(c.text);
    }
    // gtest only builds the streamed message when the expectation fails, that is when the list is
    // not empty, so front() has an element to read.
    EXPECT_TRUE(advice.shown.empty()) << advice.shown.front().text;
    std::string lines32;
    for (int n = 0; n < 32; ++n) lines32 += "1\r\n";
    EXPECT_FALSE(readLaboratoryBox(lines32, 1).refused());
}

// A compile error returns only the refusal message; the compiler's advice, all of type 111, is
// shown separately.
TEST_F(LaboratoryReaders, ACompileErrorIsTheCompilersTrivialReportThenTheRefusal) {
    const LaboratoryRead read = readLaboratoryBox("ax = qq + 1", 1);
    EXPECT_TRUE(read.refused());
    EXPECT_EQ(read.messages, std::vector<std::string>{refusalMessage(1)});
    ASSERT_FALSE(advice.shown.empty());
    for (const AdviceRequest& shown : advice.shown) EXPECT_EQ(shown.type, 111);
    expectNothingFatal("ax = qq + 1");
}

// Under class 34, step lines count as Basic, and an assignment that is not such a line is
// recognised as no view (-1). The lambda sets index 0 to 99 to show that PagesIdentical skips that
// slot.
TEST_F(LaboratoryReaders, ClassThirtyFourTakesStepLinesAsBasic) {
    EXPECT_EQ(recognisedView({"wait 1 for 2 steps"}, 34), kViewQuovixBasic);
    EXPECT_EQ(recognisedView({"before"}, 34), kViewQuovixBasic);
    EXPECT_EQ(recognisedView({"ax = bx + 1"}, 34), -1);
    EXPECT_EQ(refusalMessage(3), "This Program does not appear to be a legitimate Class 3 Method");
    EXPECT_TRUE(PagesIdentical(pageOf({1, 2}), [] {
        Page page{};
        page[0] = 99;
        page[1] = 1;
        page[2] = 2;
        return page;
    }()));
}

// Each line's word is read from the hex after its apostrophe, even with text trailing after it; a
// line with no hex gives an all-zero page.
TEST_F(LaboratoryReaders, TheUncalledBasicAndHexReaderTakesTheTrailingWord) {
    const Page page = CurrencyPageFromQuovixBasicAndHex(
        {"01: ax = R + R   '&H0000100400000000  000  00", "02: bx = 1 '&H0401000700000000"});
    EXPECT_TRUE(PagesIdentical(page, pageOf({test::kLabWord1, test::kLabWord2})));
    EXPECT_TRUE(PagesIdentical(CurrencyPageFromQuovixBasicAndHex({"ax = 1"}), PageSetAtZero()));
}

// A fixed run of random texts through the whole reader: pasted text of any
// kind is refused or read, and never ends the program.
TEST_F(LaboratoryReaders, RandomBytesAndMutatedViewsAreReadOrRefusedButNeverFatal) {
    // The fixed seed makes every run use the same texts, so a failure can be repeated.
    std::mt19937_64 random(20261214);
    // Pieces of the real formats make random texts reach deep into the readers; one piece in three
    // is a random byte.
    const std::vector<std::string> favoured{"0",   "1",  "01", "2",    "5",  "9",  "-", ".",
                                            "&",   "H",  "h",  " ",    "  ", ": ", "'", " = ",
                                            "if ", "\r", "\n", "\r\n", "ax", "R"};
    auto pick = [&random](std::size_t count) {
        return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random));
    };
    constexpr int kCases = 3000;
    for (int c = 0; c < kCases; ++c) {
        std::string text;
        const std::size_t pieces = pick(120);
        for (std::size_t p = 0; p < pieces; ++p) {
            if (pick(3) == 0) {
                text += static_cast<char>(pick(256));
            } else {
                text += favoured[pick(favoured.size())];
            }
        }
        const LaboratoryRead read = readLaboratoryBox(text, 1);
        // Any text that is read, and not refused, must hold at most 32 lines and be in one of the
        // views listed.
        if (!read.refused()) {
            EXPECT_LE(read.lineCount, 32) << c;
            EXPECT_TRUE(read.view == 0 || read.view == 1 || read.view == 2 || read.view == 3 ||
                        read.view == 6 || read.view == 7)
                << c;
        }
    }
    const int views[] = {kViewCurrency, kViewHex, kViewBinary, kViewBinaryInstructions,
                         kViewDecimalInstructions};
    for (int c = 0; c < kCases; ++c) {
        // A random page of 1 to 32 words is shown in a random view, read back, then changed by one
        // byte and read again.
        Page page{};
        const std::int32_t lines = static_cast<std::int32_t>(1 + pick(32));
        for (std::int32_t n = 1; n <= lines; ++n)
            page[static_cast<std::size_t>(n)] = static_cast<Word>(random());
        const int view = views[pick(5)];
        const std::string shown = pageViewText(page, lines, view, 1);
        // Unchanged, a view reads back to its page (the fields views without the spare bits).
        const LaboratoryRead same = readLaboratoryBox(shown, 1);
        ASSERT_EQ(same.view, view) << c;
        for (std::int32_t n = 1; n <= lines; ++n) {
            const auto word = static_cast<std::uint64_t>(page[static_cast<std::size_t>(n)]);
            const bool fields = view == kViewBinaryInstructions || view == kViewDecimalInstructions;
            // The fields views keep only the bits in kInstructionUsedBits, so their words are
            // compared after masking.
            EXPECT_EQ(static_cast<std::uint64_t>(same.page[static_cast<std::size_t>(n)]),
                      fields ? word & kInstructionUsedBits : word)
                << c << " line " << n;
        }
        std::string mutated = shown;
        // The change replaces, inserts or removes one character at a random position in the shown
        // text.
        const std::size_t at = pick(mutated.size());
        const char replacement = static_cast<char>(pick(256));
        switch (pick(3)) {
            case 0:
                mutated[at] = replacement;
                break;
            case 1:
                mutated.insert(at, 1, replacement);
                break;
            default:
                mutated.erase(at, 1);
                break;
        }
        const LaboratoryRead read = readLaboratoryBox(mutated, 1);
        if (!read.refused()) {
            EXPECT_LE(read.lineCount, 32) << c;
        }
    }
    // Checked once after both loops: no fatal advice, no fatal error and no process end in six
    // thousand reads.
    expectNothingFatal("random texts");
}

}  // namespace
}  // namespace quovix
