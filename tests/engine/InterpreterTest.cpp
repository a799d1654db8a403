/*
 * Drives the Interpreter over single method pages built with the EngineArrays fixture. Each case
 * sets a trial's R and S, object properties and method lines, then runs slot 0 and checks the
 * result, register values, line counts and run code. The cases cover arithmetic per class,
 * property reads, jumps, operand limits, call checks and fields whose values overflow their bits.
 * The last tests check the per-class line-form tables, the bitmask of call lines found in raw page
 * words, and unpacking page words into records.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "EngineFixture.h"
#include "engine/ClassChecks.h"
#include "engine/LineForms.h"
#include "engine/PageUnpack.h"
#include "engine/Random.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

// Runs slot 0 against trial t. For t = 1 the view's values start kTrialBlock * 22 past
// request(1)'s trial values, and R and S come from inputs[7] and inputs[8].
RunOutcome runSlotZero(EngineArrays& a, int t = 1) {
    Interpreter interpreter;
    // attach must come before run; the interpreter reads the fixture's table, lines and class
    // arrays, which a keeps alive through the call.
    interpreter.attach(a.table.data(), a.lines.data(), a.classes.data());
    const ScoreRequest q = a.request(1);
    TrialView view;
    view.values = q.trialValues + kTrialBlock * (t + 21 * 1);
    view.paramR = a.inputs[1 + 6 * t];
    view.paramS = a.inputs[2 + 6 * t];
    return interpreter.run(0, view);
}

struct AssignCase {
    const char* what;
    std::int32_t methodClass;
    Line line;
    double expected;
};

// Each line stores its sum in ax, which is what out.result reports. A lone line leaves lineReached
// at 2, one past it. With R = 6, type 1 gives 6 + 1 = 7.
TEST(Interpreter, AssignmentsComputeTheirExpressionInEachClass) {
    // R = 6, S = 4 in trial 1; object 2 property 5 holds 11, object 3 property 5 holds 13.
    const AssignCase cases[] = {
        {"R + S", 2, assign(ax, codeR, plus, codeS), 10.0},
        {"R - S", 2, assign(ax, codeR, minus, codeS), 2.0},
        {"R * S", 2, assign(ax, codeR, times, codeS), 24.0},
        {"R / S", 2, assign(ax, codeR, divide, codeS), 1.5},
        {"type 1 assigns", 2, assign(ax, codeR, plus, one, 1), 7.0},
        {"type 4 assigns", 2, assign(ax, codeR, plus, two, 4), 8.0},
        {"type 5 assigns", 2, assign(ax, codeR, plus, two, 5), 8.0},
        {"class 1: code 5 is 3", 1, assign(ax, codeR, plus, codeS), 9.0},
        {"class 3: codes 4 and 5 are 4 and 3", 3, assign(ax, codeR, times, codeS), 12.0},
        {"class 34: code 4 is 4", 34, assign(ax, codeR, plus, one), 5.0},
        {"class 11: code 5 is 3", 11, assign(ax, one, plus, codeS), 4.0},
        {"class 13: code 4 is 4", 13, assign(ax, codeR, plus, two), 6.0},
    };
    for (const AssignCase& c : cases) {
        // A fresh fixture per case, so no method, trial value or register carries over to the next
        // case.
        EngineArrays a;
        a.setTrial(1, 6.0, 4.0, 0.0);
        a.setMethod(0, c.methodClass, {c.line});
        const RunOutcome out = runSlotZero(a);
        // A code of 0 is a clean run; a nonzero code names an error.
        EXPECT_EQ(out.code, 0.0) << c.what;
        EXPECT_DOUBLE_EQ(out.result, c.expected) << c.what;
        EXPECT_EQ(out.lineReached, 2) << c.what;
    }
}

TEST(Interpreter, ObjectPropertiesAreReadFromTheTrialAndStep) {
    struct Case {
        std::int32_t methodClass;
        Line line;
        double expected;
    };
    // Setting prop1 to 5 turns the first operand into a read of property 5 of the object it names.
    // With R = 2, that is object 2.
    Line rProp = assign(ax, codeR, plus, one);
    rProp.prop1 = 5;
    Line sProp = assign(ax, codeS, plus, one);
    sProp.prop1 = 5;
    const Case cases[] = {
        {11, rProp, 12.0},                                      // object 2 (R) property 5 is 11
        {12, sProp, 14.0},                                      // object 3 (S) property 5 is 13
        {21, rProp, 12.0}, {22, sProp, 14.0}, {1, rProp, 3.0},  // no objects in class 1: R is the number 2
        {11, sProp, 4.0},                                       // class 11 has no S: the constant 3
    };
    for (const Case& c : cases) {
        EngineArrays a;
        a.setTrial(1, 2.0, 3.0, 0.0);
        // These values are indexed by object, then property; reading one adds 1, so 11 becomes 12.
        a.value(2, 5, 1, 1) = 11.0;
        a.value(3, 5, 1, 1) = 13.0;
        a.setMethod(0, c.methodClass, {c.line});
        EXPECT_DOUBLE_EQ(runSlotZero(a).result, c.expected) << "class " << c.methodClass;
    }
}

TEST(Interpreter, PropertyReadsAreCheckedWithTheirRunCodes) {
    struct Case {
        const char* what;
        std::int32_t methodClass;
        double r, s;
        double cx;  // 0, 2.5 or 6, set by the lines before
        Line line;
        double code;
    };
    // Each variant sets a property on the operand it reads: prop1 for the first operand, prop2 for
    // the second.
    Line rProp = assign(ax, codeR, plus, one);
    rProp.prop1 = 5;
    Line sPropSecond = assign(ax, one, plus, codeS);
    sPropSecond.prop2 = 5;
    Line cxFirst = assign(ax, cx, plus, one);
    cxFirst.prop1 = 5;
    Line cxSecond = assign(ax, one, plus, cx);
    cxSecond.prop2 = 5;
    Line wideProp = rProp;
    wideProp.prop1 = 40;
    const Case cases[] = {
        {"R beyond 7", 11, 8, 0, 0, rProp, kRunObjectR},
        {"S below 1", 12, 1, 0, 0, sPropSecond, kRunObjectS},
        {"cx 0 as first operand", 13, 0, 0, 0, cxFirst, kRunObjectCxFirst},
        {"cx 0 as second operand", 23, 0, 0, 0, cxSecond, kRunObjectCxSecond},
        {"cx not whole", 14, 1, 0, 2.5, cxFirst, kRunNonIntegerObject},
        {"R not whole", 21, 1.5, 0, 0, rProp, kRunNonIntegerObject},
        {"no property, first", 11, 1, 0, 0, assign(ax, codeR, plus, one), kRunPropertyFirst},
        {"no property, second", 22, 1, 1, 0, assign(ax, one, plus, codeS), kRunPropertySecond},
        {"property beyond 32", 24, 1, 0, 0, wideProp, kRunPropertyFirst},
        {"a good read", 14, 7, 0, 6, cxFirst, 0.0},
    };
    for (const Case& c : cases) {
        EngineArrays a;
        a.setTrial(1, c.r, c.s, 0.0);
        // The cx field selects a two-line prelude that leaves the cx register at 2.5 or 6 before
        // the line under test runs. Otherwise the line runs alone with cx still 0.
        if (c.cx == 2.5)  // bx = 1 / 2; cx = 2 + bx
            a.setMethod(0, c.methodClass, {assign(bx, one, divide, two), assign(cx, two, plus, bx), c.line});
        else if (c.cx == 6.0)  // bx = 2 * 2; cx = bx + 2
            a.setMethod(0, c.methodClass, {assign(bx, two, times, two), assign(cx, bx, plus, two), c.line});
        else
            a.setMethod(0, c.methodClass, {c.line});
        // Object 6 property 5 holds 40, so the good read with cx = 6 gives 40 + 1 = 41.
        a.value(6, 5, 1, 1) = 40.0;
        const RunOutcome out = runSlotZero(a);
        EXPECT_EQ(out.code, c.code) << c.what;
        if (c.code == 0.0) {
            EXPECT_EQ(out.result, 41.0);
        }
    }
}

TEST(Interpreter, CurrentObjectPropertyFollowsCx) {
    EngineArrays a;
    a.value(4, 7, 1, 1) = 21.0;
    Line read = assign(ax, cx, plus, one);
    read.prop1 = 7;
    // cx = 2 * 2 = 4, then ax = cx.7 + 1
    a.setMethod(0, 23, {assign(cx, two, times, two), read});
    EXPECT_DOUBLE_EQ(runSlotZero(a).result, 22.0);
}

TEST(Interpreter, JumpsTestTheRegisterAgainstTheExpression) {
    struct Case {
        const char* what;
        std::int32_t type;
        double expectedAx;  // 1 when the jump skipped line 3, 2 when it fell through
    };
    // ax = 1; if ax <type> 2 then goto 4; ax = ax + 1; (end)
    const Case cases[] = {
        {"type 2 (<) taken", 2, 1.0},
        {"type 6 (<) taken", 6, 1.0},
        {"type 3 (>=) not taken", 3, 2.0},
    };
    for (const Case& c : cases) {
        EngineArrays a;
        a.setMethod(
            0, 3,
            {assign(ax, one, times, one), jump(c.type, ax, two, plus, ax, 4), assign(ax, ax, plus, one)});
        // the expression 2 + ax is 3 at the jump
        const RunOutcome out = runSlotZero(a);
        EXPECT_EQ(out.code, 0.0) << c.what;
        EXPECT_DOUBLE_EQ(out.result, c.expectedAx) << c.what;
        EXPECT_EQ(out.lineReached, 4) << c.what;
    }
}

TEST(Interpreter, OperandsBeyondTheLimitGiveTheirRunCodes) {
    struct Case {
        const char* what;
        double r, s;
        Line line;
        double code;
    };
    // 1e151 is beyond the allowed magnitude, while 1e150 itself passes; NaN is refused like a
    // too-high value.
    const double high = 1e151, nan = std::nan("");
    const Case cases[] = {
        {"+ first high", high, 0, assign(ax, codeR, plus, one), 1.135},
        {"+ first NaN", nan, 0, assign(ax, codeR, plus, one), 1.135},
        {"+ first low", -high, 0, assign(ax, codeR, plus, one), 1.136},
        {"+ second high", 0, high, assign(ax, one, plus, codeS), 1.137},
        {"+ second low", 0, -high, assign(ax, one, plus, codeS), 1.138},
        {"- first high", high, 0, assign(ax, codeR, minus, one), 1.139},
        {"- second low", 0, -high, assign(ax, one, minus, codeS), 1.142},
        {"* first low", -high, 0, assign(ax, codeR, times, one), 1.144},
        {"* second high", 0, high, assign(ax, one, times, codeS), 1.145},
        {"/ first high", high, 1, assign(ax, codeR, divide, codeS), 1.148},
        {"/ first low", -high, 1, assign(ax, codeR, divide, codeS), 1.149},
        {"/ second too large", 1, -high, assign(ax, codeR, divide, codeS), 1.147},
        {"/ by zero", 1, 0, assign(ax, codeR, divide, codeS), 1.150},
        {"/ by less than the inverse limit", 1, 1e-151, assign(ax, codeR, divide, codeS), 1.150},
        {"in a jump's expression", 1, 0, jump(2, ax, codeR, divide, codeS, 1), 1.150},
        {"the limit itself is allowed", 1e150, -1e150, assign(ax, codeR, times, codeS), 0.0},
    };
    for (const Case& c : cases) {
        EngineArrays a;
        a.setTrial(1, c.r, c.s, 0.0);
        a.setMethod(0, 2, {c.line});
        const RunOutcome out = runSlotZero(a);
        // Every refusal stops at the first line, with linesRun 1, and leaves a finite result
        // rather than passing NaN or infinity on.
        EXPECT_EQ(out.code, c.code) << c.what;
        EXPECT_EQ(out.linesRun, 1) << c.what;
        EXPECT_TRUE(std::isfinite(out.result)) << c.what;
    }
}

TEST(Interpreter, JumpErrorsGiveTheirRunCodes) {
    struct Case {
        const char* what;
        Line line;
        double code;
    };
    const Case cases[] = {
        {"< to itself", jump(2, ax, one, plus, one, 1), kRunSelfJumpLess},
        {">= to itself", jump(3, ax, ax, minus, ax, 1), kRunSelfJumpGreaterEqual},
        {"type 6 to itself", jump(6, ax, one, plus, one, 1), kRunSelfJumpLessShown},
        {"before line 1", jump(2, ax, one, plus, one, -4), kRunJumpBeforeFirstLine},
    };
    for (const Case& c : cases) {
        EngineArrays a;
        a.setMethod(0, 1, {c.line});
        const RunOutcome out = runSlotZero(a);
        EXPECT_EQ(out.code, c.code) << c.what;
        EXPECT_EQ(out.lineReached, 1) << c.what;
    }
}

TEST(Interpreter, AJumpBeyondTheLastLineEndsTheMethod) {
    EngineArrays a;
    a.setMethod(0, 1, {jump(2, ax, one, plus, one, 32), assign(ax, two, plus, two)});
    const RunOutcome out = runSlotZero(a);
    EXPECT_EQ(out.code, 0.0);
    EXPECT_EQ(out.result, 0.0);
    EXPECT_EQ(out.lineReached, 3);
    EXPECT_EQ(out.linesRun, 1);
}

TEST(Interpreter, AnEndlessLoopStopsAtTheLimitOfOneVisit) {
    EngineArrays a;
    a.setMethod(0, 1, {assign(ax, ax, plus, one), jump(2, ax, ax, plus, one, 1)});
    const RunOutcome out = runSlotZero(a);
    EXPECT_EQ(out.code, kRunVisitLimit);
    EXPECT_EQ(out.linesRun, LRM_PER_SK_VISIT);
}

TEST(Interpreter, CallsPassTheirArgumentsAndReturnAx) {
    EngineArrays a;
    a.setTrial(1, 5.0, 7.0, 0.0);
    // With R = 5 and S = 7 the callee returns 35, and the caller's ax = 35 + 1 = 36.
    a.setMethod(1, 2, {assign(ax, codeR, times, codeS)});  // R * S
    a.setMethod(0, 2, {call(bx, 1, codeR, codeS), assign(ax, bx, plus, one)});
    const RunOutcome out = runSlotZero(a);
    EXPECT_EQ(out.code, 0.0);
    EXPECT_DOUBLE_EQ(out.result, 36.0);
    // linesRun counts the callee's line as well, 3 in all, while topLevelLinesRun counts only slot
    // 0's two lines.
    EXPECT_EQ(out.linesRun, 3);
    EXPECT_EQ(out.topLevelLinesRun, 2);
}

TEST(Interpreter, CallsAreCheckedBeforeTheyRun) {
    struct Case {
        const char* what;
        std::int32_t caller, callee, method;
        double code;
    };
    const Case cases[] = {
        {"slot outside the table", 1, 1, 5000, kRunUnknownCallee},
        {"callee of no class", 1, 0, 1, kRunUnknownCallee},
        {"callee of an undefined class", 11, 30, 1, kRunUnknownCallee},
        {"the page calls itself", 1, 1, 0, kRunCalledItself},
        {"class 1 calls class 11", 1, 11, 1, kRunLowCallsHigh},
        {"class 3 calls class 34", 3, 34, 1, kRunLowCallsHigh},
        {"class 11 calls sub 21 (standalone)", 11, 21, 1, kRunObjectCallsDynamic11Standalone},
        {"class 11 calls class 34 (function form)", 11, 34, 1, kRunObjectCallsDynamic11},
        {"class 12 calls sub 24", 12, 24, 1, kRunObjectCallsDynamic12Standalone},
        {"class 12 calls class 34", 12, 34, 1, kRunObjectCallsDynamic12},
        {"class 13 calls sub 22", 13, 22, 1, kRunObjectCallsDynamic13Standalone},
        {"class 13 calls class 34", 13, 34, 1, kRunObjectCallsDynamic13},
        {"class 14 calls sub 23", 14, 23, 1, kRunObjectCallsDynamic14Standalone},
        {"class 14 calls class 34", 14, 34, 1, kRunObjectCallsDynamic14},
        {"class 34 calls class 23", 34, 23, 1, kRunSimulationCalls},
        {"class 34 calls class 21", 34, 21, 1, 0.0},
        {"class 11 calls class 1", 11, 1, 1, 0.0},
        // Calls the program's compiler would not read back are refused before the page runs (PageRules).
        {"class 21 calls sub 24", 21, 24, 1, kRunCallNotAllowed},
        {"class 22 calls sub 24", 22, 24, 1, 0.0},
    };
    for (const Case& c : cases) {
        EngineArrays a;
        a.setTrial(1, 1.0, 1.0, 0.0);
        // Each case overwrites the call's method with its own slot; the callee at slot 1 has no
        // lines and is reached only if the call passes every check.
        Line line = call(bx, 0, one, two);  // objects 1 and 2, or the numbers
        line.method = c.method;
        a.setMethod(0, c.caller, {line});
        a.setMethod(1, c.callee, {});
        EXPECT_EQ(runSlotZero(a).code, c.code) << c.what;
    }

    // A cycle between two Methods is refused on its second visit, not run down to the line limit.
    EngineArrays cycle;
    // Slot 0 calls 1, 1 calls 2, and 2 calls 1 again. That second entry into slot 1 is refused
    // after three call lines have run.
    cycle.setMethod(1, 1, {call(ax, 2)});
    cycle.setMethod(2, 1, {call(ax, 1)});
    cycle.setMethod(0, 1, {call(ax, 1)});
    const RunOutcome out = runSlotZero(cycle);
    EXPECT_EQ(out.code, kRunCalledItself);
    EXPECT_EQ(out.linesRun, 3);

    // A run that starts at another slot (an object's Method in a simulation) may not call the page either.
    EngineArrays page;
    page.setMethod(0, 21, {});
    page.setMethod(1, 21, {call(ax, 0)});
    Interpreter interpreter;
    interpreter.attach(page.table.data(), page.lines.data(), page.classes.data());
    // A default TrialView is enough, because the call is refused before any trial value is read.
    EXPECT_EQ(interpreter.run(1, TrialView{}).code, kRunCalledItself);
}

TEST(Interpreter, SubsLeaveTheCallersRegisterAndCalleesTakeOnlyTheirParameters) {
    EngineArrays a;
    a.setTrial(1, 5.0, 7.0, 0.0);
    a.setMethod(1, 21, {assign(ax, two, plus, two)});      // a sub: its ax is not returned
    a.setMethod(2, 1, {assign(ax, codeR, plus, codeS)});   // class 1: S is the constant 3
    a.setMethod(3, 2, {assign(ax, codeR, times, codeS)});  // class 2: R and S
    a.setMethod(4, 21, {assign(ax, one, plus, one)});
    // bx = 2, then the class 21 callee's ax of 4 is not stored into bx, and cx stays 0 after the
    // second sub call.
    a.setMethod(0, 34, {assign(bx, one, plus, one), call(bx, 1, one), call(cx, 4, one)});
    const RunOutcome sub = runSlotZero(a);
    EXPECT_EQ(sub.code, 0.0);
    EXPECT_EQ(sub.registers[1], 2.0);
    EXPECT_EQ(sub.registers[2], 0.0);

    // 6 and 7 are the constants 1 and 2 in the caller.
    a.setMethod(0, 2, {call(bx, 2, two, two), call(cx, 3, two, two), assign(ax, bx, plus, cx)});
    EXPECT_DOUBLE_EQ(runSlotZero(a).result, 5.0 + 4.0);
}

TEST(Interpreter, FieldsBeyondTheirBitsAreCheckedNotTrusted) {
    EngineArrays a;
    // Each field gets a value far outside its bits. Only its lowest bits select an operand, while
    // prop1 and method are range-checked.
    Line wild = assign(ax, codeR, plus, one);
    wild.lhs = 1 << 20;  // lowest bits: ax
    wild.prop1 = 1000;   // no such property, an error when read
    wild.rhs2 = -1;      // lowest bits: code 7, the constant 2
    wild.method = -7;
    a.setTrial(1, 3.0, 0.0, 0.0);
    a.setMethod(0, 11, {wild});
    EXPECT_EQ(runSlotZero(a).code, kRunPropertyFirst);
    // With R = 3 plus the constant 2, the result is 5; class 11 instead fails reading property
    // 1000.
    a.setMethod(0, 1, {wild});  // class 1 reads R as a number and ignores the property
    const RunOutcome out = runSlotZero(a);
    EXPECT_EQ(out.code, 0.0);
    EXPECT_DOUBLE_EQ(out.result, 5.0);
}

// A page given by its words is searched for its first line worked out in full by the lines' Types alone in
// a class whose operands read no obj.prop: there, only a call (Type 7) may have such a form, and every
// call has one. Every class the table holds, every Type, RHS1 and RHS2.
TEST(Interpreter, OnlyACallIsWorkedOutInFullWhereNoOperandReadsAProperty) {
    // For every class 0 to 34 with no object operands, all 8 * 8 * 8 Type and operand combinations
    // are tried. The form is detailed exactly when the Type is the call type.
    for (std::int32_t c = 0; c <= 34; ++c) {
        if (hasObjectParams(c) || hasSecondObject(c) || hasCurrentObject(c)) continue;
        const InterpreterLineForms& forms = interpreterLineForms(c);
        for (std::uint32_t type = 0; type < 8; ++type)
            for (std::uint32_t rhs1 = 0; rhs1 < 8; ++rhs1)
                for (std::uint32_t rhs2 = 0; rhs2 < 8; ++rhs2)
                    ASSERT_EQ(interpreterFormDetailed(forms[interpreterFormOf(type, rhs1, rhs2)]),
                              type == kInterpreterCallType)
                        << "class " << c << " type " << type << " rhs " << rhs1 << "," << rhs2;
    }
}

// The lines of a page that are calls, found by their Types all at once: every page length, each line's
// Type drawn at random with its other bits, the words past the page's last line all calls.
TEST(Interpreter, ThePagesCallLinesAreThoseOfType7UpToItsLastLine) {
    // A fixed seed makes every drawn page, and so any failure, repeatable.
    Xoshiro256 random(7);
    for (std::int32_t lines = 0; lines <= METHOD_LINES_MAX; ++lines) {
        for (int draw = 0; draw < 50; ++draw) {
            std::array<Word, METHOD_LINES_MAX + 2> words;
            // Words beyond the page's last line are all ones, which count as calls, so any read
            // past the last line would set extra bits.
            words.fill(static_cast<Word>(~std::uint64_t{0}));
            std::uint64_t expected = 0;
            for (int l = 1; l <= lines; ++l) {
                words[static_cast<std::size_t>(l)] = static_cast<Word>(random.word());
                const bool call = wordField(static_cast<std::uint64_t>(words[static_cast<std::size_t>(l)]),
                                            fieldType) == kInterpreterCallType;
                expected |= static_cast<std::uint64_t>(call) << l;
            }
            ASSERT_EQ(interpreterCallLines(words.data(), lines), expected)
                << lines << " lines, draw " << draw;
        }
    }
}

TEST(PageUnpack, WordsBecomeRecordsAndLinesBeyondKeepTheirContents) {
    std::vector<Word> page(33);
    page[1] = static_cast<Word>(0xB33333251FD4EFD8ull);
    page[2] = -1;
    // The table is prefilled with 99, so any record the unpack leaves alone still reads 99.
    std::vector<std::int32_t> table(kRecordStride * kLinesPerMethod * kMethodSlots, 99);
    MethodZeroArrayFromCurrencyArray(table.data(), page.data(), 2, 1);
    const std::int32_t first[] = {0, 5, 0, 6, 2, 4, 25, 5, 3, 14, 78, 108};
    for (int f = 0; f < 12; ++f) EXPECT_EQ(table[12 + f], first[f]);
    EXPECT_EQ(table[24 + fieldMethod], 127);
    EXPECT_EQ(table[36 + fieldType], 99);
    EXPECT_EQ(table[0], 99);                                       // line 0 is never written
    PageArrayFromCurrencyArray(table.data(), page.data(), 40, 1);  // more lines than a page: cut to 32
    EXPECT_EQ(table[12 * 32 + fieldType], 0);
}

}  // namespace
}  // namespace quovix::engine
