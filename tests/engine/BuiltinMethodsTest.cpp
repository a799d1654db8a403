/*
 * Runs the built-in Library Methods through the Interpreter and checks what each returns or
 * refuses. BuiltinRun holds one method store, a BuiltinTable naming the slots, an environment and
 * a TrialView. Its run() gives the method slot a class, copies the test lines into it and runs it
 * against the view. Name resolution is tested both on a table built here and on the process-wide
 * table that BuildMethodNameArray fills. Each case builds a fresh BuiltinRun, so register,
 * next-step and random state never carry over from one case to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/BuiltinMethods.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

// Slots of the built-ins in these tests, with the classes the first-run Library gives them.
constexpr int kVirtual = 1, kConstant = 2, kNextStep = 3, kReset = 4, kObjectNumber = 5, kRandom = 6,
              kCurrentStep = 7, kObjects = 8, kWait = 9, kSimulator = 10, kSin = 12, kCos = 13, kATan = 14,
              kTenToPower32 = 15, kAngle = 16, kScratchSlot = 99, kMethodSlot = 98;
// The properties that hold X and Y in these tests.
constexpr std::int32_t kX = 2, kY = 5;

// Twenty slot names, with the unnamed slots left as empty strings. SquareRoot at slot 11 has no
// built-in kind, so that slot reads as none and gets no class below.
std::vector<std::string> libraryNames() {
    std::vector<std::string> names(20);
    names[0] = "Reset";  // slot 0 is the page: never a built-in
    names[kVirtual] = "VirtualMethod";
    names[kConstant] = "Constant";
    names[kNextStep] = "NextStep";
    names[kReset] = "Reset";
    names[kObjectNumber] = "ObjectNumber";
    names[kRandom] = "RandomInteger";
    names[kCurrentStep] = "CurrentStep";
    names[kObjects] = "NumberOfObjects";
    names[kWait] = "Wait";
    names[kSimulator] = "Simulator";
    names[11] = "SquareRoot";
    names[kSin] = "Sin";
    names[kCos] = "Cos";
    names[kATan] = "ATan";
    names[kTenToPower32] = "10ToPower32";
    names[kAngle] = "AnglSbtnddBy2Ob";
    return names;
}

// Each built-in slot gets its class with an empty body. The class decides which of R and S a call
// binds, and whether the calling method's class may reach it at all, as the case of Wait called
// from class 1 shows.
void setLibraryClasses(EngineArrays& a) {
    a.setMethod(kVirtual, 3, {});
    a.setMethod(kConstant, 1, {});
    a.setMethod(kNextStep, 1, {});
    a.setMethod(kReset, 3, {});
    a.setMethod(kObjectNumber, 1, {});
    a.setMethod(kRandom, 2, {});
    a.setMethod(kCurrentStep, 3, {});
    a.setMethod(kObjects, 3, {});
    a.setMethod(kWait, 21, {});
    a.setMethod(kSimulator, 34, {});
    a.setMethod(kSin, 1, {});
    a.setMethod(kCos, 1, {});
    a.setMethod(kATan, 1, {});
    a.setMethod(kTenToPower32, 3, {});
    a.setMethod(kAngle, 12, {});
}

// One runnable set-up: the method store, the name table, an interpreter wired to that table, an
// environment and a next-step block, all reached through view.
struct BuiltinRun {
    EngineArrays a;
    BuiltinTable table;
    Interpreter interpreter;
    // Indexed by property number, so after the constructor env[p] holds 10 + p: Constant of
    // property 3 reads 13.
    std::vector<double> env = std::vector<double>(ENV_PROPERTIES_MAX + 1);
    // Every prediction starts at -1, so a cell that NextStep wrote reads as something else.
    std::vector<double> next = std::vector<double>(kTrialBlock, -1.0);
    TrialView view;

    BuiltinRun() {
        table.setNames(libraryNames());
        table.setPositionProperties({kX, kY});
        setLibraryClasses(a);
        interpreter.setBuiltins(&table);
        for (int p = 0; p <= ENV_PROPERTIES_MAX; ++p) env[static_cast<std::size_t>(p)] = 10.0 + p;
        // The view reads object values out of a.values itself, so values set with a.value before
        // run() are the ones the angle computes from.
        view.values = a.values.data() + kTrialBlock * (1 + 21 * 1);
        view.next = next.data();
        view.envProperties = env.data();
        // Four environment properties: Constant of 1 to 4 reads a value, and Constant of 5 is out
        // of range.
        view.envPropertyCount = 4;
        // NumberOfObjects returns 5, and RandomInteger with no parameters draws from 1 to 5.
        view.objects = 5;
        // CurrentStep returns 9.
        view.step = 9;
    }
    // Runs the lines as a Library Method of the class: what each built-in does when it runs, apart from
    // the rules a page of the search is held to before it runs (PageRulesTest).
    RunOutcome run(std::int32_t methodClass, const std::vector<Line>& code) {
        // The method slot takes the class under test, and its lines are added one by one below.
        a.setMethod(kMethodSlot, methodClass, {});
        for (const Line& line : code) {
            // Each line is first stored as the only line of the scratch slot, so setMethod lays
            // out its record. That record is then copied whole into the method slot.
            a.setMethod(kScratchSlot, 1, {line});
            // The pre-increment counts the line before the copy. The first line therefore lands in
            // record 1, and a.lines[kMethodSlot] ends equal to the number of lines.
            std::copy(a.record(kScratchSlot, 1), a.record(kScratchSlot, 1) + kRecordStride,
                      a.record(kMethodSlot, ++a.lines[kMethodSlot]));
        }
        // Attached after the copying, with the arrays' current addresses, so the interpreter reads
        // the lines just written.
        interpreter.attach(a.table.data(), a.lines.data(), a.classes.data());
        return interpreter.run(kMethodSlot, view);
    }
};

// A call to Constant with its environment property in eprp. With this environment, constantOf(ax,
// 3) leaves 13 in ax.
Line constantOf(std::int32_t lhs, std::int32_t envProp) {
    Line l = call(lhs, kConstant);
    l.eprp = envProp;
    return l;
}

// A call to NextStep on the object operand, with the property in prop1. The value it writes is
// whatever the left-hand register holds.
Line nextStepOf(std::int32_t lhs, std::int32_t object, std::int32_t prop) {
    Line l = call(lhs, kNextStep, object);
    l.prop1 = prop;
    return l;
}

TEST(BuiltinMethods, NamesResolveExactlyFirstThenIgnoringCase) {
    // builtinKindOfName needs the exact spelling; the ignoring-case lookup is a separate call.
    EXPECT_EQ(builtinKindOfName("NextStep"), BuiltinKind::nextStep);
    EXPECT_EQ(builtinKindOfName("nextstep"), BuiltinKind::none);
    EXPECT_EQ(builtinKindOfNameIgnoringCase("nextSTEP"), BuiltinKind::nextStep);
    EXPECT_EQ(builtinKindOfName("SquareRoot"), BuiltinKind::none);
    EXPECT_EQ(builtinName(BuiltinKind::numberOfObjects), "NumberOfObjects");

    BuiltinTable table;
    table.setNames(libraryNames());
    EXPECT_EQ(table.kind(0), BuiltinKind::none);
    EXPECT_EQ(table.kind(kWait), BuiltinKind::wait);
    EXPECT_EQ(table.kind(11), BuiltinKind::none);
    // Indices below zero or past the table read as none instead of failing.
    EXPECT_EQ(table.kind(-1), BuiltinKind::none);
    EXPECT_EQ(table.kind(5000), BuiltinKind::none);

    // A name in another case counts only when no slot spells the name exactly.
    std::vector<std::string> names = {"", "constant", "Constant", "WAIT"};
    table.setNames(names);
    // Slot 1 spells constant in lower case, but slot 2 spells Constant exactly, so only slot 2 is
    // Constant. WAIT in slot 3 counts because no slot spells Wait exactly.
    EXPECT_EQ(table.kind(1), BuiltinKind::none);
    EXPECT_EQ(table.kind(2), BuiltinKind::constant);
    EXPECT_EQ(table.kind(3), BuiltinKind::wait);
    // Reset is named in no slot here, so slotOf finds none.
    EXPECT_EQ(table.slotOf(BuiltinKind::reset), -1);

    // More names than slots: the rest are ignored.
    std::vector<std::string> many(500, "Reset");
    table.setNames(many);
    // METHODS_MAX is itself still a slot that takes a name.
    EXPECT_EQ(table.kind(METHODS_MAX), BuiltinKind::reset);

    // BuildMethodNameArray fills the table that processBuiltinTable returns. An empty list empties
    // it again, so later tests see no process-wide names.
    BuildMethodNameArray(libraryNames());
    EXPECT_EQ(processBuiltinTable().kind(kRandom), BuiltinKind::randomInteger);
    BuildMethodNameArray({});
    EXPECT_EQ(processBuiltinTable().kind(kRandom), BuiltinKind::none);
}

TEST(BuiltinMethods, EachBuiltinDoesItsOwnJob) {
    // methodClass is the class of the running method, r and s are its bound parameters, code_ is
    // the expected outcome code, and ax is the expected result when code_ is zero.
    struct Case {
        const char* what;
        std::int32_t methodClass;
        double r, s;
        std::vector<Line> code;
        double code_;
        double ax;
    };
    // Worked case: Reset sets ax and dx to 4 and then clears every register, so ax = ax + dx gives
    // 0. Wait with one leaves ax at 4, because it writes nothing into the register.
    const Case cases[] = {
        {"Constant reads the environment property", 1, 0, 0, {constantOf(ax, 3)}, 0.0, 13.0},
        {"Constant beyond the environment's properties",
         1,
         0,
         0,
         {constantOf(ax, 5)},
         kRunEnvPropertyOutOfRange,
         0.0},
        {"Constant 0", 1, 0, 0, {constantOf(ax, 0)}, kRunEnvPropertyOutOfRange, 0.0},
        {"Reset clears every register",
         1,
         0,
         0,
         {assign(ax, two, plus, two), assign(dx, two, plus, two), call(bx, kReset), assign(ax, ax, plus, dx)},
         0.0,
         0.0},
        {"ObjectNumber of R", 14, 3, 0, {call(ax, kObjectNumber, codeR)}, 0.0, 3.0},
        {"ObjectNumber of a register",
         13,
         0,
         0,
         {assign(bx, two, plus, two), call(ax, kObjectNumber, bx)},
         0.0,
         4.0},
        {"ObjectNumber of 1 (code 6)", 14, 3, 0, {call(ax, kObjectNumber, one)}, kRunObjectNumberCase6, 0.0},
        {"ObjectNumber of 2 (code 7)", 14, 3, 0, {call(ax, kObjectNumber, two)}, kRunObjectNumberCase7, 0.0},
        {"ObjectNumber of 0", 13, 0, 0, {call(ax, kObjectNumber, dx)}, kRunObjectNumberRange, 0.0},
        {"ObjectNumber of a half", 2, 1.5, 0, {call(ax, kObjectNumber, codeR)}, kRunNonIntegerObject, 0.0},
        {"CurrentStep", 3, 0, 0, {call(ax, kCurrentStep)}, 0.0, 9.0},
        {"NumberOfObjects", 13, 0, 0, {call(ax, kObjects)}, 0.0, 5.0},
        {"Wait does nothing here", 34, 0, 0, {assign(ax, two, plus, two), call(ax, kWait, one)}, 0.0, 4.0},
        {"VirtualMethod cannot run", 1, 0, 0, {call(ax, kVirtual)}, kRunUnknownCallee, 0.0},
        {"Simulator cannot run", 21, 1, 0, {call(ax, kSimulator)}, kRunUnknownCallee, 0.0},
        {"the Library's class still binds: Wait (21) from class 1",
         1,
         0,
         0,
         {call(ax, kWait)},
         kRunLowCallsHigh,
         0.0},
    };
    for (const Case& c : cases) {
        BuiltinRun b;
        b.view.paramR = c.r;
        b.view.paramS = c.s;
        const RunOutcome out = b.run(c.methodClass, c.code);
        EXPECT_EQ(out.code, c.code_) << c.what;
        // Only a run that ends with code 0 has its result and its line count checked.
        if (c.code_ == 0.0) {
            EXPECT_EQ(out.result, c.ax) << c.what;
            EXPECT_EQ(out.linesRun, static_cast<std::int32_t>(c.code.size()))
                << c.what << ": a built-in counts as its calling line only";
        }
    }
}

// The functions the Library records as "Built in", with their parameters bound by their class: the
// argument is R of a class-1 page, the two objects R and S of a class-12 page.
TEST(BuiltinMethods, TheLibrarysFunctionsComputeInDegrees) {
    // One case per argument: the function's slot, the R it receives and the result expected in
    // degrees.
    struct Case {
        const char* what;
        int slot;
        double r;
        double result;
    };
    // ATan of +inf gives 90 and Sin 180 must come out near zero, so the functions take and give
    // degrees, not radians.
    const Case cases[] = {
        {"Sin 90", kSin, 90, 1.0},
        {"Sin 180", kSin, 180, 0.0},
        {"Sin -90", kSin, -90, -1.0},
        {"Cos 180", kCos, 180, -1.0},
        {"Cos 270", kCos, 270, 0.0},
        {"Cos 0", kCos, 0, 1.0},
        {"ATan 0", kATan, 0, 0.0},
        {"ATan of +inf", kATan, HUGE_VAL, 90.0},
        {"Sin 30", kSin, 30, 0.5},
        {"Cos 60", kCos, 60, 0.5},
        {"Sin -45", kSin, -45, -std::sqrt(0.5)},
        {"ATan 1", kATan, 1, 45.0},
        {"ATan -1", kATan, -1, -45.0},
    };
    for (const Case& c : cases) {
        BuiltinRun b;
        b.view.paramR = c.r;
        // Class 1 binds R, and R is passed as the only argument.
        const RunOutcome out = b.run(1, {call(ax, c.slot, codeR)});
        ASSERT_EQ(out.code, 0.0) << c.what;
        // A relative tolerance with a floor of 1: results near zero get 4e-16 absolute, and ATan
        // of +inf gets 90 × 4e-16 = 3.6e-14.
        EXPECT_NEAR(out.result, c.result, 4e-16 * std::max(1.0, std::fabs(c.result))) << c.what;
        EXPECT_EQ(out.linesRun, 1) << c.what;
    }
    BuiltinRun power;
    // 1e32 + 1 rounds to 1e32 in double arithmetic. This therefore checks that TenToPower32 put
    // 1e32 into bx and that the addition ran after it.
    EXPECT_EQ(power.run(3, {call(bx, kTenToPower32), assign(ax, bx, plus, one)}).result, 1e32 + 1);

    // Bearings from R to S in the four quadrants, 0 along +Y and 90 along +X.
    struct Bearing {
        double dx, dy, degrees;
    };
    // Expected bearings follow atan2(dx, dy) in degrees, taken into 0..360. For example, {-10,
    // -10} gives -135 from atan2, which reads as 225, {3, 4} gives about 36.87, and equal points
    // give 0.
    const Bearing bearings[] = {
        {0, 10, 0},     {10, 10, 45},   {10, 0, 90},
        {10, -10, 135}, {0, -10, 180},  {-10, -10, 225},
        {-10, 0, 270},  {-10, 10, 315}, {3, 4, std::atan2(3.0, 4.0) * 180 / std::numbers::pi},
        {0, 0, 0}};
    for (const Bearing& c : bearings) {
        BuiltinRun b;
        // R is object 2 and S is object 6. S sits at (100 + dx, 200 + dy), and R sits at (100,
        // 200).
        b.view.paramR = 2;
        b.view.paramS = 6;
        b.a.value(2, kX, 1, 1) = 100;
        b.a.value(2, kY, 1, 1) = 200;
        b.a.value(6, kX, 1, 1) = 100 + c.dx;
        b.a.value(6, kY, 1, 1) = 200 + c.dy;
        // Class 12 binds R and S as objects, so the angle reads their X and Y.
        const RunOutcome out = b.run(12, {call(ax, kAngle, codeR, codeS)});
        ASSERT_EQ(out.code, 0.0) << c.dx << "," << c.dy;
        EXPECT_NEAR(out.result, c.degrees, 1e-12) << c.dx << "," << c.dy;
    }
}

TEST(BuiltinMethods, TheLibrarysFunctionsRefuseWhatTheirArithmeticCannotTake) {
    struct Case {
        const char* what;
        std::int32_t methodClass;
        double r, s;
        Line line;
        double code;
    };
    // Arguments beyond ±1e150 and NaN are refused. The angle refuses object 8 as its first
    // parameter and object 0 as its second, with a code for each.
    const Case cases[] = {
        {"Sin of more than 1e150", 1, 1e151, 0, call(ax, kSin, codeR), 1.143},
        {"Cos of less than -1e150", 1, -1e151, 0, call(ax, kCos, codeR), 1.144},
        {"Sin of NaN", 1, std::nan(""), 0, call(ax, kSin, codeR), 1.143},
        {"ATan of NaN", 1, std::nan(""), 0, call(ax, kATan, codeR), 1.143},
        {"the angle of object 8", 12, 8, 1, call(ax, kAngle, codeR, codeS), kRunBoundObjectFirst},
        {"the angle to object 0", 12, 1, 0, call(ax, kAngle, codeR, codeS), kRunBoundObjectSecond},
        {"the angle bound as numbers by class 2", 2, 1.5, 2, call(ax, kAngle, codeR, codeS),
         kRunNonIntegerObject},
    };
    for (const Case& c : cases) {
        BuiltinRun b;
        b.view.paramR = c.r;
        b.view.paramS = c.s;
        // Giving the angle's slot class 2 binds its parameters as numbers, so an R of 1.5 reaches
        // it as a non-integer object.
        if (c.methodClass == 2) b.a.classes[kAngle] = 2;
        EXPECT_EQ(b.run(c.methodClass, {c.line}).code, c.code) << c.what;
    }

    // X and Y must be properties of the environment; co-ordinates are operands of a subtraction.
    auto angle = [](PositionProperties position, std::int32_t properties, double firstX) {
        BuiltinRun b;
        b.table.setPositionProperties(position);
        b.view.properties = properties;
        b.view.paramR = 1;
        b.view.paramS = 2;
        b.a.value(1, kX, 1, 1) = firstX;
        return b.run(12, {call(ax, kAngle, codeR, codeS)}).code;
    };
    EXPECT_EQ(angle({0, 0}, 0, 0), kRunPropertyFirst) << "no X and Y in the set-up";
    EXPECT_EQ(angle({kX, 0}, 0, 0), kRunPropertySecond);
    // Y is property 5, past a count of 4, so the second position property is refused; a count of 5
    // admits it.
    EXPECT_EQ(angle({kX, kY}, 4, 0), kRunPropertySecond) << "Y beyond the environment's properties";
    EXPECT_EQ(angle({kX, kY}, 5, 0), 0.0);
    // An X of ±1e151 is refused before the subtraction, and each sign has its own code.
    EXPECT_EQ(angle({kX, kY}, 0, 1e151), 1.139);
    EXPECT_EQ(angle({kX, kY}, 0, -1e151), 1.140);
}

TEST(BuiltinMethods, NextStepWritesThePredictionOfAnObjectsProperty) {
    BuiltinRun b;
    b.view.paramR = 3;
    // ax = 2 + 2; ax ==> NextStep(R.5)
    RunOutcome out = b.run(21, {assign(ax, two, plus, two), nextStepOf(ax, codeR, 5)});
    EXPECT_EQ(out.code, 0.0);
    // The prediction lands at object + 8 × property: 3 + 8 × 5 = 43.
    EXPECT_EQ(b.next[3 + 8 * 5], 4.0);
    EXPECT_EQ(out.result, 4.0);  // NextStep returns nothing into the register

    // Through cx holding the object number, as a class-23 loop does.
    out = b.run(23, {assign(cx, two, plus, one), assign(bx, two, times, two), nextStepOf(bx, cx, 7)});
    EXPECT_EQ(out.code, 0.0);
    EXPECT_EQ(b.next[3 + 8 * 7], 4.0);

    struct Case {
        const char* what;
        double r, s;
        std::vector<Line> code;
        double code_;
    };
    // Properties 0 and 33 fail the property check. R of 8 and S of 0 fail the object range for
    // their parameter, and cx of 0 or 1.5 fails through the register.
    const Case errors[] = {
        {"no property", 1, 1, {nextStepOf(ax, codeR, 0)}, kRunPropertySecond},
        {"property beyond 32", 1, 1, {nextStepOf(ax, codeR, 33)}, kRunPropertySecond},
        {"R beyond 7", 8, 1, {nextStepOf(ax, codeR, 1)}, kRunNextStepObjectR},
        {"S below 1", 1, 0, {nextStepOf(ax, codeS, 1)}, kRunNextStepObjectS},
        {"cx 0", 1, 1, {nextStepOf(ax, cx, 1)}, kRunNextStepObjectRegister},
        {"cx 1.5",
         1,
         1,
         {assign(cx, one, divide, two), assign(cx, cx, plus, one), nextStepOf(ax, cx, 1)},
         kRunNonIntegerObject},
    };
    for (const Case& c : errors) {
        BuiltinRun e;
        e.view.paramR = c.r;
        e.view.paramS = c.s;
        EXPECT_EQ(e.run(22, c.code).code, c.code_) << c.what;
    }

    // The property must lie within the environment's count when the view gives one.
    for (const std::int32_t prop : {4, 5}) {
        BuiltinRun e;
        e.view.paramR = 1;
        e.view.paramS = 1;
        // A view count of 4 caps the property, so 4 is accepted and 5 refused.
        e.view.properties = 4;
        EXPECT_EQ(e.run(22, {nextStepOf(ax, codeR, prop)}).code, prop <= 4 ? 0.0 : kRunPropertySecond)
            << prop;
    }

    // Without a next-step block (a static class) NextStep does nothing at all.
    BuiltinRun none;
    // With no block the call is skipped before any check, so even property 0 on object 99
    // succeeds.
    none.view.next = nullptr;
    none.view.paramR = 99;
    EXPECT_EQ(none.run(21, {nextStepOf(ax, codeR, 0)}).code, 0.0);
}

TEST(BuiltinMethods, RandomIntegerDrawsReproduciblyBetweenItsArguments) {
    // Each draw follows a reseed, so the 200 results depend only on the seeds seed, seed + 1 and
    // so on up to seed + 199.
    auto draws = [](std::uint64_t seed) {
        BuiltinRun b;
        b.interpreter.seedRandom(seed);
        std::vector<double> out;
        b.view.paramR = 3;
        b.view.paramS = 6;
        for (int i = 0; i < 200; ++i) {
            // ax = RandomInteger(S, R): between 3 and 6 whichever comes first
            const RunOutcome r = b.run(2, {call(ax, kRandom, codeS, codeR)});
            EXPECT_EQ(r.code, 0.0);
            out.push_back(r.result);
            b.interpreter.seedRandom(seed + static_cast<std::uint64_t>(i) + 1);
        }
        return out;
    };
    const std::vector<double> first = draws(7);
    // The same seed repeats the list exactly, and another seed changes it.
    EXPECT_EQ(first, draws(7));
    EXPECT_NE(first, draws(8));
    for (double v : first) {
        EXPECT_GE(v, 3.0);
        EXPECT_LE(v, 6.0);
        EXPECT_EQ(v, std::floor(v));
    }
    // Both ends are reached across the 200 draws, so both bounds are inclusive.
    EXPECT_NE(std::count(first.begin(), first.end(), 3.0), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), 6.0), 0);

    // A Library that gives it no parameters: 1 to the number of objects.
    BuiltinRun none;
    // Class 3 binds no parameters here, so the draw falls back to 1 through view.objects.
    none.a.classes[kRandom] = 3;
    for (int i = 0; i < 50; ++i) {
        const double v = none.run(1, {call(ax, kRandom)}).result;
        EXPECT_GE(v, 1.0);
        EXPECT_LE(v, 5.0);
    }
}

}  // namespace
}  // namespace quovix::engine
