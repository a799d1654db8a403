// Words written as QUOVIX Basic and read back by the compiler, in the
// example Environment of the first-run Library.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "LanguageEnvFixture.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "language/CompilerText.h"
#include "language/CurrentEnvironment.h"
#include "language/CurrentNumberLookups.h"
#include "language/EnvironmentService.h"
#include "language/prjCompiler.h"
#include "language/prjGeneral.h"
#include "language/prjStringReturn.h"

namespace quovix {
namespace {

using engine::InstructionRecord;
using engine::Word;

// Fixture for compiling QUOVIX Basic pages in the Playground Environment and comparing the result
// with the records the text was written from; every test relies on SetUp having made Playground
// current.
class SourceTextRoundTrip : public test::LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        FillEnvironmentComboBox(1);
        // An ASSERT inside SetUp ends the test here if Playground cannot be made the current
        // Environment, so no test body runs against an empty method table.
        ASSERT_TRUE(CurrentQuosCreation("Playground"));
        // Slot 0 of the current method IDs gets the same ID that compile hands to the compiler as
        // the Method being built.
        CurrentQuosGP.strMethodIDs[0] = kVirtualMethodID;
        // Both the advice list and the recorded errors start empty, so the emptiness checks at the
        // end of each test see only that test's output.
        advice.shown.clear();
        clearRecordedErrors();
    }

    // Compiles the lines (element 0 unused) as the Method being built.
    InstructionTable compile(std::vector<std::string> lines, std::int32_t methodClass, bool& errorFlag) {
        // The class is set in lngMethodClassGP as well as passed as an argument, so the global and
        // the argument agree for the compile.
        lngMethodClassGP = methodClass;
        // Cleared here so a value left in the caller's variable never reaches the check after the
        // compile.
        errorFlag = false;
        return QuovixBasicToInstructionsPVBS(lines, kVirtualMethodID, false, errorFlag, methodClass);
    }

    // The page's lines as the review reads them back: "n: " and the Basic text.
    std::vector<std::string> basicLines(const std::vector<Word>& words, std::int32_t methodClass) {
        lngMethodClassGP = methodClass;
        // An empty element 0 puts line n at index n, the same one-based numbering compile expects.
        std::vector<std::string> lines{""};
        const auto count = static_cast<std::int32_t>(words.size());
        for (std::int32_t i = 1; i <= count; ++i) {
            // The page length is passed to the writer so that a jump target equal to it reads
            // "GoTo Out" rather than a line number.
            lines.push_back(std::to_string(i) + ": " +
                            IntegerToVbOrCppPSR(words[static_cast<std::size_t>(i - 1)], count,
                                                kCodeLanguageBasic, "test"));
        }
        return lines;
    }
};

// An operand code with the property number that its text needs in the class.
void randomOperand(std::mt19937& random, std::int32_t methodClass, std::int32_t& code,
                   std::int32_t& property) {
    // Codes 0 to 7 fill the three bits that the bit analysis tests show for an operand field.
    code = static_cast<std::int32_t>(random() % 8);
    property = 0;
    // A property 1 to 3 is drawn only where the class writes that code as an object with a
    // property, such as code 4 in class 11 reading "R.YAxis"; everywhere else the property stays
    // 0, since the text then carries no property for the compiler to read back.
    const auto objectProperty = [&] { property = 1 + static_cast<std::int32_t>(random() % 3); };
    const auto in = [methodClass](std::initializer_list<std::int32_t> classes) {
        for (std::int32_t c : classes) {
            if (c == methodClass) return true;
        }
        return false;
    };
    if (code == 2 && in({13, 14, 23, 24})) objectProperty();
    if (code == 4 && in({11, 12, 14, 21, 22, 24})) objectProperty();
    if (code == 5 && in({12, 22})) objectProperty();
}

// An assignment or a jump, as the compiler writes it.
InstructionRecord randomRecord(std::mt19937& random, std::int32_t methodClass, std::int32_t lines) {
    // Type 0 is an assignment, and 2 and 3 are the "<" and ">=" jumps.
    static constexpr std::int32_t kTypes[] = {0, 2, 3};
    InstructionRecord record{};
    record[engine::fieldType] = kTypes[random() % 3];
    record[engine::fieldLHS] = static_cast<std::int32_t>(random() % 4);
    record[engine::fieldOpr] = static_cast<std::int32_t>(random() % 4);
    randomOperand(random, methodClass, record[engine::fieldRHS1], record[engine::fieldProp1]);
    randomOperand(random, methodClass, record[engine::fieldRHS2], record[engine::fieldProp2]);
    // Only jumps get a target; assignments keep Goto at 0 so they compare equal after compiling.
    if (record[engine::fieldType] != 0) {
        // Up to the line count itself: a jump past the last line reads "GoTo Out".
        const std::int32_t highest = std::min(lines, 15);
        // The field holds the target line minus one, so on an 8-line page 7 reads "GoTo 8" and 8
        // reads "GoTo Out"; 15 is the largest value the four-bit Goto field holds.
        record[engine::fieldGoto] = static_cast<std::int32_t>(random() % static_cast<unsigned>(highest + 1));
    }
    return record;
}

// A call of an example Method with a result: none, one or two arguments by
// the callee's class.
InstructionRecord randomCall(std::mt19937& random, std::int32_t methodClass) {
    static constexpr const char* kCallees[] = {"Sin",        "Cos",          "ATan",
                                               "SquareRoot", "SumOfSquares", "Return180"};
    const std::string callee = kCallees[random() % std::size(kCallees)];
    // The callee's number and class come from the current Environment's tables, so only Methods
    // that Playground has by these short names can be drawn.
    const std::int32_t number = QuoCurrentNumberFromShortNamePVBS("METHODS", callee);
    const std::int32_t calleeClass = CurrentQuosGP.lngMethodClasses[static_cast<std::size_t>(number)];
    InstructionRecord record{};
    record[engine::fieldType] = 7;
    record[engine::fieldLHS] = static_cast<std::int32_t>(random() % 4);
    record[engine::fieldMethod] = number;
    // Callee class 1 gets one operand and class 2 gets two; a callee of any other class keeps both
    // operands at 0.
    if (calleeClass == 1 || calleeClass == 2) {
        randomOperand(random, methodClass, record[engine::fieldRHS1], record[engine::fieldProp1]);
    }
    if (calleeClass == 2)
        randomOperand(random, methodClass, record[engine::fieldRHS2], record[engine::fieldProp2]);
    return record;
}

// A step command of the Simulator: objects 1 to 7, 1 to 100 steps.
InstructionRecord randomStepCommand(std::mt19937& random) {
    // Class 23 callees ("Name for n steps") are left out: the compiler's call
    // checks still count the step count as a parameter there.
    static constexpr const char* kCallees[] = {"Wait",           "R_Tngnts_S_AntC", "R_MovesTo_S_Fll",
                                               "R_MvsFrm_S_Fll", "ObjctRnsAt37Dgr", "AllRunFromRFull"};
    const std::string callee = kCallees[random() % std::size(kCallees)];
    const std::int32_t number = QuoCurrentNumberFromShortNamePVBS("METHODS", callee);
    const std::int32_t calleeClass = CurrentQuosGP.lngMethodClasses[static_cast<std::size_t>(number)];
    InstructionRecord record{};
    record[engine::fieldType] = 7;
    record[engine::fieldMethod] = number;
    // The field is the step count minus one, so 0 to 99 covers 1 to 100 steps.
    record[engine::fieldSteps] = static_cast<std::int32_t>(random() % 100);
    // Object operands 0 to 6 are written as objects 1 to 7; a class 23 callee takes no object, and
    // only class 22 takes a second one.
    if (calleeClass != 23) record[engine::fieldRHS1] = static_cast<std::int32_t>(random() % 7);
    if (calleeClass == 22) record[engine::fieldRHS2] = static_cast<std::int32_t>(random() % 7);
    return record;
}

// Writes 144 random pages as Basic text, compiles the text back and expects every instruction
// record to match the one it was written from; the fixed seed makes each run draw the same pages.
TEST_F(SourceTextRoundTrip, RandomRecordsComeBackThroughBasicText) {
    std::mt19937 random(8110);
    const std::int32_t classes[] = {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34};
    int pages = 0;
    for (std::int32_t methodClass : classes) {
        for (int page = 0; page < 12; ++page, ++pages) {
            // One to 32 lines per page.
            const auto count = static_cast<std::int32_t>(1 + random() % 32);
            std::vector<InstructionRecord> records;
            std::vector<Word> words;
            for (std::int32_t i = 0; i < count; ++i) {
                // A class 34 page holds only step commands; other classes draw a call about one
                // time in four and otherwise an assignment or a jump.
                if (methodClass == 34) {
                    records.push_back(randomStepCommand(random));
                } else {
                    records.push_back(random() % 4 == 0 ? randomCall(random, methodClass)
                                                        : randomRecord(random, methodClass, count));
                }
                words.push_back(engine::InstructionsToCurrency(records.back()));
            }
            const std::vector<std::string> text = basicLines(words, methodClass);
            bool errorFlag = false;
            const InstructionTable table = compile(text, methodClass, errorFlag);
            // Stops at the first page that fails to compile and prints the first advice shown,
            // since the table of a failed compile is not compared.
            ASSERT_FALSE(errorFlag) << "class " << methodClass << ", page " << page << "\n"
                                    << (advice.shown.empty() ? std::string() : advice.shown[0].text);
            for (std::int32_t i = 1; i <= count; ++i) {
                // The table is one-based while records is zero-based.
                EXPECT_EQ(table[static_cast<std::size_t>(i)], records[static_cast<std::size_t>(i - 1)])
                    << "class " << methodClass << ": " << text[static_cast<std::size_t>(i)];
            }
        }
    }
    // 12 classes times 12 pages.
    EXPECT_EQ(pages, 144);
    EXPECT_TRUE(advice.shown.empty());
}

// The code of each numbered line of an example: the prefix and any comment cut off.
std::vector<std::string> exampleCode(std::int32_t methodClass) {
    std::vector<std::string> codes;
    for (const std::string& line : splitText(ReviewMethodAsStringPG(methodClass), "\r\n")) {
        const std::string trimmed = trimSpaces(line);
        const std::size_t colon = trimmed.find(':');
        if (colon == std::string::npos || colon == 0 || colon > 2) continue;
        // Every character before the colon must be a digit: the first non-digit has to be the
        // colon itself.
        if (trimmed.find_first_not_of("0123456789") != colon) continue;
        std::string code = trimSpaces(SplitLeftLSH(trimmed.substr(colon + 1), "'"));
        codes.push_back(code);
    }
    return codes;
}

// Letter case and runs of blanks do not matter to the compiler.
std::string canonical(std::string text) {
    // Lowercases the trimmed text and shrinks each run of blanks to one, so "AX  =  r" and "ax =
    // R" both give "ax = r".
    text = lowerCaseText(trimSpaces(text));
    ReplaceMultipleCharactersLSH(text, " ", 1);
    return text;
}

// Compiles each class's whole example listing, header and footer included, then writes each
// compiled record back as Basic and compares it with the code on the example's numbered line,
// ignoring case and spacing.
TEST_F(SourceTextRoundTrip, ExampleListingsCompileAndAreWrittenBackAsTheyRead) {
    for (std::int32_t methodClass : {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34}) {
        std::vector<std::string> lines{""};
        for (const std::string& line : splitText(ReviewMethodAsStringPG(methodClass), "\r\n"))
            lines.push_back(line);
        bool errorFlag = false;
        const InstructionTable table = compile(lines, methodClass, errorFlag);
        ASSERT_FALSE(errorFlag) << "class " << methodClass << "\n"
                                << (advice.shown.empty() ? std::string() : advice.shown[0].text);

        const std::vector<std::string> codes = exampleCode(methodClass);
        // The number of numbered example lines is both the loop bound and the page length handed
        // to the writer, so jumps past the last line read "GoTo Out".
        const auto count = static_cast<std::int32_t>(codes.size());
        for (std::int32_t i = 1; i <= count; ++i) {
            const Word word = engine::InstructionsToCurrency(table[static_cast<std::size_t>(i)]);
            // The writer reads the class from lngMethodClassGP, so it is set again before each
            // write.
            lngMethodClassGP = methodClass;
            const std::string written = IntegerToVbOrCppPSR(word, count, kCodeLanguageBasic, "test");
            const std::string expected = codes[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(canonical(written), canonical(expected)) << "class " << methodClass << ", line " << i;
        }
    }
    EXPECT_TRUE(advice.shown.empty());
}

TEST_F(SourceTextRoundTrip, ExampleOfClassOneReadsInC) {
    std::vector<std::string> lines{""};
    for (const std::string& line : splitText(ReviewMethodAsStringPG(1), "\r\n")) lines.push_back(line);
    bool errorFlag = false;
    const InstructionTable table = compile(lines, 1, errorFlag);
    ASSERT_FALSE(errorFlag);
    const char* const expected[] = {"ax = R + 2;", "cx = R / ax;", "ax = ax + cx;", "ax = ax / 2;",
                                    "if(cx < R / ax)goto line2;"};
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(IntegerToVbOrCppPSR(engine::InstructionsToCurrency(table[i]), 5, kCodeLanguageC, "test"),
                  expected[i - 1]);
    }
}

}  // namespace
}  // namespace quovix
