#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/PageUnpack.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

RunOutcome runSlotZero(EngineArrays& a, int t = 1) {
    Interpreter interpreter;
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
        {"class 11: R alone is the object, code 5 is 3", 11, assign(ax, codeR, plus, codeS), 9.0},
        {"class 13: code 4 is 4", 13, assign(ax, codeR, plus, two), 6.0},
    };
    for (const AssignCase& c : cases) {
        EngineArrays a;
        a.setTrial(1, 6.0, 4.0, 0.0);
        a.setMethod(0, c.methodClass, {c.line});
        const RunOutcome out = runSlotZero(a);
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
    Line rProp = assign(ax, codeR, plus, one);
    rProp.prop1 = 5;
    Line sProp = assign(ax, codeS, plus, one);
    sProp.prop1 = 5;
    Line cxProp = assign(ax, cx, plus, one);
    cxProp.prop1 = 5;
    const Case cases[] = {
        {11, rProp, 12.0},                                      // object 2 (R) property 5 is 11
        {12, sProp, 14.0},                                      // object 3 (S) property 5 is 13
        {21, rProp, 12.0}, {22, sProp, 14.0}, {1, rProp, 3.0},  // no objects in class 1: R is the number 2
        {11, sProp, 4.0},                                       // class 11 has no S: the constant 3
        {13, cxProp, 1.0},  // cx is 0, no such object: its property reads 0
    };
    for (const Case& c : cases) {
        EngineArrays a;
        a.setTrial(1, 2.0, 3.0, 0.0);
        a.value(2, 5, 1, 1) = 11.0;
        a.value(3, 5, 1, 1) = 13.0;
        a.setMethod(0, c.methodClass, {c.line});
        EXPECT_DOUBLE_EQ(runSlotZero(a).result, c.expected) << "class " << c.methodClass;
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

TEST(Interpreter, NeitherJumpIsTakenOnNaN) {
    for (std::int32_t type : {2, 3, 6}) {
        EngineArrays a;
        // ax = 0 / 0; if ax <type> 1 + 1 then goto 4; bx = 1 + 1
        a.setMethod(
            0, 1,
            {assign(ax, ax, divide, ax), jump(type, ax, one, plus, one, 4), assign(bx, one, plus, one)});
        const RunOutcome out = runSlotZero(a);
        EXPECT_EQ(out.registers[1], 2.0) << "type " << type;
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
    a.setMethod(1, 2, {assign(ax, codeR, times, codeS)});  // R * S
    a.setMethod(0, 2, {call(bx, 1, codeR, codeS), assign(ax, bx, plus, one)});
    const RunOutcome out = runSlotZero(a);
    EXPECT_EQ(out.code, 0.0);
    EXPECT_DOUBLE_EQ(out.result, 36.0);
    EXPECT_EQ(out.linesRun, 3);
    EXPECT_EQ(out.topLevelLinesRun, 2);
}

TEST(Interpreter, CallsOutsideTheTableGiveZeroAndRecursionIsBounded) {
    EngineArrays a;
    Line far = call(bx, 0);
    far.method = 5000;
    a.setMethod(0, 1, {assign(bx, two, plus, two), far, assign(ax, bx, plus, one)});
    EXPECT_DOUBLE_EQ(runSlotZero(a).result, 1.0);

    EngineArrays self;
    self.setMethod(0, 1, {call(ax, 0)});  // the page calls itself for ever
    EXPECT_EQ(runSlotZero(self).code, kRunVisitLimit);
}

TEST(Interpreter, FieldsBeyondTheirBitsAreCheckedNotTrusted) {
    EngineArrays a;
    Line wild = assign(ax, codeR, plus, one);
    wild.lhs = 1 << 20;  // lowest bits: ax
    wild.prop1 = 1000;   // no such property: R itself
    wild.rhs2 = -1;      // lowest bits: code 7, the constant 2
    wild.method = -7;
    a.setTrial(1, 3.0, 0.0, 0.0);
    a.setMethod(0, 11, {wild});
    const RunOutcome out = runSlotZero(a);
    EXPECT_EQ(out.code, 0.0);
    EXPECT_DOUBLE_EQ(out.result, 5.0);
}

TEST(PageUnpack, WordsBecomeRecordsAndLinesBeyondKeepTheirContents) {
    std::vector<Word> page(33);
    page[1] = static_cast<Word>(0xB33333251FD4EFD8ull);
    page[2] = -1;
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
