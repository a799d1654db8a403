/*
 * Behavioural tests of the method compiler, run through the compileLines and compileOneLine
 * helpers under the Compiler fixture. The fixture installs the example environment before each
 * test and resets the hooks and the environment after it. The tests cover tidy-up of raw listings,
 * line-number checks, and the translation of each line form into an eleven-field
 * InstructionRecord. They also cover the packing of records into words, jump-target limits, and
 * the exact text, type and captions of each pass's report, fetched by reference key through
 * result.advice. Expected records come from rec, and expected error texts are matched as
 * substrings ending in a double CR LF.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "engine/Words.h"
#include "language/CompilerTestSupport.h"
#include "language/CurrentEnvironment.h"
#include "language/prjCompiler.h"
#include "language/prjGeneral.h"
#include "language/prjPatternConformity.h"

namespace quovix {
namespace {

using engine::InstructionRecord;
using test::compileLines;
using test::compileOneLine;
using test::linesOf;

// The separator the reports place after each "Line n reads" entry and each error entry.
constexpr const char* kCrLf2 = "\r\n\r\n";

// Gives every test a fresh example environment and clears the hooks and environment afterwards, so
// that state such as CurrentQuosGP.lngMethodLines does not leak from one test into the next.
class Compiler : public ::testing::Test {
protected:
    void SetUp() override { test::installExampleEnvironment(); }
    void TearDown() override {
        hooks::resetAll();
        resetCurrentEnvironment();
    }
};

// Fields 1 to 11: Type LHS EPrp Opr RHS1 Prop1 RHS2 Prop2 Goto Method Steps.
InstructionRecord rec(std::array<std::int32_t, 11> fields) {
    // Value-initialised, so slot 0 and every slot not set below stay zero. Array element i lands
    // in slot i + 1, so rec({2, 3, ...}) puts type 2 in slot 1 and LHS 3 in slot 2.
    InstructionRecord r{};
    for (int i = 0; i < 11; ++i) r[i + 1] = fields[i];
    return r;
}

// Tidy-up keeps only body lines. The header, End line, Dim declaration, Out label line, comment
// lines and blanks all vanish. Trailing comments are cut and runs of spaces collapse to one.
// "DimLight" survives, so the Dim filter matches a whole word only.
TEST_F(Compiler, TidyUpDropsFrameCommentAndBlankLinesAndKeepsWholeWordsOnly) {
    std::vector<std::string> lines{"",
                                   "Private Function SquareRoot(ByVal R As Double) As Double",
                                   "  'Problem Description",
                                   "",
                                   "    Dim ax As Double",
                                   "  1:  ax = R   +   2     ' Comment here",
                                   "' a comment between the lines",
                                   "  2:  DimLight 3 for 2 steps",
                                   "  Out: SquareRoot = ax",
                                   "End Function"};
    MethodTidyUpPVBS(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"", "1: ax = R + 2", "2: DimLight 3 for 2 steps"}));

    std::vector<std::string> none{"", "   ", "' only", "End Sub"};
    MethodTidyUpPVBS(none);
    // Everything is removed except the empty placeholder at index 0.
    EXPECT_EQ(none.size(), 1u);
    std::vector<std::string> empty;
    MethodTidyUpPVBS(empty);
    // An empty vector gains no placeholder.
    EXPECT_TRUE(empty.empty());
}

TEST_F(Compiler, LineNumbersAreCheckedAgainstKeptLinesWordForWord) {
    const auto result = compileLines({"", "1: ax = R + 2", "' note", "2:ax = ax * ax", "4: ax = ax + 1",
                                      "ax = ax + 1", "99999999999: ax = ax"},
                                     1, false, "600-000-001");
    const std::string expected =
        std::string("INITIAL ANALYSIS of Method 'squareroot' (ID: 600-000-001)") + kCrLf2 +
        "Line 1 reads: '1: ax = R + 2'" + kCrLf2 + "Line 2 reads: '2:ax = ax * ax'" + kCrLf2 +
        "Line 3 reads: '4: ax = ax + 1'" + kCrLf2 + " * Error L1: Has an incorrect line number of '4'" +
        kCrLf2 + "Line 4 reads: 'ax = ax + 1'" + kCrLf2 + " * Error L2: Has NO colon after the line number" +
        kCrLf2 + "Line 5 reads: '99999999999: ax = ax'" + kCrLf2 +
        " * Error L1: Has an incorrect line number of '99999999999'" + kCrLf2;
    // The report is fetched by its reference key. Its type is 114, the type that goes with the
    // three captions checked below.
    const AdviceRequest advice = result.advice("WLCINWCW");
    EXPECT_EQ(advice.text, expected);
    EXPECT_EQ(advice.type, 114);
    EXPECT_EQ(advice.caption1, "Continue");
    EXPECT_EQ(advice.caption2, "Error Log");
    EXPECT_EQ(advice.caption3, "Print");
    EXPECT_TRUE(result.errorFlag);
    // The numbers are gone; the line without a colon is passed on unchanged.
    EXPECT_EQ(result.lines[2], "ax = ax * ax");
    EXPECT_EQ(result.lines[4], "ax = ax + 1");
    // Five kept lines are counted for the method with ID 600-000-001, which the report names as
    // squareroot; the count is stored under test::kSquareRoot.
    EXPECT_EQ(CurrentQuosGP.lngMethodLines[test::kSquareRoot], 5);
}

TEST_F(Compiler, TranslatesEveryLineFormIntoItsRecord) {
    struct Case {
        std::int32_t methodClass;
        const char* line;
        InstructionRecord expected;
    };
    const Case cases[] = {
        {1, "ax = bx", rec({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0})},
        {2, "if dx < bx + 1 then goto 2", rec({2, 3, 0, 0, 1, 0, 6, 0, 1, 0, 0})},
        {2, "If dx < bx + 1 Then GoTo 2", rec({2, 3, 0, 0, 1, 0, 6, 0, 1, 0, 0})},
        {2, "if dx >= bx + 1 then goto 2", rec({3, 3, 0, 0, 1, 0, 6, 0, 1, 0, 0})},
        {12, "ax = R.height * S.radius", rec({0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0})},
        {12, "ax = R.XAxis * S.YAxis", rec({0, 0, 0, 2, 4, 1, 5, 2, 0, 0, 0})},
        {13, "ax = cx.Speed * 1", rec({0, 0, 0, 2, 2, 3, 6, 0, 0, 0, 0})},
        {3, "bx = 4 / 3", rec({0, 1, 0, 3, 4, 0, 5, 0, 0, 0, 0})},
        {11, "ax = R.Dif * 2", rec({0, 0, 0, 2, 4, 4, 7, 0, 0, 0, 0})},
        {11, "ax = SquareRoot(ax)", rec({7, 0, 0, 0, 0, 0, 0, 0, 0, test::kSquareRoot, 0})},
        {12, "dx = DistBtwn2Objcts(R, S)", rec({7, 3, 0, 0, 4, 0, 5, 0, 0, test::kDistBtwn2Objcts, 0})},
        {13, "bx = 10ToPower32()", rec({7, 1, 0, 0, 0, 0, 0, 0, 0, test::kTenToPower32, 0})},
        {21, "ax ==> NextStep(R.XAxis)", rec({7, 0, 0, 0, 4, 1, 0, 0, 0, test::kNextStep, 0})},
        {23, "ax = Constant(E.West)", rec({7, 0, 1, 0, 0, 0, 0, 0, 0, test::kConstant, 0})},
        {23, "cx = constant(e.west)", rec({7, 2, 1, 0, 0, 0, 0, 0, 0, test::kConstant, 0})},
        {23, "ax = Reset()", rec({7, 0, 0, 0, 0, 0, 0, 0, 0, test::kReset, 0})},
        {23, "Reset", rec({7, 0, 0, 0, 0, 0, 0, 0, 0, test::kReset, 0})},
        {34, "Wait 3 for 39 steps", rec({7, 0, 0, 0, 2, 0, 0, 0, 0, test::kWait, 38})},
        {34, "R_MovesTo_S_Fll 3, 7 for 2 steps", rec({7, 0, 0, 0, 2, 0, 6, 0, 0, test::kMovesTo, 1})},
        {34, "Explode 2 for 5 steps", rec({7, 0, 0, 0, 1, 0, 0, 0, 0, test::kExplode, 4})},
        {34, "Explode for 5 steps", rec({7, 0, 0, 0, 0, 0, 0, 0, 0, test::kExplode, 4})},
    };
    for (const Case& c : cases) {
        // Tags any failure with the source line, since the loop alone would not show which case
        // broke.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(compileOneLine(c.line, c.methodClass), c.expected);
    }
}

// Packing through InstructionsToCurrency must give these exact words, which pins the bit position
// of every field. Row 0 and row 3, one past the two compiled lines, stay all-zero records.
TEST_F(Compiler, RecordsPackIntoTheirWords) {
    const auto result = compileLines(linesOf("if dx >= bx + 1 then goto 2\nax = R.XAxis * S.YAxis\n"), 12);
    EXPECT_EQ(result.table[1], rec({3, 3, 0, 0, 1, 0, 6, 0, 1, 0, 0}));
    EXPECT_EQ(engine::InstructionsToCurrency(result.table[1]),
              static_cast<engine::Word>(0x6C00040600200000ULL));
    EXPECT_EQ(engine::InstructionsToCurrency(result.table[2]),
              static_cast<engine::Word>(0x0001102510000000ULL));
    EXPECT_EQ(result.table[0], InstructionRecord{});
    EXPECT_EQ(result.table[3], InstructionRecord{});
}

TEST_F(Compiler, JumpTargetsTheWordCannotHoldAreRefusedAndGoToOutJumpsPastTheEnd) {
    // In this three-line method "GoTo Out" stores 3. Targets are stored as line minus one, so 3
    // points one line past the last line, which is stored as 2.
    const auto out = compileLines(linesOf("ax = ax + 1\nif ax < bx + 1 then GoTo Out\nbx = ax\n"), 2);
    EXPECT_EQ(out.table[2][engine::fieldGoto], 3);
    EXPECT_TRUE(out.advice("LWIVNLIECR").text.empty());

    // compileOneLine reports the error flag through its optional third argument.
    bool error = false;
    // A refused target yields an all-zero record rather than a truncated one.
    EXPECT_EQ(compileOneLine("if ax < bx + 1 then goto 20", 2, &error), InstructionRecord{});
    EXPECT_TRUE(error);
    // The same refusal appears as N9 in the report fetched with this key.
    EXPECT_NE(compileLines({"", "if ax < bx + 1 then goto 20"}, 2)
                  .advice(" VCWCALIWNUCLC")
                  .text.find(" * Error N9: The jump target '20' lies beyond line 16"),
              std::string::npos);
    EXPECT_EQ(compileOneLine("if ax < bx + 1 then goto 16", 2)[engine::fieldGoto], 15);
}

// Each pass writes its own titled report. Pattern and variable-content reports differ in title, in
// the method name and ID shown, and in advice type.
TEST_F(Compiler, EveryPassShowsItsNumberedReportWordForWord) {
    // Pattern: N7 for a jump to line 33, in the Laboratory (type 111).
    const auto pattern = compileLines({"", "if ax < bx + 1 then goto 33"}, 2);
    EXPECT_EQ(
        pattern.advice("CAJCXALIC").text,
        std::string("PATTERN CONFORMITY ANALYSIS of Method \r\nName : \r\nID   : 600-000-000\r\nClass: 2") +
            kCrLf2 + "Line 1 reads: 'if ax < bx + 1 then goto 33'" + kCrLf2 +
            " * Error N7: The construct 'if ax < bx + 1 then goto' MUST be followed by a NUMERIC value "
            "between 1 and 32" +
            kCrLf2);
    EXPECT_EQ(pattern.advice("CAJCXALIC").type, 111);

    // Variable content: A3 for a 4 in class 1, outside the Laboratory (type 114).
    const auto variable = compileLines({"", "1: ax = R + 4"}, 1, false, "600-000-001");
    EXPECT_EQ(variable.advice("LAWILRVC").text,
              std::string("VARIABLE CONTENT ANALYSIS of Method \r\nName : squareroot\r\nID   : "
                          "600-000-001\r\nClass: 1") +
                  kCrLf2 + "Line 1 reads: 'ax = R + 4'" + kCrLf2 +
                  " * Error A3: The variable '4' must NOT appear in a Class 1 Method such as 'squareroot'" +
                  kCrLf2);

    // Functional: D1 then P12.
    const auto functional = compileLines({"", "ax = bx + zz"}, 1);
    EXPECT_EQ(functional.advice(" VCWCALIWNUCLC").text,
              std::string("FUNCTIONAL ANALYSIS of Method \r\nName : \r\nID   : 600-000-000\r\nClass: 1") +
                  kCrLf2 + "Line 1 reads: 'ax = bx + zz'" + kCrLf2 +
                  " * Error D1: Variable 'zz' is NOT acceptable in a Class 1 Method" + kCrLf2 +
                  " * Error P12: The Entry 'zz' is NOT acceptable in this Class 1 Method (ie '')" + kCrLf2);
    EXPECT_TRUE(functional.errorFlag);

    // Class 34: no pattern report, and the functional report has no title.
    const auto sim = compileLines({"", "Wait 3 for 39 Steps"}, 34);
    EXPECT_EQ(sim.advices.size(), 1u);
    EXPECT_EQ(sim.advice(" VCWCALIWNUCLC").text,
              std::string("Line 1 reads: 'Wait 3 for 39 Steps'") + kCrLf2 +
                  " * Error P5: Entire Line MUST read like 'Wait 3 for 39 steps'\r\n");
    EXPECT_EQ(sim.table[1][engine::fieldRHS1], 2);
}

// The error a single line gets, as the first error text of the report with that reference.
struct ErrorCase {
    std::int32_t methodClass;
    const char* line;
    const char* reference;
    const char* expected;
};

// Each case compiles one unnumbered line and searches the keyed report for the expected text
// followed by a double CR LF. The text must therefore end an entry exactly, not merely begin one.
// Some expected texts hold several entries joined by CR LF pairs, such as H8, then D1, then F1,
// which also pins their order.
TEST_F(Compiler, ErrorExamplesGiveTheirNumberedTexts) {
    const ErrorCase cases[] = {
        {21, "Sin(ax)", "CAJCXALIC",
         " * Error R2: * A standalone Method such as 'sin(ax)' must NOT contain brackets but must be in the "
         "format "
         "of Method Name followed by comma separated parameters eg 'MyMethod R, S, P'."},
        {21, "Nowhere R", "CAJCXALIC",
         " * Error R3: The Method 'nowhere' does NOT exist. Please rectify this here or in the Library"},
        {21, "LibraryOnly R", "CAJCXALIC",
         " * Error R4: The Method 'libraryonly' IS present in the Library but is NOT present in the current "
         "environment 'Meadow'. Please go to the Library and add this Method to 'Meadow'"},
        {11, "Explode R", "CAJCXALIC",
         " Error R4: * Each line in a Class '11' Method such as '' MUST start with 'ax', 'bx', 'cx', 'dx', "
         "'if' or "
         "a Permitted Standalone Method such as 'Reset'"},
        {1, "ax ==> Sin(ax)", "CAJCXALIC",
         " * Error M1: The construct '==>' MUST be followed by the Method 'NextStep'"},
        {1, "ax := bx + 1", "CAJCXALIC", " * Error M2: The construct ':=' is NOT allowed here."},
        {1, "ax = bx", "CAJCXALIC",
         " * Error M3: This is NOT a Method call so it MUST consist of 5 separate elements eg 'ax = R.height "
         "* "
         "S.radius'"},
        {1, "ax = ex + 1", "CAJCXALIC",
         " * Error M5: The construct 'ax =' MUST be followed by 'ax', 'bx', 'cx', 'dx', 'R', 'S', '1', '2', "
         "'3', "
         "'4', a Method (with 0, 1 or 2 parameters) or an entity of the type 'R.property'"},
        {1, "ax = bx % 1", "CAJCXALIC",
         "* Error M6: The construct 'ax = bx' MUST be followed by '+', '-', '*' or '/'"},
        {1, "ax", "CAJCXALIC",
         "* Error M8: A Line commencing with 'ax' MUST have 3, 4 or 5 section elements separated "
         "by spaces"},
        {1, "if ax < bx + 1 then go to 2", "CAJCXALIC",
         " * Error N1: A line beginning with 'if' MUST consist of NINE separate parts eg 'if ax = bx / 3 "
         "then goto "
         "2'"},
        {1, "if ax = bx + 1 then goto 2", "CAJCXALIC",
         " * Error N2: The construct 'if ax' MUST be followed by '<' or '>='"},
        {1, "if ax < bx + 1 then goto two", "CAJCXALIC",
         " * Error N8: The construct 'if ax < bx + 1 then goto' MUST be followed by a NUMERIC value between "
         "1 and 32"},
        {1, "ax = Sin(ax", "CAJCXALIC",
         " * Error J3: This does NOT appear to be a legitimate Method as it has NO Closing Bracket"},
        {1, "ax = Sin(a-x)", "CAJCXALIC",
         " * Error J7: Contains one or more disallowed characters within the brackets of a Method. Only "
         "alphabetic characters (a to z), numeric characters (0 to 9), spaces and commas are allowed"},
        {12, "ax = DistBtwn2Objcts(R,S,ax)", "CAJCXALIC",
         " * Error J16: Must NOT have more than ONE comma within the brackets ie within 'R,S,ax'"},
        {1, "ax = R + 4", "FISECUONIC",
         " * Error A3: The variable '4' must NOT appear in a Class 1 Method such as ''"},
        {11, "ax = cx.Speed * 1", "FISECUONIC",
         " * Error A12: The variable 'Cx.' must NOT appear in the main body of a Class 11 Method such as '' "
         "but "
         "'Cx' IS permitted"},
        {1, "ax = S + 1", "FISECUONIC",
         " * Error A7: The variable 'S' must NOT appear in the main body of a Class 1 Method such as '' (nor "
         "is "
         "'S.' permitted)"},
        {2, "if ax < bx + 3 then goto 3", "FISECUONIC",
         " * Error A2: The variable '3' must NOT appear in a Class 2 Method such as ''"},
        {13, "ax = ax + cx", " VCWCALIWNUCLC",
         " * Error P1: A Class 13 Method such as '' must NOT contain 'cx' on the right hand side (it IS "
         "allowed to "
         "contain 'cx.'). This is because in this context, 'Cx' is an OBJECT"},
        {23, "ax = Constant(West)", " VCWCALIWNUCLC",
         " * Error P2: 'Constant' is a special Method and it MUST be of the form 'LHS = "
         "Constant(E.Property)' so "
         "the contents of the brackets, namely 'West' are unacceptable"},
        {23, "ax = Constant(E.Nowhere)", " VCWCALIWNUCLC",
         " * Error P3: The Property 'Nowhere' does NOT exist. Please rectify this by making changes to this "
         "Method or by adding 'Nowhere' in the Library"},
        {23, "ax = Constant(E.Colour)", " VCWCALIWNUCLC",
         " * Error P4: The Property 'Colour' DOES exist but is NOT present as a property of the environment "
         "'Meadow' (it may well be present in Objects that are in 'Meadow' but that is a different matter). "
         "Please rectify this either here or by adding the Property to 'Meadow' in the Library"},
        {12, "ax = DistBtwn2Objcts(R,)", " VCWCALIWNUCLC",
         " * Error P6: The contents of the brackets 'R,' appear to have too many commas"},
        {11, "ax = cx.Speed * 1", " VCWCALIWNUCLC",
         " * Error P7: The Entry Type 'Object.Property' is NOT acceptable in this Class 11 Method (ie '')"},
        {12, "ax = R.XAxis * Ball.Speed", " VCWCALIWNUCLC",
         " * Error P8: The Entry Type 'Object.Property' is NOT acceptable in this Class 12 Method (ie '')"},
        {1, "ax = bx) * 1", " VCWCALIWNUCLC",
         " * Error P10: The Entry Type '' is NOT acceptable in this Class 1 Method (ie '')"},
        {1, "ax = bx ^ 1", " VCWCALIWNUCLC", " * Error P14: Cannot cope with '^'"},
        {1, "ax = SquareRoot()", " VCWCALIWNUCLC",
         " * Error C2: There must be ONE parameter in a Class 1 Method such as 'SquareRoot'"},
        {12, "ax = Stone.Speed * 1", "CAJCXALIC",
         " * Error K4: The Object 'Stone' does NOT exist. Even if it did exist, we do NOT currently allow "
         "direct "
         "references of the type 'Stone.property'. Please replace it with 'e', 'R', 'S' or 'Cx'"},
        {12, "ax = Rock.Speed * 1", "CAJCXALIC",
         " * Error K5: The Object 'Rock' IS present in the Library but is NOT present in the current "
         "environment "
         "'Meadow' .Even if it were present, we do NOT currently allow direct references of the type "
         "'Rock.property'. Please replace it with R, S or Cx"},
        {12, "ax = R.Colour * 1", "CAJCXALIC",
         " * Error K8: The Property 'Colour' DOES exist but is NOT present in any of the Objects in this "
         "Environment 'Meadow' .Please add this property to at least one object in this environment (this "
         "can be "
         "done in the Library)"},
        {1, "ax = SquareRoot(ax)", " VCWCALIWNUCLC", ""},
        {1, "ax = LibraryOnly(ax)", " VCWCALIWNUCLC",
         " * Error G2: The Method 'LibraryOnly' IS present in the Library but is NOT present in the current "
         "environment 'Meadow' .Please rectify this in the Library"},
        {1, "ax = Nowhere(ax)", " VCWCALIWNUCLC",
         " * Error G3: The Method 'Nowhere' does NOT exist. Please rectify this by removing references to it "
         "in "
         "this Method or by adding 'Nowhere' to the Library"},
        {3, "ax = SquareRoot(R)", " VCWCALIWNUCLC",
         " * Error B10: The variable 'R' must NOT appear as a parameter in a Class 1 Method such as "
         "'SquareRoot' "
         "called from a Class 3 Method such as ''.This is because 'R' and 'S' are NOT allowed anywhere in a "
         "Class "
         "3 Method."},
        {1, "ax = SumOfSquares(S, 4)", " VCWCALIWNUCLC",
         " * Error B2: The variable 'S' must NOT appear as a parameter in a Class 2 Method such as "
         "'SumOfSquares' "
         "called from a Class 1 Method such as ''.The variable '4' must NOT appear as a parameter in a Class "
         "2 "
         "Method such as 'SumOfSquares' called from a Class 1 Method such as ''.This is because 'S' and '4' "
         "are "
         "NOT allowed anywhere in a Class 1 Method."},
        {1, "ax = SumOfSquares(s, 4)", " VCWCALIWNUCLC",
         " * Error B2: The variable '4' must NOT appear as a parameter in a Class 2 Method such as "
         "'SumOfSquares' "
         "called from a Class 1 Method such as ''.This is because 'S' and '4' are NOT allowed anywhere in a "
         "Class 1 Method."},
        {21, "ax = Explode(R)", " VCWCALIWNUCLC",
         " * Error B20B:You are not CURRENTLY allowed to call a Class 21 Method such as 'Explode' from a "
         "Class 21 "
         "Method such as ''"},
        {1, "ax = 10ToPower32(ax)", " VCWCALIWNUCLC",
         " * Error C1: There must be NO parameters in a Class 3 Method such as '10ToPower32'"},
        {34, "Wait 8 for 2 steps", " VCWCALIWNUCLC",
         " * Error H3: Parameter is '8 for 2 steps'. The FIRST Part of the Class 34 Method 'Wait' MUST be an "
         "Object Number such as '3' and NOT '8' as appears here."},
        {22, "R_MovesTo_S_Fll 3, 7 for 2 steps", " VCWCALIWNUCLC",
         " * Error H8: Parameter is '7 for 2 steps'. The ONLY parameters allowed in principle are "
         "'R.property', "
         "'S.property', 'ax', 'bx', 'cx', 'dx', 'R', 'S', '1', '2', '3' or '4'\r\n\r\n * Error D1: Variable "
         "'7 "
         "for 2 steps' is NOT acceptable in a Class 22 Method\r\n\r\n * Error F1: The Method parameter '7 "
         "for 2 "
         "steps' is NOT allowed"},
        {34, "R_MovesTo_S_Fll 3, x for 2 steps", " VCWCALIWNUCLC",
         " * Error H4: Parameter is 'x for 2 steps'. The FIRST Part of a Class 34 complex parameter MUST be "
         "an "
         "integer such as '3' or '5' etc and NOT 'x' as appears here."},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = compileLines({"", c.line}, c.methodClass);
        const std::string text = result.advice(c.reference).text;
        // An empty expected text marks a line that must compile clean: an empty report and no
        // error flag.
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(text.empty()) << text;
            EXPECT_FALSE(result.errorFlag);
            continue;
        }
        // Appending kCrLf2 anchors the match at the end of an error entry.
        EXPECT_NE(text.find(std::string(c.expected) + kCrLf2), std::string::npos) << text;
        EXPECT_TRUE(result.errorFlag);
    }
}

// A line holding only its number is kept as an empty line and draws R1.
TEST_F(Compiler, ALineOfOnlyItsNumberHasNoContent) {
    const auto result = compileLines({"", "1: ax = bx + 1", "2:"}, 1, false);
    EXPECT_NE(result.advice("SLAWCOMIUS")
                  .text.find(std::string("Line 2 reads: ''") + kCrLf2 +
                             " * Error R1: * The line appears to have no content!" + kCrLf2),
              std::string::npos);
    EXPECT_TRUE(result.errorFlag);
}

// Upper-case S in class 1 gives A7, and lower-case s.Speed in class 11 gives A11. A jump target of
// 3 or 13 is not treated as a variable in class 2, although 3 as an operand draws A2 there. Class
// 1 accepts 3 but rejects 4. An unknown class such as 5 gives A1.
TEST_F(Compiler, VariableSearchFindsUpperCaseAndIgnoresOnlyTheJumpTarget) {
    EXPECT_NE(compileLines({"", "ax = S + 1"}, 1).advice("FISECUONIC").text.find("Error A7"),
              std::string::npos);
    EXPECT_NE(compileLines({"", "ax = s.Speed * 1"}, 11).advice("FISECUONIC").text.find("Error A11"),
              std::string::npos);
    EXPECT_TRUE(compileLines({"", "if ax < bx + 1 then GoTo 3"}, 2).advice("FISECUONIC").text.empty());
    EXPECT_TRUE(compileLines({"", "if ax < bx + 1 then goto 13"}, 2).advice("FISECUONIC").text.empty());
    EXPECT_TRUE(compileLines({"", "ax = R + 3"}, 1).advice("FISECUONIC").text.empty());
    const auto unknown = compileLines({"", "ax = bx + 1"}, 5);
    EXPECT_NE(unknown.advice("HVAWKIVC").text.find(" * Error A1: Class 5 does NOT exist"), std::string::npos);
}

// Only a leading "if" is stripped, in any case. "R.Dif", which contains "if", keeps property code
// 4. "iF ..." still compiles as a conditional with LHS ax as 0.
TEST_F(Compiler, OnlyALeadingIfIsRemoved) {
    const InstructionRecord r = compileOneLine("ax = R.Dif * 2", 11);
    EXPECT_EQ(r[engine::fieldProp1], 4);
    const InstructionRecord mixed = compileOneLine("iF ax < bx + 1 then goto 2", 2);
    EXPECT_EQ(mixed, rec({2, 0, 0, 0, 1, 0, 6, 0, 1, 0, 0}));
}

// Each boundary case is refused with an all-zero record and the flag: object 0, 101 steps, object
// 9, second parameter 0, 0 steps, and a twelve-digit step count. Object 7 with 100 steps is
// accepted and stores 99 steps.
TEST_F(Compiler, StepCommandsOutsideTheirRangesAreRefused) {
    for (const char* line : {"Wait 0 for 2 steps", "Wait 3 for 101 steps", "R_MovesTo_S_Fll 9, 7 for 2 steps",
                             "R_MovesTo_S_Fll 3, 0 for 2 steps", "R_MovesTo_S_Fll 3, 7 for 0 steps",
                             "Explode 2 for 999999999999 steps"}) {
        SCOPED_TRACE(line);
        bool error = false;
        EXPECT_EQ(compileOneLine(line, 34, &error), InstructionRecord{});
        EXPECT_TRUE(error);
    }
    EXPECT_EQ(compileOneLine("Wait 7 for 100 steps", 34), rec({7, 0, 0, 0, 6, 0, 0, 0, 0, test::kWait, 99}));
}

// G1 appears only when the method's ID 600-000-001 names it squareroot. Under the default ID the
// name is empty, and the same call compiles clean.
TEST_F(Compiler, SelfCallIsReportedForALibraryMethodOnly) {
    const auto self = compileLines({"", "1: ax = squareroot(ax)"}, 1, false, "600-000-001");
    EXPECT_NE(self.advice("LWIVNLIECR")
                  .text.find(" * Error G1: The Method 'squareroot' must NOT call itself - recursion is not "
                             "currently permitted"),
              std::string::npos);
    EXPECT_TRUE(compileLines({"", "ax = squareroot(ax)"}, 1).advice(" VCWCALIWNUCLC").text.empty());
}

// A 34-line method draws L3 and the flag, yet its table is still filled. Row 32 holds "ax = ax +
// 1" with the constant 1 coded as 6.
TEST_F(Compiler, MethodsLongerThanThePageAreReported) {
    std::vector<std::string> lines{""};
    for (int i = 1; i <= 34; ++i) lines.push_back("ax = ax + 1");
    const auto result = compileLines(lines, 1);
    EXPECT_TRUE(result.errorFlag);
    EXPECT_NE(result.advice(" VCWCALIWNUCLC").text.find(" * Error L3: The Method has 34 lines"),
              std::string::npos);
    EXPECT_EQ(result.table[32], rec({0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0}));
}

// Every class's example listing must compile with no flag and no advice. Any advice at all is
// turned into a failure that shows its text.
TEST_F(Compiler, ExampleListingsCompileWithoutError) {
    for (std::int32_t methodClass : {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34}) {
        SCOPED_TRACE(methodClass);
        const auto result = compileLines(linesOf(ReviewMethodAsStringPG(methodClass)), methodClass, false);
        EXPECT_FALSE(result.errorFlag);
        for (const AdviceRequest& advice : result.advices) ADD_FAILURE() << advice.text;
    }
    const auto class1 = compileLines(linesOf(ReviewMethodAsStringPG(1)), 1, false);
    // Six entries: the placeholder at index 0 plus five kept lines.
    EXPECT_EQ(class1.lines.size(), 6u);
    EXPECT_EQ(class1.table[5], rec({2, 2, 0, 3, 4, 0, 0, 0, 1, 0, 0}));
    const auto class34 = compileLines(linesOf(ReviewMethodAsStringPG(34)), 34, false);
    // Step counts are stored one less here too: 16 steps gives 15, and 1 step gives 0.
    EXPECT_EQ(class34.table[1], rec({7, 0, 0, 0, 2, 0, 1, 0, 0, test::kTangents, 15}));
    EXPECT_EQ(class34.table[3], rec({7, 0, 0, 0, 2, 0, 0, 0, 0, test::kWait, 1}));
    EXPECT_EQ(class34.table[5], rec({7, 0, 0, 0, 2, 0, 5, 0, 0, test::kMovesFrom, 0}));
}

}  // namespace
}  // namespace quovix
