#include "engine/Interpreter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/Geometry.h"
#include "engine/PageRules.h"
#include "engine/TrialPairs.h"

namespace quovix::engine {

// A running activation. Its values are all in one array so that an operand is one load: the four
// registers, R and S, the constants 1, 2, 3 and 4, and the two obj.prop values a line has just read.
struct Interpreter::Activation {
    std::array<double, 12> v;  // filled when the activation starts (the obj.prop slots by each read)
    const DecodedMethod* code = nullptr;
    const TrialView* trial = nullptr;
    RunOutcome* out = nullptr;
    int depth = 0;
    std::int32_t line = 1;        // the line about to run, or where the run stopped
    std::int32_t visitLines = 0;  // own lines run so far
    std::int32_t charged = 0;     // own lines already taken from the shared budget
    std::int32_t allowed = 0;     // own lines this activation may run before it must stop
};

namespace {

// Frame slots.
constexpr std::uint8_t kInterpreterSlotR = 4;
constexpr std::uint8_t kInterpreterSlotS = 5;
constexpr std::uint8_t kInterpreterSlotOne = 6;  // code 6
constexpr std::uint8_t kInterpreterSlotTwo = 7;  // code 7
constexpr std::uint8_t kInterpreterSlotThree = 8;
constexpr std::uint8_t kInterpreterSlotFour = 9;
constexpr std::uint8_t kInterpreterSlotPropertyA = 10;
constexpr std::uint8_t kInterpreterSlotPropertyB = 11;

// Dispatch numbers: 4 * kind + operator for assignments (0-3) and jumps (4-7 when LHS < e, 8-11 when
// LHS >= e), then calls, built-ins, lines that read obj.prop first, and the end.
constexpr std::uint8_t kInterpreterDispatchJumpLess = 4;
constexpr std::uint8_t kInterpreterDispatchJumpGreaterEqual = 8;
constexpr std::uint8_t kInterpreterDispatchCall = kDispatchDetailed;
constexpr std::uint8_t kInterpreterDispatchBuiltin = kDispatchDetailed + 1;
constexpr std::uint8_t kInterpreterDispatchReads = kDispatchDetailed + 2;
constexpr std::uint8_t kInterpreterDispatchEnd = kDispatchEnd;
static_assert(kInterpreterDispatchReads + 1 == kInterpreterDispatchEnd);

// Op::fault values.
constexpr std::uint8_t kInterpreterFaultBeforeFirstLine = 1;
constexpr std::uint8_t kInterpreterFaultSelfLess = 2;          // type 2
constexpr std::uint8_t kInterpreterFaultSelfGreaterEqual = 3;  // type 3
constexpr std::uint8_t kInterpreterFaultSelfLessShown = 4;     // type 6

constexpr double kInterpreterSmallestDivisor = 1.0 / kOperandLimit;

// Property numbers from records may be anything; outside 1..32 they mean "none".
std::uint8_t interpreterCheckedProperty(std::int32_t prop) {
    return (prop >= 1 && prop <= PROPERTIES_MAX) ? static_cast<std::uint8_t>(prop) : 0;
}

// The three obj.prop sources come last among the sources.
constexpr bool interpreterIsPropertySource(OperandSource source) {
    static_assert(OperandSource::propertyOfR > OperandSource::constant &&
                  OperandSource::propertyOfS > OperandSource::propertyOfR &&
                  OperandSource::propertyOfCx > OperandSource::propertyOfS);
    return source >= OperandSource::propertyOfR;
}

// The meaning of operand code `code` in a Method of class c; a property read leaves its property and slot
// to the decoder.
constexpr Operand interpreterOperandMeaning(std::int32_t c, std::uint32_t code) {
    switch (code) {
        case 2:
            if (hasCurrentObject(c)) return Operand{OperandSource::propertyOfCx, 0, 0};
            return Operand{OperandSource::reg, 2, 2};
        case 4:
            if (c == 1 || c == 2) return Operand{OperandSource::paramR, 0, kInterpreterSlotR};
            if (hasObjectParams(c)) return Operand{OperandSource::propertyOfR, 0, 0};
            return Operand{OperandSource::constant, 0, kInterpreterSlotFour};
        case 5:
            if (c == 2) return Operand{OperandSource::paramS, 0, kInterpreterSlotS};
            if (hasSecondObject(c)) return Operand{OperandSource::propertyOfS, 0, 0};
            return Operand{OperandSource::constant, 0, kInterpreterSlotThree};
        case 6:
            return Operand{OperandSource::constant, 0, kInterpreterSlotOne};
        case 7:
            return Operand{OperandSource::constant, 0, kInterpreterSlotTwo};
        default:
            return Operand{OperandSource::reg, static_cast<std::uint8_t>(code),
                           static_cast<std::uint8_t>(code)};
    }
}

// Every class's meanings, worked out once for each operand position (the first reads into its own frame
// slot, the second into another): classes 0..34 (any other class reads as class 0 would, which has none of
// the special meanings).
constexpr int kInterpreterClassRows = 35;
using InterpreterMeanings = std::array<std::array<Operand, 8>, 2>;
constexpr auto kInterpreterOperandTable = [] {
    std::array<InterpreterMeanings, kInterpreterClassRows> table{};
    for (int c = 0; c < kInterpreterClassRows; ++c) {
        for (std::uint32_t code = 0; code < 8; ++code) {
            for (int position = 0; position < 2; ++position) {
                Operand op = interpreterOperandMeaning(c, code);
                if (interpreterIsPropertySource(op.source))
                    op.slot = position == 0 ? kInterpreterSlotPropertyA : kInterpreterSlotPropertyB;
                table[static_cast<std::size_t>(c)][static_cast<std::size_t>(position)][code] = op;
            }
        }
    }
    return table;
}();

const InterpreterMeanings& interpreterMeanings(std::int32_t c) {
    return kInterpreterOperandTable[static_cast<std::size_t>((c >= 0 && c < kInterpreterClassRows) ? c : 0)];
}

// An activation's frame as it starts: registers 0, R and S, the constants. Written element by element: an
// initialiser list of the same would be zero-filled first by a string instruction, slow to start.
inline void interpreterStartFrame(double* v, double r, double s) {
    v[0] = 0.0;
    v[1] = 0.0;
    v[2] = 0.0;
    v[3] = 0.0;
    v[kInterpreterSlotR] = r;
    v[kInterpreterSlotS] = s;
    v[kInterpreterSlotOne] = 1.0;
    v[kInterpreterSlotTwo] = 2.0;
    v[kInterpreterSlotThree] = 3.0;
    v[kInterpreterSlotFour] = 4.0;
    v[kInterpreterSlotPropertyA] = 0.0;
    v[kInterpreterSlotPropertyB] = 0.0;
}

// A value any arithmetic may take as an operand (NaN never does).
inline bool interpreterFits(double v) {
    return std::fabs(v) <= kOperandLimit;
}

template <int kOpr, typename Value>
inline Value interpreterCompute(Value x, Value y) {
    if constexpr (kOpr == 0) return x + y;
    if constexpr (kOpr == 1) return x - y;
    if constexpr (kOpr == 2) return x * y;
    return x / y;
}

// Whether a result beyond the limits or a divisor too small was met by lines run over trials, lane by
// lane. The operands start within the limits, so no result is NaN or infinite unless a result or a
// divisor beyond the limits was met and noted first: a page's lines may run on, and be judged at the end.
// Each pair's test is or-ed into one mask rather than kept as a running largest and smallest: the tests
// of a line's pairs then wait on nothing but their own result (a NaN passes either way).
struct InterpreterBounds {
    TrialPairBits outside = {0, 0};

    [[gnu::always_inline]] void result(TrialPair e) {
        constexpr TrialPair kLimit = {kOperandLimit, kOperandLimit};
        outside |= reinterpret_cast<TrialPairBits>(trialPairSize(e) > kLimit);
    }
    [[gnu::always_inline]] void divisor(TrialPair y) {
        constexpr TrialPair kSmallest = {kInterpreterSmallestDivisor, kInterpreterSmallestDivisor};
        outside |= reinterpret_cast<TrialPairBits>(trialPairSize(y) < kSmallest);
    }
    bool within() const { return (outside[0] | outside[1]) == 0; }
};

// One assignment line for trials 1..trials side by side (to may be x or y: each trial reads its own
// operands before it writes), noting its results and divisors in `bounds`. Two trials a step, in the two
// lanes of a pair; the last of an odd number in both lanes.
template <int kOpr>
[[gnu::always_inline]] inline void interpreterLineOverTrials(const double* x, const double* y, double* to,
                                                             int trials, InterpreterBounds& bounds) {
    auto one = [&bounds](TrialPair a, TrialPair b) {
        if constexpr (kOpr == 3) bounds.divisor(b);
        const TrialPair e = interpreterCompute<kOpr>(a, b);
        bounds.result(e);
        return e;
    };
    int t = 1;
    for (; t + 1 <= trials; t += 2) storeTrialPair(to + t, one(loadTrialPair(x + t), loadTrialPair(y + t)));
    if (t <= trials) to[t] = one(TrialPair{x[t], x[t]}, TrialPair{y[t], y[t]})[0];
}

// One assignment line for trials 1..trials side by side, its operator the lowest bits of its dispatch.
[[gnu::always_inline]] inline void interpreterAssignOverTrials(std::uint8_t dispatch, const double* x,
                                                               const double* y, double* to, int trials,
                                                               InterpreterBounds& bounds) {
    switch (dispatch & 3u) {
        case 0:
            return interpreterLineOverTrials<0>(x, y, to, trials, bounds);
        case 1:
            return interpreterLineOverTrials<1>(x, y, to, trials, bounds);
        case 2:
            return interpreterLineOverTrials<2>(x, y, to, trials, bounds);
        default:
            return interpreterLineOverTrials<3>(x, y, to, trials, bounds);
    }
}

// One jump line for trials 1..trials side by side: bit t set where trial t jumps (LHS below the result, or
// not below it: a NaN jumps neither way), its divisors noted in `bounds`.
template <int kOpr>
[[gnu::always_inline]] inline std::uint32_t interpreterJumpOverTrials(bool below, const double* x,
                                                                      const double* y, const double* lhs,
                                                                      int trials, InterpreterBounds& bounds) {
    auto jumps = [below, &bounds](TrialPair a, TrialPair b, TrialPair v) {
        if constexpr (kOpr == 3) bounds.divisor(b);
        const TrialPair e = interpreterCompute<kOpr>(a, b);
        return below ? reinterpret_cast<TrialPairBits>(v < e) : reinterpret_cast<TrialPairBits>(v >= e);
    };
    std::uint32_t taken = 0;
    int t = 1;
    for (; t + 1 <= trials; t += 2) {
        const TrialPairBits j = jumps(loadTrialPair(x + t), loadTrialPair(y + t), loadTrialPair(lhs + t));
        taken |= static_cast<std::uint32_t>((j[0] & 1u) | (j[1] & 2u)) << t;
    }
    if (t <= trials) {
        const TrialPairBits j =
            jumps(TrialPair{x[t], x[t]}, TrialPair{y[t], y[t]}, TrialPair{lhs[t], lhs[t]});
        taken |= static_cast<std::uint32_t>(j[0] & 1u) << t;
    }
    return taken;
}

// One jump line for trials 1..trials, its operator the lowest bits of its dispatch.
[[gnu::always_inline]] inline std::uint32_t interpreterJumpOverTrials(std::uint8_t dispatch, const double* x,
                                                                      const double* y, const double* lhs,
                                                                      int trials, InterpreterBounds& bounds) {
    const bool below = dispatch < kInterpreterDispatchJumpGreaterEqual;
    switch (dispatch & 3u) {
        case 0:
            return interpreterJumpOverTrials<0>(below, x, y, lhs, trials, bounds);
        case 1:
            return interpreterJumpOverTrials<1>(below, x, y, lhs, trials, bounds);
        case 2:
            return interpreterJumpOverTrials<2>(below, x, y, lhs, trials, bounds);
        default:
            return interpreterJumpOverTrials<3>(below, x, y, lhs, trials, bounds);
    }
}

// The same for an operator known only at run time (lines that read obj.prop first).
double interpreterComputeAny(std::uint8_t opr, double x, double y) {
    switch (opr) {
        case 0:
            return x + y;
        case 1:
            return x - y;
        case 2:
            return x * y;
        default:
            return x / y;
    }
}

// A whole number from lo to hi drawn for RandomInteger: the whole numbers between the two values.
std::int32_t interpreterRandomBetween(Xoshiro256& random, double a, double b) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    if (!std::isfinite(a)) a = 0.0;
    if (!std::isfinite(b)) b = 0.0;
    double lo = std::clamp(std::ceil(std::min(a, b)), kLow, kHigh);
    double hi = std::clamp(std::floor(std::max(a, b)), kLow, kHigh);
    if (lo > hi) lo = hi = std::clamp(std::nearbyint(std::min(a, b)), kLow, kHigh);
    return random.range(static_cast<std::int32_t>(lo), static_cast<std::int32_t>(hi));
}

}  // namespace

bool isObjectNumber(double v) {
    return checkObjectNumber(v) == ObjectNumberCheck::ok;
}

ObjectNumberCheck checkObjectNumber(double v, double limit) {
    if (!(v >= 1.0 && v <= limit)) return ObjectNumberCheck::outOfRange;
    // Within 1..limit (a few objects) dropping the fraction is the floor, without a call to the library.
    const bool whole = v == static_cast<double>(static_cast<std::int32_t>(v));
    return whole ? ObjectNumberCheck::ok : ObjectNumberCheck::notWhole;
}

double objectNumberCode(double v, double limit, double outOfRangeCode) {
    switch (checkObjectNumber(v, limit)) {
        case ObjectNumberCheck::ok:
            return 0.0;
        case ObjectNumberCheck::outOfRange:
            return outOfRangeCode;
        default:
            return kRunNonIntegerObject;
    }
}

double operandLimitCode(std::uint8_t opr, double x, double y) {
    // Per operator: first operand too high (or NaN), too low; second operand the same.
    static constexpr double kCodes[4][4] = {{1.135, 1.136, 1.137, 1.138},
                                            {1.139, 1.140, 1.141, 1.142},
                                            {1.143, 1.144, 1.145, 1.146},
                                            {1.148, 1.149, 1.147, 1.150}};
    const double* codes = kCodes[opr & 3u];
    if (!(x <= kOperandLimit)) return codes[0];
    if (x < -kOperandLimit) return codes[1];
    if ((opr & 3u) == 3) {
        const double size = std::fabs(y);
        if (!(size <= kOperandLimit)) return codes[2];
        if (size < kInterpreterSmallestDivisor) return codes[3];
        return 0.0;
    }
    if (!(y <= kOperandLimit)) return codes[2];
    if (y < -kOperandLimit) return codes[3];
    return 0.0;
}

double callClassCode(std::int32_t caller, std::int32_t callee) {
    if (!isKnownMethodClass(callee)) return kRunUnknownCallee;
    if (caller == 34) return (callee == 21 || callee == 22) ? 0.0 : kRunSimulationCalls;
    if (caller >= 1 && caller <= 3) return callee >= 11 ? kRunLowCallsHigh : 0.0;
    if (callee < 21) return 0.0;
    // A sub is called standalone (`Name a, b`); any other class at 21 or above in function form.
    const bool standalone = isDynamicClass(callee);
    switch (caller) {
        case 11:
            return standalone ? kRunObjectCallsDynamic11Standalone : kRunObjectCallsDynamic11;
        case 12:
            return standalone ? kRunObjectCallsDynamic12Standalone : kRunObjectCallsDynamic12;
        case 13:
            return standalone ? kRunObjectCallsDynamic13Standalone : kRunObjectCallsDynamic13;
        case 14:
            return standalone ? kRunObjectCallsDynamic14Standalone : kRunObjectCallsDynamic14;
        default:
            return 0.0;
    }
}

double jumpFaultCode(std::uint8_t fault) {
    switch (fault) {
        case kInterpreterFaultBeforeFirstLine:
            return kRunJumpBeforeFirstLine;
        case kInterpreterFaultSelfGreaterEqual:
            return kRunSelfJumpGreaterEqual;
        case kInterpreterFaultSelfLessShown:
            return kRunSelfJumpLessShown;
        default:
            return kRunSelfJumpLess;
    }
}

namespace {

// The kind of line each Type (lowest 3 bits) makes: 0, and 1, 4, 5 which every view shows as assignments.
constexpr std::array<OpKind, 8> kInterpreterTypeKinds = {
    OpKind::assign, OpKind::assign, OpKind::jumpLess, OpKind::jumpGreaterEqual,
    OpKind::assign, OpKind::assign, OpKind::jumpLess, OpKind::call};

// Field f of a compiled record.
struct InterpreterRecordFields {
    const std::int32_t* record;
    std::int32_t operator()(int f) const { return record[f]; }
};
// Field f of an instruction word: the unsigned value of its bits, as InstructionsFromCurrency gives it.
struct InterpreterWordFields {
    std::uint64_t bits;
    std::int32_t operator()(int f) const { return static_cast<std::int32_t>(wordField(bits, f)); }
};

// Decodes one line from its fields. Every field is checked here: Type, LHS, Opr, RHS1 and RHS2 keep their
// lowest bits, as packing does; Goto and the properties are taken whole. What only calls and obj.prop
// reads use goes into the detail, written for those lines alone.
// The handler of an assignment or a jump (see Op::handler): its dispatch, its LHS and where each operand
// lies, a register 0 to 3 or (4) the frame's other values, which the line only reads.
constexpr int kInterpreterOperandPlaces = 5;
constexpr std::uint16_t kInterpreterHandlers = 12 * 4 * kInterpreterOperandPlaces * kInterpreterOperandPlaces;
constexpr std::uint16_t kInterpreterHandlerEnd = kInterpreterHandlers;
constexpr int interpreterPlace(std::uint8_t slot) {
    return slot < 4 ? slot : 4;
}
std::uint16_t interpreterHandler(const Op& op) {
    return static_cast<std::uint16_t>(
        ((op.dispatch * 4 + op.lhs) * kInterpreterOperandPlaces + interpreterPlace(op.a)) *
            kInterpreterOperandPlaces +
        interpreterPlace(op.b));
}
// What an operator and an LHS add to the handler of the same line with Opr and LHS 0 (the operator adds
// to the dispatch, which counts four LHS each).
constexpr std::uint16_t interpreterHandlerStep(std::uint32_t opr, std::uint32_t lhs) {
    return static_cast<std::uint16_t>((opr * 4 + lhs) * kInterpreterOperandPlaces *
                                      kInterpreterOperandPlaces);
}

// Where a taken jump of Type `type` on line `line` goes, settled at decoding: before line 1 and to its own
// line are run errors, and anywhere beyond the last line is the end.
void interpreterSettleJump(Op& op, std::int32_t target, std::uint32_t type, std::int32_t line,
                           std::int32_t lines) {
    op.fault = 0;
    if (target < 1)
        op.fault = kInterpreterFaultBeforeFirstLine;
    else if (target == line)
        op.fault = type == 3   ? kInterpreterFaultSelfGreaterEqual
                   : type == 6 ? kInterpreterFaultSelfLessShown
                               : kInterpreterFaultSelfLess;
    op.next = static_cast<std::uint8_t>(std::clamp(target, 1, lines + 1));
}

// Decodes a call or a line that reads obj.prop, with everything its slower path needs.
template <typename Fields>
[[gnu::noinline]] void interpreterDecodeFull(Op& op, OpDetail& d, const Fields& field,
                                             const InterpreterMeanings& meanings, std::int32_t line,
                                             std::int32_t lines) {
    const auto type = static_cast<std::uint32_t>(field(fieldType)) & 7u;
    const OpKind kind = kInterpreterTypeKinds[type];
    const auto codeA = static_cast<std::uint32_t>(field(fieldRHS1)) & 7u;
    const auto codeB = static_cast<std::uint32_t>(field(fieldRHS2)) & 7u;
    const Operand& a = meanings[0][codeA];
    const Operand& b = meanings[1][codeB];
    const bool readsA = interpreterIsPropertySource(a.source);
    const bool readsB = interpreterIsPropertySource(b.source);
    Op o;
    o.a = a.slot;
    o.b = b.slot;
    o.lhs = static_cast<std::uint8_t>(static_cast<std::uint32_t>(field(fieldLHS)) & 3u);
    const auto opr = static_cast<std::uint32_t>(field(fieldOpr)) & 3u;
    const auto operation = static_cast<std::uint8_t>(4 * static_cast<std::uint32_t>(kind) + opr);
    o.dispatch = kind == OpKind::call ? kInterpreterDispatchCall : kInterpreterDispatchReads;
    const auto target = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{field(fieldGoto)} + 1, INT32_MIN, kLinesPerMethod + 1));
    if (kind == OpKind::jumpLess || kind == OpKind::jumpGreaterEqual)
        interpreterSettleJump(o, target, type, line, lines);
    o.handler = kInterpreterHandlerEnd;
    op = o;
    d.a = a;
    d.b = b;
    if (readsA) d.a.index = interpreterCheckedProperty(field(fieldProp1));
    if (readsB) d.b.index = interpreterCheckedProperty(field(fieldProp2));
    d.propertyReads = static_cast<std::uint8_t>((readsA ? 1u : 0u) | (readsB ? 2u : 0u));
    d.operation = operation;
    d.objectCodeA = static_cast<std::uint8_t>(codeA);
    d.objectCodeB = static_cast<std::uint8_t>(codeB);
    d.type = static_cast<std::uint8_t>(type);
    d.prop1 = interpreterCheckedProperty(field(fieldProp1));
    d.kind = kind;
    d.builtin = BuiltinKind::none;
    d.target = target;
    const std::int32_t m = field(fieldMethod);
    d.method = (m >= 0 && m < METHODS_MAX) ? m : -1;
    d.envProp = field(fieldEPrp);
}

// Decodes one line: an assignment or a jump of registers, R, S and constants here, a call or a line that
// reads obj.prop by interpreterDecodeFull.
template <typename Fields>
void interpreterDecode(Op& op, OpDetail& d, const Fields& field, const InterpreterMeanings& meanings,
                       std::int32_t line, std::int32_t lines) {
    const auto type = static_cast<std::uint32_t>(field(fieldType)) & 7u;
    const OpKind kind = kInterpreterTypeKinds[type];
    const Operand& a = meanings[0][static_cast<std::uint32_t>(field(fieldRHS1)) & 7u];
    const Operand& b = meanings[1][static_cast<std::uint32_t>(field(fieldRHS2)) & 7u];
    if (kind == OpKind::call || interpreterIsPropertySource(a.source) ||
        interpreterIsPropertySource(b.source)) {
        interpreterDecodeFull(op, d, field, meanings, line, lines);
        return;
    }
    Op o;
    o.a = a.slot;
    o.b = b.slot;
    o.lhs = static_cast<std::uint8_t>(static_cast<std::uint32_t>(field(fieldLHS)) & 3u);
    o.dispatch = static_cast<std::uint8_t>(4 * static_cast<std::uint32_t>(kind) +
                                           (static_cast<std::uint32_t>(field(fieldOpr)) & 3u));
    if (kind != OpKind::assign)
        interpreterSettleJump(o,
                              static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                  std::int64_t{field(fieldGoto)} + 1, INT32_MIN, kLinesPerMethod + 1)),
                              type, line, lines);
    o.handler = interpreterHandler(o);
    op = o;
}

}  // namespace

namespace {

std::int32_t interpreterLineCount(std::int32_t lines) {
    return std::clamp(lines, 0, METHOD_LINES_MAX);
}

// The line after the last ends the Method.
void interpreterMarkEnd(DecodedMethod& out) {
    Op end;
    end.dispatch = kInterpreterDispatchEnd;
    end.handler = kInterpreterHandlerEnd;
    out.ops[static_cast<std::size_t>(out.lines + 1)] = end;
}

}  // namespace

namespace {

// Decodes line l of a Method of `out.lines` lines from its fields, and where a taken jump of it goes.
template <typename Fields>
void interpreterDecodeLine(DecodedMethod& out, int l, const Fields& fields,
                           const InterpreterMeanings& meanings) {
    Op& op = out.ops[static_cast<std::size_t>(l)];
    interpreterDecode(op, out.details[static_cast<std::size_t>(l)], fields, meanings, l, out.lines);
    op.target = out.ops.data() + op.next;
}

// What line l allows its Method's shape to be at most: assignments alone 3, a jump on 2, a jump back (or
// faulty) 1, anything else 0. Looked up and selected, not branched on: a random page's lines are jumps or
// not at random.
constexpr std::array<std::uint8_t, 16> kInterpreterDispatchShapes = {3, 3, 3, 3, 2, 2, 2, 2,
                                                                     2, 2, 2, 2, 0, 0, 0, 0};
static_assert(kInterpreterDispatchJumpLess == 4 && kInterpreterDispatchCall == 12 &&
              static_cast<int>(MethodShape::assignments) == 3 &&
              static_cast<int>(MethodShape::forwardOnly) == 2);
int interpreterLineShape(const Op& op, int l) {
    const int most = kInterpreterDispatchShapes[op.dispatch & 15u];
    const int back = static_cast<int>(op.fault != 0) | static_cast<int>(op.next <= l);
    return most - (static_cast<int>(most == 2) & back);
}

// The shape a Method's lines give it: assignments alone, then jumps that only go on, then any jump, then
// anything.
MethodShape interpreterShape(const DecodedMethod& code) {
    int shape = static_cast<int>(MethodShape::assignments);
    for (int l = 1; l <= code.lines; ++l)
        shape = std::min(shape, interpreterLineShape(code.ops[static_cast<std::size_t>(l)], l));
    return static_cast<MethodShape>(shape);
}

// Decodes lines 1..lines, the fields of line l given by fieldsOf(l), and settles the Method's shape and its
// end.
template <typename FieldsOf>
void interpreterDecodeMethod(DecodedMethod& out, std::int32_t lines, std::int32_t methodClass,
                             const FieldsOf& fieldsOf) {
    out.lines = interpreterLineCount(lines);
    out.methodClass = methodClass;
    const InterpreterMeanings& meanings = interpreterMeanings(methodClass);
    for (int l = 1; l <= out.lines; ++l) interpreterDecodeLine(out, l, fieldsOf(l), meanings);
    out.shape = interpreterShape(out);
    interpreterMarkEnd(out);
}

}  // namespace

namespace {

// How a word's Type, RHS1 and RHS2 make its line in one class: the first eight bytes of the line's Op (its
// head: handler, dispatch, operand slots, LHS, where a jump goes and its fault) as interpreterDecode makes
// them with Opr, LHS and Goto 0, the fault byte of a jump holding the fault of a jump to its own line and
// its next line 0. Worked out once for every class by interpreterDecode itself, so that the two cannot
// differ; the word's own Opr, LHS and Goto are then added (interpreterDecodeWord).
using InterpreterLineForm = std::uint64_t;
constexpr int kInterpreterFormBits = 3;  // each of Type, RHS1, RHS2
using InterpreterLineForms = std::array<InterpreterLineForm, 1u << (3 * kInterpreterFormBits)>;

static_assert(std::is_trivially_copyable_v<Op> && std::is_standard_layout_v<Op>);
static_assert(std::endian::native == std::endian::little && offsetof(Op, handler) == 0 &&
              offsetof(Op, target) == sizeof(InterpreterLineForm));
constexpr int kInterpreterDispatchShift = 8 * offsetof(Op, dispatch);
constexpr int kInterpreterLhsShift = 8 * offsetof(Op, lhs);
constexpr int kInterpreterNextShift = 8 * offsetof(Op, next);
constexpr int kInterpreterFaultShift = 8 * offsetof(Op, fault);
// What an operator and an LHS of 1 add to a head: to the handler (below its 16 bits, whatever the line),
// the dispatch and the LHS.
static_assert(kInterpreterHandlers + interpreterHandlerStep(3, 3) <= 0xFFFF);
constexpr InterpreterLineForm kInterpreterOprStep =
    interpreterHandlerStep(1, 0) + (InterpreterLineForm{1} << kInterpreterDispatchShift);
constexpr InterpreterLineForm kInterpreterLhsStep =
    interpreterHandlerStep(0, 1) + (InterpreterLineForm{1} << kInterpreterLhsShift);

std::size_t interpreterFormOf(std::uint32_t type, std::uint32_t rhs1, std::uint32_t rhs2) {
    return ((type & 7u) << (2 * kInterpreterFormBits)) | ((rhs1 & 7u) << kInterpreterFormBits) | (rhs2 & 7u);
}

std::uint8_t interpreterFormByte(InterpreterLineForm form, int shift) {
    return static_cast<std::uint8_t>(form >> shift);
}

struct InterpreterFormTable {
    std::array<InterpreterLineForms, kInterpreterClassRows> classes;

    InterpreterFormTable() {
        for (int c = 0; c < kInterpreterClassRows; ++c) {
            for (std::uint32_t type = 0; type < 8; ++type) {
                for (std::uint32_t rhs1 = 0; rhs1 < 8; ++rhs1) {
                    for (std::uint32_t rhs2 = 0; rhs2 < 8; ++rhs2) {
                        // Line 1 of one line jumping to line 1: a jump gets the fault of going to its own
                        // line.
                        std::array<std::int32_t, kRecordStride> fields{};
                        fields[fieldType] = static_cast<std::int32_t>(type);
                        fields[fieldRHS1] = static_cast<std::int32_t>(rhs1);
                        fields[fieldRHS2] = static_cast<std::int32_t>(rhs2);
                        Op op;
                        OpDetail detail;
                        interpreterDecode(op, detail, InterpreterRecordFields{fields.data()},
                                          kInterpreterOperandTable[static_cast<std::size_t>(c)], 1, 1);
                        op.next = 0;
                        if (op.dispatch < kInterpreterDispatchJumpLess) op.fault = 0;
                        std::memcpy(
                            &classes[static_cast<std::size_t>(c)][interpreterFormOf(type, rhs1, rhs2)], &op,
                            sizeof(InterpreterLineForm));
                    }
                }
            }
        }
    }
};

const InterpreterLineForms& interpreterLineForms(std::int32_t c) {
    static const InterpreterFormTable kTable;
    return kTable.classes[static_cast<std::size_t>((c >= 0 && c < kInterpreterClassRows) ? c : 0)];
}

// Decodes line l of `out` from its word, as interpreterDecodeLine would: a call or a line that reads obj.prop
// by it (and true), every other line from its form.
bool interpreterDecodeWord(DecodedMethod& out, int l, std::uint64_t word, const InterpreterLineForms& forms,
                           const InterpreterMeanings& meanings) {
    InterpreterLineForm head = forms[interpreterFormOf(wordField(word, fieldType), wordField(word, fieldRHS1),
                                                       wordField(word, fieldRHS2))];
    if (interpreterFormByte(head, kInterpreterDispatchShift) >= kDispatchDetailed) {
        interpreterDecodeLine(out, l, InterpreterWordFields{word}, meanings);
        return true;
    }
    head += wordField(word, fieldOpr) * kInterpreterOprStep + wordField(word, fieldLHS) * kInterpreterLhsStep;
    // Only a jump has a fault byte, the fault of a jump to its own line. Worked out for every line and
    // selected, not branched on: a random page's lines are jumps or not at random. Goto has four bits: the
    // target is 1 to 16, never before line 1.
    const InterpreterLineForm selfFault = interpreterFormByte(head, kInterpreterFaultShift);
    const auto target = static_cast<std::int32_t>(wordField(word, fieldGoto)) + 1;
    const auto reachable = static_cast<std::uint32_t>(std::min(target, out.lines + 1));
    const std::uint32_t next = reachable & (0u - static_cast<std::uint32_t>(selfFault != 0));
    const InterpreterLineForm fault = target == l ? selfFault : 0;
    head = (head & ~(InterpreterLineForm{0xFF} << kInterpreterFaultShift)) |
           (InterpreterLineForm{next} << kInterpreterNextShift) | (fault << kInterpreterFaultShift);
    Op& op = out.ops[static_cast<std::size_t>(l)];
    std::memcpy(static_cast<void*>(&op), &head, sizeof head);
    op.target = out.ops.data() + next;
    return false;
}

}  // namespace

void decodeMethod(DecodedMethod& out, const std::int32_t* methodTable, int m, std::int32_t lines,
                  std::int32_t methodClass) {
    const std::int32_t* base = methodTable + static_cast<std::ptrdiff_t>(kRecordStride) * kLinesPerMethod * m;
    interpreterDecodeMethod(out, lines, methodClass,
                            [base](int l) { return InterpreterRecordFields{base + kRecordStride * l}; });
}

void Interpreter::attach(const std::int32_t* methodTable, const std::int32_t* methodLines,
                         const std::int32_t* methodClasses) {
    table_ = methodTable;
    lines_ = methodLines;
    classes_ = methodClasses;
    resetCache();
}

Interpreter::Interpreter(const Interpreter& other) {
    *this = other;
}

Interpreter& Interpreter::operator=(const Interpreter& other) {
    if (this == &other) return *this;
    table_ = other.table_;
    lines_ = other.lines_;
    classes_ = other.classes_;
    builtins_ = other.builtins_;
    strictObjects_ = other.strictObjects_;
    carefulOnly_ = other.carefulOnly_;
    pageRules_ = other.pageRules_;
    budget_ = other.budget_;
    budgetCode_ = other.budgetCode_;
    random_ = other.random_;
    randomKey_ = other.randomKey_;
    randomSeeded_ = other.randomSeeded_;
    resetCache();
    return *this;
}

void Interpreter::resetCache() {
    decoded_.reset();
    pageWords_ = nullptr;
    // A page with no calls decodes from its own lines alone, whatever the Library and its built-ins.
    if (cache_[0].shape == MethodShape::general) lastPage_.valid = false;
}

// A page's words decoded straight into the run's form: each word read once, no compiled records between.
// Of a page of the class and lines of the page decoded last, only the lines whose words changed are decoded
// again (a line's decoding depends on its word, its place and the page's class and lines alone).
void Interpreter::decodePageWords(DecodedMethod& out) {
    const Word* words = pageWords_;
    const std::int32_t lines = interpreterLineCount(pageWordLines_);
    LastPage& last = lastPage_;
    const bool fresh = !last.valid || last.methodClass != pageWordClass_ || last.lines != lines;
    if (fresh) {
        out.lines = lines;
        out.methodClass = pageWordClass_;
        interpreterMarkEnd(out);
        last.valid = true;
        last.methodClass = pageWordClass_;
        last.lines = lines;
    }
    const InterpreterLineForms& forms = interpreterLineForms(pageWordClass_);
    const InterpreterMeanings& meanings = interpreterMeanings(pageWordClass_);
    bool changed = fresh;
    for (int l = 1; l <= lines; ++l) {
        const Word word = words[l];
        Word& was = last.words[static_cast<std::size_t>(l)];
        if (word == was && !fresh) continue;
        was = word;
        ++pageLinesDecoded_;
        if (interpreterDecodeWord(out, l, static_cast<std::uint64_t>(word), forms, meanings))
            markBuiltin(out, l);
        changed = true;
    }
    if (changed) out.shape = interpreterShape(out);
}

void Interpreter::setPageWords(const Word* page, std::int32_t lines, std::int32_t methodClass) {
    decoded_[0] = false;
    pageWords_ = page;
    pageWordLines_ = lines;
    pageWordClass_ = methodClass;
}

// A call of a built-in slot is marked once, at decoding, so the run loop never looks a name up.
void Interpreter::markBuiltin(DecodedMethod& d, int l) const {
    Op& op = d.ops[static_cast<std::size_t>(l)];
    OpDetail& detail = d.details[static_cast<std::size_t>(l)];
    if (builtins_ == nullptr || op.dispatch != kInterpreterDispatchCall || detail.method < 1) return;
    const BuiltinKind kind = builtins_->kind(detail.method);
    if (kind == BuiltinKind::none) return;
    detail.kind = OpKind::builtin;
    detail.builtin = kind;
    op.dispatch = kInterpreterDispatchBuiltin;
}

const DecodedMethod* Interpreter::method(int m) {
    if (m < 0 || m >= METHODS_MAX || table_ == nullptr || lines_ == nullptr || classes_ == nullptr)
        return nullptr;
    if (!decoded_[m]) {
        DecodedMethod& d = cache_[m];
        if (m == 0 && pageWords_ != nullptr) {
            decodePageWords(d);
        } else {
            decodeMethod(d, table_, m, lines_[m], classes_[m]);
            if (m == 0) lastPage_.valid = false;  // slot 0 no longer holds the words' page
            for (int l = 1; d.shape == MethodShape::general && l <= d.lines; ++l) markBuiltin(d, l);
        }
        decoded_[m] = true;
    }
    return &cache_[m];
}

RunOutcome Interpreter::run(int m, const TrialView& trial, const RunStop& stop) {
    RunOutcome out;
    run(m, trial, out, stop);
    return out;
}

void Interpreter::run(int m, const TrialView& trial, RunOutcome& out, const RunStop& stop) {
    out = RunOutcome{};
    const DecodedMethod* code = prepare(m, trial);
    if (code == nullptr) return;
    if (refusal_.code != 0.0) {
        out.code = refusal_.code;
        out.lineReached = refusal_.line;
        return;
    }
    out.result = activate(*code, trial, trial.paramR, trial.paramS, 0, out, stop.any() ? &stop : nullptr);
}

const DecodedMethod* Interpreter::prepare(int m, const TrialView& shared) {
    const DecodedMethod* code = method(m);
    refusal_ = Refusal{};
    if (code == nullptr) return nullptr;
    callStack_[0] = m;
    objectLimit_ = strictObjects_ ? std::clamp(shared.objects, 0, OBJECTS_MAX) : OBJECTS_MAX;
    propertyLimit_ = propertyLimit(shared.properties);
    // Only calls and property reads can be refused, and a page without them has the shape to say so.
    if (m == 0 && pageRules_ && code->shape == MethodShape::general) {
        const PageRefusal refused =
            decodedPageRefusal(*code, classes_, builtins_,
                               PageRuleCounts{shared.properties, shared.envPropertyCount, shared.objects});
        refusal_ = Refusal{refused.code, refused.line};
    }
    return code;
}

void Interpreter::runPrepared(const DecodedMethod& code, const TrialView& trial, double r, double s,
                              RunOutcome& out) {
    out.code = 0.0;
    out.linesRun = 0;
    out.topLevelLinesRun = 0;
    out.result = activate(code, trial, r, s, 0, out, nullptr);
}

namespace {

// The lines of a pass that starts at line `from` of a Method of assignments and jumps, with the frame
// `frame`, and comes back to that line with the same registers to the last bit, if there is one of at most
// kInterpreterLoopPassLines lines; else 0. Anything a run loop would stop to check on the way (a result or
// a compared value beyond the limits or NaN, a divisor too small, a jump that may not go) or the end ends
// the search with 0: the run then goes on as ever.
constexpr std::int32_t kInterpreterLoopPassLines = 64;

std::int32_t interpreterLoopPass(const DecodedMethod& code, std::int32_t from, const double* frame) {
    std::array<double, 12> v;
    std::copy(frame, frame + v.size(), v.begin());
    std::int32_t line = from;
    for (std::int32_t lines = 1; lines <= kInterpreterLoopPassLines; ++lines) {
        const Op& op = code.ops[static_cast<std::size_t>(line)];
        if (op.dispatch >= kInterpreterDispatchJumpLess + 8) return 0;  // the end, or no plain line
        const double x = v[op.a];
        const double y = v[op.b];
        if ((op.dispatch & 3u) == 3 && !(std::fabs(y) >= kInterpreterSmallestDivisor)) return 0;
        const double e = interpreterComputeAny(op.dispatch & 3u, x, y);
        if (!interpreterFits(e)) return 0;
        if (op.dispatch < kInterpreterDispatchJumpLess) {
            v[op.lhs] = e;
            ++line;
        } else {
            const double lhs = v[op.lhs];
            const bool jumps = op.dispatch < kInterpreterDispatchJumpGreaterEqual ? lhs < e : lhs >= e;
            if (jumps && op.fault != 0) return 0;
            line = jumps ? op.next : line + 1;
        }
        if (line == from && std::memcmp(v.data(), frame, 4 * sizeof(double)) == 0) return lines;
    }
    return 0;
}

// One line of a forward page for the trials in `reach` (bit t for trial t), each read and written apart:
// an assignment, or a jump that sends each trial on to `next` or to the line after. False when a result
// or a divisor leaves the limits.
template <int kOpr>
bool interpreterForwardLine(const Op& op, const double* x, const double* y, double* to, const double* lhs,
                            std::uint32_t reach, std::uint32_t& taken) {
    bool outside = false;
    for (std::uint32_t bits = reach; bits != 0; bits &= bits - 1) {
        const int t = std::countr_zero(bits);
        if constexpr (kOpr == 3) outside |= std::fabs(y[t]) < kInterpreterSmallestDivisor;
        const double e = interpreterCompute<kOpr>(x[t], y[t]);
        if (op.dispatch < kInterpreterDispatchJumpLess) {
            outside |= std::fabs(e) > kOperandLimit;
            to[t] = e;
        } else {
            // Whether a trial jumps is as good as random to the processor: a number, not a branch.
            const bool jumps = op.dispatch < kInterpreterDispatchJumpGreaterEqual ? lhs[t] < e : lhs[t] >= e;
            taken |= static_cast<std::uint32_t>(jumps) << t;
        }
    }
    return !outside;
}

}  // namespace

bool Interpreter::runOverTrials(const DecodedMethod& code, std::int32_t trials, const double* r,
                                const double* s, TrialRegisters& out) {
    if (code.shape < MethodShape::forwardOnly || carefulOnly_ || trials < 1 || trials > TRIALS_MAX ||
        budget_ < trials * METHOD_LINES_MAX)
        return false;
    // The frame of every trial side by side: slot k of trial t at row k, element t. Rows that hold the
    // same in every trial (a register not written yet is 0, the constants) are fixed rows read in place,
    // and R and S are read where the caller keeps them, so nothing is filled that no line reads.
    static constexpr auto kFixedRows = [] {
        std::array<std::array<double, TRIALS_MAX + 1>, 5> rows{};  // 0, then the constants 1 to 4
        for (std::size_t k = 0; k < rows.size(); ++k) rows[k].fill(static_cast<double>(k));
        return rows;
    }();
    std::array<const double*, 10> rows = {
        kFixedRows[0].data(), kFixedRows[0].data(), kFixedRows[0].data(), kFixedRows[0].data(), r, s,
        kFixedRows[1].data(), kFixedRows[2].data(), kFixedRows[3].data(), kFixedRows[4].data()};
    // R and S within the limits (a NaN is not).
    constexpr TrialPair kLimit = {kOperandLimit, kOperandLimit};
    TrialPairBits within = {-1ull, -1ull};
    int t = 1;
    for (; t + 1 <= trials; t += 2) {
        within &= reinterpret_cast<TrialPairBits>(trialPairSize(loadTrialPair(r + t)) <= kLimit);
        within &= reinterpret_cast<TrialPairBits>(trialPairSize(loadTrialPair(s + t)) <= kLimit);
    }
    bool fits = (within[0] & within[1]) != 0;
    if (t <= trials) fits = fits && interpreterFits(r[t]) && interpreterFits(s[t]);
    if (!fits) return false;
    if (code.shape == MethodShape::assignments) {
        // Every line runs in every trial: no trial parts from another.
        out.written.fill(false);
        InterpreterBounds bounds;
        for (int l = 1; l <= code.lines; ++l) {
            const Op& op = code.ops[static_cast<std::size_t>(l)];
            double* to = out.rows[op.lhs].data();
            interpreterAssignOverTrials(op.dispatch, rows[op.a], rows[op.b], to, trials, bounds);
            rows[op.lhs] = to;
            out.written[op.lhs] = true;
        }
        if (!bounds.within()) return false;
        out.lines.fill(code.lines);
        out.everyTrialLines = code.lines;
        budget_ -= trials * code.lines;
        return true;
    }
    // Trials that part at a jump may leave a register unwritten in some: every row starts at 0 (whole rows,
    // a fixed size, cost less than the trials' part of them). Written out pair by pair: as a loop or a fill
    // the compiler makes it a string fill that ends byte by byte.
    constexpr TrialPair kZeros = {0.0, 0.0};
    for (int k = 0; k < 4; ++k) {
        double* row = out.rows[static_cast<std::size_t>(k)].data();
#pragma GCC unroll 16
        for (int t = 0; t + 1 < TRIALS_MAX + 1; t += 2) storeTrialPair(row + t, kZeros);
        if constexpr ((TRIALS_MAX + 1) % 2 != 0) row[TRIALS_MAX] = 0.0;
        rows[static_cast<std::size_t>(k)] = row;
    }
    out.written.fill(true);
    // Which trials reach each line: all start at line 1; a jump sends some on.
    std::array<std::uint32_t, kLinesPerMethod + 2> reach{};
    const std::uint32_t all = ((std::uint32_t{1} << trials) - 1) << 1;
    reach[1] = all;
    // Lines run: those every trial ran, and for each trial those only some ran.
    std::int32_t byAll = 0;
    std::array<std::int32_t, TRIALS_MAX + 1> bySome{};
    for (int l = 1; l <= code.lines; ++l) {
        const std::uint32_t here = reach[static_cast<std::size_t>(l)];
        if (here == 0) continue;
        const Op& op = code.ops[static_cast<std::size_t>(l)];
        const double* x = rows[op.a];
        const double* y = rows[op.b];
        double* to = out.rows[op.lhs].data();
        std::uint32_t taken = 0;
        if (here == all) {
            InterpreterBounds bounds;
            if (op.dispatch < kInterpreterDispatchJumpLess)
                interpreterAssignOverTrials(op.dispatch, x, y, to, trials, bounds);
            else
                taken = interpreterJumpOverTrials(op.dispatch, x, y, rows[op.lhs], trials, bounds);
            fits = bounds.within();
        } else {
            const double* lhs = rows[op.lhs];
            switch (op.dispatch & 3u) {
                case 0:
                    fits = interpreterForwardLine<0>(op, x, y, to, lhs, here, taken);
                    break;
                case 1:
                    fits = interpreterForwardLine<1>(op, x, y, to, lhs, here, taken);
                    break;
                case 2:
                    fits = interpreterForwardLine<2>(op, x, y, to, lhs, here, taken);
                    break;
                default:
                    fits = interpreterForwardLine<3>(op, x, y, to, lhs, here, taken);
                    break;
            }
        }
        if (!fits) return false;
        if (here == all)
            ++byAll;
        else
            for (std::uint32_t bits = here; bits != 0; bits &= bits - 1) ++bySome[std::countr_zero(bits)];
        reach[static_cast<std::size_t>(l + 1)] |= here & ~taken;
        if (taken != 0) reach[op.next] |= taken;
        if (op.dispatch < kInterpreterDispatchJumpLess) {
            rows[op.lhs] = to;
            out.written[op.lhs] = true;
        }
    }
    // Over every trial slot, a fixed count: only trials 1..trials ran lines of their own.
    std::int32_t bySomeAll = 0;
    for (std::size_t t = 1; t < bySome.size(); ++t) {
        out.lines[t] = byAll + bySome[t];
        bySomeAll += bySome[t];
    }
    budget_ -= trials * byAll + bySomeAll;
    out.everyTrialLines = -1;
    return true;
}

// The run error of calling slot `callee` from `caller` running at `depth`, else 0.
double Interpreter::callCheck(const DecodedMethod& caller, std::int32_t callee, int depth) const {
    if (callee < 0 || callee >= METHODS_MAX || classes_ == nullptr) return kRunUnknownCallee;
    const double code = callClassCode(caller.methodClass, classes_[callee]);
    if (code != 0.0) return code;
    // Slot 0 is the page being built: no Method may call it, also when a run starts elsewhere (the
    // simulator runs objects' Methods directly).
    if (callee == 0) return kRunCalledItself;
    for (int d = 0; d <= depth; ++d)
        if (callStack_[d] == callee) return kRunCalledItself;
    return 0.0;
}

// Reads one obj.prop operand into its frame slot; returns the run error, else 0.
double Interpreter::readProperty(const Operand& op, double* v, const TrialView& trial, bool second) const {
    double object = 0.0;
    double outOfRange = 0.0;
    switch (op.source) {
        case OperandSource::propertyOfR:
            object = v[kInterpreterSlotR];
            outOfRange = kRunObjectR;
            break;
        case OperandSource::propertyOfS:
            object = v[kInterpreterSlotS];
            outOfRange = kRunObjectS;
            break;
        case OperandSource::propertyOfCx:
            object = v[2];
            outOfRange = second ? kRunObjectCxSecond : kRunObjectCxFirst;
            break;
        default:
            return 0.0;
    }
    if (op.index == 0 || op.index > propertyLimit_) return second ? kRunPropertySecond : kRunPropertyFirst;
    const double objectCode = objectNumberCode(object, objectLimit_, outOfRange);
    if (objectCode != 0.0) return objectCode;
    v[op.slot] =
        trial.values == nullptr ? 0.0 : trial.values[static_cast<int>(object) + (OBJECTS_MAX + 1) * op.index];
    return 0.0;
}

// Binds a callee's R and S: numbers are the operands' values in the caller; objects are plain object
// codes (a register holding the number, the caller's R or S, 1 and 2), checked. Returns the run error.
double Interpreter::bind(const OpDetail& op, std::int32_t callee, double* v, const TrialView& trial,
                         double& r, double& s) const {
    const int params = calleeParamCount(callee);
    if (hasObjectParams(callee)) {
        r = v[op.objectCodeA];
        const double first = objectNumberCode(r, objectLimit_, kRunBoundObjectFirst);
        if (first != 0.0 || params < 2) return first;
        s = v[op.objectCodeB];
        return objectNumberCode(s, objectLimit_, kRunBoundObjectSecond);
    }
    if (params >= 1) {
        const double code = readProperty(op.a, v, trial, false);
        if (code != 0.0) return code;
        r = v[op.a.slot];
    }
    if (params >= 2) {
        const double code = readProperty(op.b, v, trial, true);
        if (code != 0.0) return code;
        s = v[op.b.slot];
    }
    return 0.0;
}

// Runs a built-in Method natively for the calling line; returns the run error, else 0.
double Interpreter::runBuiltin(const OpDetail& op, std::uint8_t lhsSlot, const DecodedMethod& caller,
                               double* v, const TrialView& trial) {
    if (op.builtin == BuiltinKind::virtualMethod || op.builtin == BuiltinKind::simulator)
        return kRunUnknownCallee;
    const std::int32_t calleeClass = classes_[op.method];
    const double classCode = callClassCode(caller.methodClass, calleeClass);
    if (classCode != 0.0) return classCode;
    double& lhs = v[lhsSlot];
    switch (op.builtin) {
        case BuiltinKind::constant: {
            const std::int32_t count = std::min(trial.envPropertyCount, ENV_PROPERTIES_MAX);
            if (trial.envProperties == nullptr || op.envProp < 1 || op.envProp > count)
                return kRunEnvPropertyOutOfRange;
            lhs = trial.envProperties[op.envProp];
            return 0.0;
        }
        case BuiltinKind::nextStep: {
            if (trial.next == nullptr) return 0.0;
            if (op.prop1 == 0 || op.prop1 > propertyLimit_) return kRunPropertySecond;
            const double object = v[op.objectCodeA];
            const double outOfRange = op.objectCodeA == 4   ? kRunNextStepObjectR
                                      : op.objectCodeA == 5 ? kRunNextStepObjectS
                                                            : kRunNextStepObjectRegister;
            const double objectCode = objectNumberCode(object, objectLimit_, outOfRange);
            if (objectCode != 0.0) return objectCode;
            trial.next[static_cast<int>(object) + (OBJECTS_MAX + 1) * op.prop1] = lhs;
            return 0.0;
        }
        case BuiltinKind::reset:
            std::fill(v, v + 4, 0.0);
            return 0.0;
        case BuiltinKind::objectNumber: {
            if (op.objectCodeA == 6) return kRunObjectNumberCase6;
            if (op.objectCodeA == 7) return kRunObjectNumberCase7;
            const double object = v[op.objectCodeA];
            const double objectCode = objectNumberCode(object, objectLimit_, kRunObjectNumberRange);
            if (objectCode != 0.0) return objectCode;
            lhs = object;
            return 0.0;
        }
        case BuiltinKind::randomInteger: {
            if (!randomSeeded_) {
                random_.seed(randomKey_);
                randomSeeded_ = true;
            }
            double a = 0.0;
            double b = 0.0;
            const double code = bind(op, calleeClass, v, trial, a, b);
            if (code != 0.0) return code;
            switch (calleeParamCount(calleeClass)) {
                case 0:
                    lhs = interpreterRandomBetween(random_, 1.0, std::max(trial.objects, 1));
                    break;
                case 1:
                    lhs = interpreterRandomBetween(random_, 1.0, a);
                    break;
                default:
                    lhs = interpreterRandomBetween(random_, a, b);
                    break;
            }
            return 0.0;
        }
        case BuiltinKind::sine:
        case BuiltinKind::cosine:
        case BuiltinKind::arcTangent:
            return runBuiltinFunction(op, calleeClass, lhs, v, trial);
        case BuiltinKind::tenToPower32:
            lhs = 1e32;
            return 0.0;
        case BuiltinKind::angleSubtended:
            return runAngleSubtended(op, calleeClass, lhs, v, trial);
        case BuiltinKind::currentStep:
            lhs = trial.step;
            return 0.0;
        case BuiltinKind::numberOfObjects:
            lhs = trial.objects;
            return 0.0;
        default:  // Wait: the simulator gives it its meaning
            return 0.0;
    }
}

// Sine, cosine and arc tangent of their one number, in degrees. An angle is converted to radians by a
// multiplication, so it must be a fit first operand of one; the arc tangent takes any number, and only a
// NaN, whose result would be NaN too, is refused with the same code.
double Interpreter::runBuiltinFunction(const OpDetail& op, std::int32_t calleeClass, double& lhs, double* v,
                                       const TrialView& trial) const {
    double x = 0.0;
    double unused = 0.0;
    const double code = bind(op, calleeClass, v, trial, x, unused);
    if (code != 0.0) return code;
    constexpr std::uint8_t kMultiply = 2;
    switch (op.builtin) {
        case BuiltinKind::sine:
        case BuiltinKind::cosine: {
            const double limitCode = operandLimitCode(kMultiply, x, 0.0);
            if (limitCode != 0.0) return limitCode;
            lhs = op.builtin == BuiltinKind::sine ? sinDegrees(x) : cosDegrees(x);
            return 0.0;
        }
        default: {
            const double angle = atanDegrees(x);
            if (std::isnan(angle)) return operandLimitCode(kMultiply, angle, 0.0);
            lhs = angle;
            return 0.0;
        }
    }
}

// The bearing in degrees from the first object to the second (0 along +Y, 90 along +X), from the
// properties the run's set-up names as X and Y. Both objects are checked as object numbers whatever the
// callee's class binds; each co-ordinate is an operand of the subtraction that takes the difference.
double Interpreter::runAngleSubtended(const OpDetail& op, std::int32_t calleeClass, double& lhs, double* v,
                                      const TrialView& trial) const {
    double first = 0.0;
    double second = 0.0;
    double code = bind(op, calleeClass, v, trial, first, second);
    if (code != 0.0) return code;
    code = objectNumberCode(first, objectLimit_, kRunBoundObjectFirst);
    if (code == 0.0) code = objectNumberCode(second, objectLimit_, kRunBoundObjectSecond);
    if (code != 0.0) return code;
    const PositionProperties position =
        builtins_ != nullptr ? builtins_->positionProperties() : PositionProperties{};
    if (position.x < 1 || position.x > propertyLimit_) return kRunPropertyFirst;
    if (position.y < 1 || position.y > propertyLimit_) return kRunPropertySecond;
    auto value = [&trial](double object, std::int32_t property) {
        return trial.values == nullptr
                   ? 0.0
                   : trial.values[static_cast<int>(object) + (OBJECTS_MAX + 1) * property];
    };
    const double x1 = value(first, position.x);
    const double y1 = value(first, position.y);
    const double x2 = value(second, position.x);
    const double y2 = value(second, position.y);
    constexpr std::uint8_t kSubtract = 1;
    code = operandLimitCode(kSubtract, x1, x2);
    if (code == 0.0) code = operandLimitCode(kSubtract, y1, y2);
    if (code != 0.0) return code;
    lhs = AngleAbsolute(x1, y1, x2, y2);
    return 0.0;
}

// Starts an activation of `code` with R and S, and runs it to its end, a stop or a run error. The run
// starts unchecked (see loop) when R and S are within the limits, as the registers and constants are.
double Interpreter::activate(const DecodedMethod& code, const TrialView& trial, double r, double s, int depth,
                             RunOutcome& out, const RunStop* stop) {
    Activation act;
    interpreterStartFrame(act.v.data(), r, s);
    act.code = &code;
    act.trial = &trial;
    act.out = &out;
    act.depth = depth;
    allowLines(act);
    if (stop != nullptr) {
        stop_ = stop;
        return careful<true>(act);
    }
    if (!interpreterFits(r) || !interpreterFits(s) || carefulOnly_) return careful<false>(act);
    if (code.shape == MethodShape::general) return fast(act);
    return code.shape == MethodShape::arithmetic ? loops(act) : registers(act);
}

// Takes the lines run since the last settling from the shared budget and adds them to the outcome.
void Interpreter::settle(Activation& act) {
    const std::int32_t fresh = act.visitLines - act.charged;
    budget_ -= fresh;
    act.out->linesRun += fresh;
    if (act.depth == 0) act.out->topLevelLinesRun += fresh;
    act.charged = act.visitLines;
}

// How many own lines the activation may run in all: its visit limit, and what the shared budget leaves.
void Interpreter::allowLines(Activation& act) const {
    act.allowed = act.visitLines + std::min(LRM_PER_SK_VISIT - act.visitLines, std::max(budget_, 0));
}

double Interpreter::finish(Activation& act, std::int32_t reached) {
    settle(act);
    if (act.depth == 0) {
        act.out->registers = {act.v[0], act.v[1], act.v[2], act.v[3]};
        act.out->lineReached = reached;
    }
    return act.v[0];
}

double Interpreter::fail(Activation& act, double code) {
    act.out->code = code;
    return finish(act, act.line);
}

// Reads a line's obj.prop operands, then does its assignment or jump with every operand checked (a value
// read may be anything). Answers the run error, else 0, with act.line at the next line to run.
double Interpreter::readLine(Activation& act, const Op& op) {
    const OpDetail& d = act.code->details[static_cast<std::size_t>(act.line)];
    double* v = act.v.data();
    if ((d.propertyReads & 1u) != 0) {
        const double code = readProperty(d.a, v, *act.trial, false);
        if (code != 0.0) return code;
    }
    if ((d.propertyReads & 2u) != 0) {
        const double code = readProperty(d.b, v, *act.trial, true);
        if (code != 0.0) return code;
    }
    const double x = v[op.a];
    const double y = v[op.b];
    const auto opr = static_cast<std::uint8_t>(d.operation & 3u);
    const double limitCode = operandLimitCode(opr, x, y);
    if (limitCode != 0.0) return limitCode;
    const double e = interpreterComputeAny(opr, x, y);
    if (d.operation < kInterpreterDispatchJumpLess) {
        v[op.lhs] = e;
        ++act.line;
        return 0.0;
    }
    // Both tests are written out, so with a NaN neither holds.
    const bool taken = d.operation < kInterpreterDispatchJumpGreaterEqual ? v[op.lhs] < e : v[op.lhs] >= e;
    if (!taken) {
        ++act.line;
        return 0.0;
    }
    if (op.fault != 0) return jumpFaultCode(op.fault);
    act.line = op.next;
    return 0.0;
}

// A call line: checked, bound, run; the callee's ax goes into LHS unless the callee is a sub. Answers the
// run error (the callee's own, when it stopped on one), else 0, with act.line at the next line to run.
double Interpreter::callLine(Activation& act, const Op& op) {
    const OpDetail& d = act.code->details[static_cast<std::size_t>(act.line)];
    double* v = act.v.data();
    if (op.dispatch == kInterpreterDispatchBuiltin) {
        const double code = runBuiltin(d, op.lhs, *act.code, v, *act.trial);
        if (code == 0.0) ++act.line;
        return code;
    }
    double code = callCheck(*act.code, d.method, act.depth);
    const DecodedMethod* callee = code == 0.0 ? method(d.method) : nullptr;
    if (callee == nullptr) return code != 0.0 ? code : kRunUnknownCallee;
    double calleeR = 0.0;
    double calleeS = 0.0;
    code = bind(d, callee->methodClass, v, *act.trial, calleeR, calleeS);
    if (code != 0.0) return code;
    settle(act);
    callStack_[act.depth + 1] = d.method;
    const double value = activate(*callee, *act.trial, calleeR, calleeS, act.depth + 1, *act.out, nullptr);
    if (act.out->code != 0.0) return act.out->code;
    allowLines(act);
    // Subs return nothing: the caller's register stays as it was.
    if (!isDynamicClass(callee->methodClass)) v[op.lhs] = value;
    ++act.line;
    return 0.0;
}

// The careful run loop: every operand is tested before it is used, and the lines are counted one by one
// against what the activation may run. It runs a review's stepped run (kStops: its stop is tested before
// every line), and takes over from the fast loop below wherever that one cannot go on.
template <bool kStops>
double Interpreter::careful(Activation& act) {
    const Op* const ops = act.code->ops.data();
    double* const v = act.v.data();
    std::int32_t line = act.line;
    std::int32_t left = act.allowed - act.visitLines;  // own lines still allowed
    // Writes the loop's position back for the slow paths.
    auto sync = [&] {
        act.line = line;
        act.visitLines = act.allowed - left;
    };
    auto resume = [&] {
        line = act.line;
        left = act.allowed - act.visitLines;
    };
    for (;;) {
        const Op& op = ops[line];
        if constexpr (kStops) {
            const std::int32_t visited = act.allowed - left;
            if (op.dispatch != kInterpreterDispatchEnd &&
                ((stop_->atLine > 0 && line == stop_->atLine) ||
                 (stop_->afterTopLevelLines >= 0 && visited >= stop_->afterTopLevelLines))) {
                sync();
                return finish(act, line);
            }
        }
        if (left == 0) [[unlikely]] {
            sync();
            if (op.dispatch == kInterpreterDispatchEnd) return finish(act, line);
            return fail(act, act.visitLines >= LRM_PER_SK_VISIT ? kRunVisitLimit : budgetCode_);
        }
        --left;
        const double x = v[op.a];
        const double y = v[op.b];
        double code = 0.0;
        switch (op.dispatch & 15u) {
            case kInterpreterDispatchEnd:
                ++left;  // the end is no line
                sync();
                return finish(act, line);
            case kInterpreterDispatchReads:
                sync();
                code = readLine(act, op);
                resume();
                break;
            case kInterpreterDispatchCall:
            case kInterpreterDispatchBuiltin:
                sync();
                code = callLine(act, op);
                resume();
                break;
            default: {
                const auto opr = static_cast<std::uint8_t>(op.dispatch & 3u);
                code = operandLimitCode(opr, x, y);
                if (code != 0.0) break;
                const double e = interpreterComputeAny(opr, x, y);
                if (op.dispatch < kInterpreterDispatchJumpLess) {
                    v[op.lhs] = e;
                    ++line;
                } else if (op.dispatch < kInterpreterDispatchJumpGreaterEqual ? v[op.lhs] < e
                                                                              : v[op.lhs] >= e) {
                    // Both tests are written out, so with a NaN neither holds.
                    if (op.fault != 0)
                        code = jumpFaultCode(op.fault);
                    else
                        line = op.next;
                } else {
                    ++line;
                }
                break;
            }
        }
        if (code != 0.0) {
            sync();
            return fail(act, code);
        }
    }
}

// The fast run loop. It holds that every value a line can read as an operand (the registers, R, S, the
// constants) is within the operand limits, so it tests each result once instead of each operand, and
// only a divisor's smallness is left to test. And it counts lines a straight run at a time: a run from a
// line to the next taken jump, call or end goes at most to the last line, so while the activation may
// still run that many no line can reach a limit, and the lines are counted when the run ends. A value
// beyond the limits, a run error, or fewer lines left than a straight run may take hands the rest of the
// activation to the careful loop, which gives the same results and run errors.
double Interpreter::fast(Activation& act) {
    const Op* const ops = act.code->ops.data();
    double* const v = act.v.data();
    const Op* op = ops + act.line;
    auto lineOf = [ops](const Op* at) { return static_cast<std::int32_t>(at - ops); };
    std::int32_t straight = act.line;                  // the line the straight run under way began at
    std::int32_t left = act.allowed - act.visitLines;  // own lines allowed when it began
    // A straight run from line l takes at most reach - l lines (to the last line).
    const std::int32_t reach = act.code->lines + 1;
    // Hands the activation to the careful loop at line `at`, counting the lines run before it.
    auto handOver = [&](std::int32_t at) {
        act.line = at;
        act.visitLines = act.allowed - left + (at - straight);
        return careful<false>(act);
    };
    // A taken jump (op a line run): the straight run ends with it. False when it may not go, or the lines
    // left may not cover a straight run from where it goes; then nothing has changed.
    auto jump = [&] {
        const std::int32_t after = left - (lineOf(op) - straight + 1);
        if ((op->fault != 0) | (after + op->next < reach)) return false;
        left = after;
        straight = op->next;
        op = ops + op->next;
        return true;
    };
    // An assignment (op a line run): false when the result is beyond the limits, with the line done.
    auto assign = [&](double e) {
        v[op->lhs] = e;
        ++op;
        return interpreterFits(e);
    };
    auto divisorFits = [&](double y) { return std::fabs(y) >= kInterpreterSmallestDivisor; };
    if (left + act.line < reach) return careful<false>(act);
    for (;;) {
        const double x = v[op->a];
        const double y = v[op->b];
        switch (op->dispatch & 15u) {
            case 0:
                if (assign(x + y)) continue;
                return handOver(lineOf(op));
            case 1:
                if (assign(x - y)) continue;
                return handOver(lineOf(op));
            case 2:
                if (assign(x * y)) continue;
                return handOver(lineOf(op));
            case 3:
                if (!divisorFits(y)) return handOver(lineOf(op));
                if (assign(x / y)) continue;
                return handOver(lineOf(op));
            case 4:
                if (!(v[op->lhs] < x + y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 5:
                if (!(v[op->lhs] < x - y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 6:
                if (!(v[op->lhs] < x * y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 7:
                if (!divisorFits(y)) return handOver(lineOf(op));
                if (!(v[op->lhs] < x / y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 8:
                if (!(v[op->lhs] >= x + y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 9:
                if (!(v[op->lhs] >= x - y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 10:
                if (!(v[op->lhs] >= x * y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 11:
                if (!divisorFits(y)) return handOver(lineOf(op));
                if (!(v[op->lhs] >= x / y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case kInterpreterDispatchEnd:
                act.line = lineOf(op);
                act.visitLines = act.allowed - left + (lineOf(op) - straight);
                return finish(act, act.line);
            case kInterpreterDispatchReads: {
                // The obj.prop values, then the line with its operands tested (a value read may be
                // anything); a run error or anything out of the ordinary is the careful loop's to meet.
                const OpDetail& d = act.code->details[static_cast<std::size_t>(lineOf(op))];
                if ((d.propertyReads & 1u) != 0 && readProperty(d.a, v, *act.trial, false) != 0.0)
                    return handOver(lineOf(op));
                if ((d.propertyReads & 2u) != 0 && readProperty(d.b, v, *act.trial, true) != 0.0)
                    return handOver(lineOf(op));
                const double px = v[op->a];
                const double py = v[op->b];
                const auto opr = static_cast<std::uint8_t>(d.operation & 3u);
                if (operandLimitCode(opr, px, py) != 0.0) return handOver(lineOf(op));
                const double e = interpreterComputeAny(opr, px, py);
                if (d.operation < kInterpreterDispatchJumpLess) {
                    if (assign(e)) continue;
                    return handOver(lineOf(op));
                }
                if (!(d.operation < kInterpreterDispatchJumpGreaterEqual ? v[op->lhs] < e : v[op->lhs] >= e))
                    break;
                if (jump()) continue;
                return handOver(lineOf(op));
            }
            default: {  // a call or a built-in: the line counts, then runs
                act.line = lineOf(op);
                act.visitLines = act.allowed - left + (lineOf(op) - straight) + 1;
                const std::uint8_t lhs = op->lhs;
                const double code = callLine(act, *op);
                if (code != 0.0) return fail(act, code);
                op = ops + act.line;
                straight = act.line;
                left = act.allowed - act.visitLines;
                if (!interpreterFits(v[lhs]) || left + act.line < reach) return careful<false>(act);
                continue;
            }
        }
        ++op;  // a jump not taken
    }
}

namespace {

// The registers of the register loop, kept apart from the frame so that they can live in the processor's
// own registers: four plain locals of the loop, passed on by reference into code inlined in it.
struct InterpreterRegisters {
    double& ax;
    double& bx;
    double& cx;
    double& dx;
};

template <int kPlace>
[[gnu::always_inline]] inline double& interpreterRegister(const InterpreterRegisters& r) {
    if constexpr (kPlace == 0) return r.ax;
    if constexpr (kPlace == 1) return r.bx;
    if constexpr (kPlace == 2) return r.cx;
    return r.dx;
}

template <int kPlace>
[[gnu::always_inline]] inline double interpreterOperand(const InterpreterRegisters& r, const double* frame,
                                                        std::uint8_t slot) {
    if constexpr (kPlace < 4) return interpreterRegister<kPlace>(r);
    return frame[slot];
}

// Why one line of the register loop did not go on.
enum class InterpreterStop : std::uint8_t {
    here,   // before the line (it did not run: a divisor too small, a jump that may not go)
    after,  // after the line, which ran: its result is beyond the limits
};

// One assignment or jump of the register loop, everything about it but the operands' values known from
// its handler. True when the run goes on (op at the next line to run); false with `stop` set.
template <int kHandler>
[[gnu::always_inline]] inline bool interpreterRegisterLine(const InterpreterRegisters& r, const double* frame,
                                                           const Op*& op, InterpreterStop& stop) {
    constexpr int kPlaceB = kHandler % kInterpreterOperandPlaces;
    constexpr int kPlaceA = (kHandler / kInterpreterOperandPlaces) % kInterpreterOperandPlaces;
    constexpr int kLhs = (kHandler / (kInterpreterOperandPlaces * kInterpreterOperandPlaces)) % 4;
    constexpr int kDispatch = kHandler / (kInterpreterOperandPlaces * kInterpreterOperandPlaces * 4);
    constexpr int kOpr = kDispatch & 3;
    const double x = interpreterOperand<kPlaceA>(r, frame, op->a);
    const double y = interpreterOperand<kPlaceB>(r, frame, op->b);
    if constexpr (kOpr == 3) {
        if (!(std::fabs(y) >= kInterpreterSmallestDivisor)) {
            stop = InterpreterStop::here;
            return false;
        }
    }
    const double e = interpreterCompute<kOpr>(x, y);
    double& lhs = interpreterRegister<kLhs>(r);
    if constexpr (kDispatch < kInterpreterDispatchJumpLess) {
        lhs = e;
        ++op;
        stop = InterpreterStop::after;
        return interpreterFits(e);
    } else {
        // Both tests are written out, so with a NaN neither holds.
        const bool taken = kDispatch < kInterpreterDispatchJumpGreaterEqual ? lhs < e : lhs >= e;
        if (!taken) {
            ++op;
            return true;
        }
        if (op->fault != 0) {
            stop = InterpreterStop::here;
            return false;
        }
        op = op->target;
        return true;
    }
}

}  // namespace

// The register loop's handlers 0 to 1199, each a label named by its four digits; after each line the
// next one's handler is reached straight from there (GCC and Clang's labels as values), so a line costs
// one jump. Macros spell the 1200 labels and their table; each handler is interpreterRegisterLine.
// clang-format off
#define QUOVIX_REGISTER_NEXT                            \
    do {                                                \
        if (--left < 0) goto quovix_register_limit;     \
        goto *kHandlers[op->handler];                   \
    } while (false)
#define QUOVIX_REGISTER_HANDLER(a, b, c, d)                                                        \
    quovix_register_##a##b##c##d:                                                                  \
    if (interpreterRegisterLine<a * 1000 + b * 100 + c * 10 + d>(regs, frame, op, stop))           \
        QUOVIX_REGISTER_NEXT;                                                                      \
    goto quovix_register_stopped;
#define QUOVIX_REGISTER_ADDRESS(a, b, c, d) &&quovix_register_##a##b##c##d,
#define QUOVIX_REGISTER_TEN(m, a, b, c) \
    m(a, b, c, 0) m(a, b, c, 1) m(a, b, c, 2) m(a, b, c, 3) m(a, b, c, 4) \
    m(a, b, c, 5) m(a, b, c, 6) m(a, b, c, 7) m(a, b, c, 8) m(a, b, c, 9)
#define QUOVIX_REGISTER_HUNDRED(m, a, b) \
    QUOVIX_REGISTER_TEN(m, a, b, 0) QUOVIX_REGISTER_TEN(m, a, b, 1) QUOVIX_REGISTER_TEN(m, a, b, 2) \
    QUOVIX_REGISTER_TEN(m, a, b, 3) QUOVIX_REGISTER_TEN(m, a, b, 4) QUOVIX_REGISTER_TEN(m, a, b, 5) \
    QUOVIX_REGISTER_TEN(m, a, b, 6) QUOVIX_REGISTER_TEN(m, a, b, 7) QUOVIX_REGISTER_TEN(m, a, b, 8) \
    QUOVIX_REGISTER_TEN(m, a, b, 9)
#define QUOVIX_REGISTER_ALL(m) \
    QUOVIX_REGISTER_HUNDRED(m, 0, 0) QUOVIX_REGISTER_HUNDRED(m, 0, 1) QUOVIX_REGISTER_HUNDRED(m, 0, 2) \
    QUOVIX_REGISTER_HUNDRED(m, 0, 3) QUOVIX_REGISTER_HUNDRED(m, 0, 4) QUOVIX_REGISTER_HUNDRED(m, 0, 5) \
    QUOVIX_REGISTER_HUNDRED(m, 0, 6) QUOVIX_REGISTER_HUNDRED(m, 0, 7) QUOVIX_REGISTER_HUNDRED(m, 0, 8) \
    QUOVIX_REGISTER_HUNDRED(m, 0, 9) QUOVIX_REGISTER_HUNDRED(m, 1, 0) QUOVIX_REGISTER_HUNDRED(m, 1, 1)
// clang-format on

// The loop for a Method of assignments and jumps only (MethodShape::arithmetic and narrower), which
// changes nothing but its registers: they are kept in local variables, each line's handler knows where
// its operands lie, and so a line that reads what the line before wrote does not wait on memory. The same
// holding as the fast loop (every operand within the limits, each result tested once); lines are counted
// one by one. It hands over to the careful loop where that one must decide.
// Given pauseAfter above 0, it pauses when that many lines have run (fewer than the activation may run),
// with the position and the registers back in the activation, sets *paused and decides nothing.
double Interpreter::registers(Activation& act, std::int32_t pauseAfter, bool* paused) {
    static_assert(kInterpreterHandlers == 1200);
    static const void* const kHandlers[kInterpreterHandlers + 1] = {
        QUOVIX_REGISTER_ALL(QUOVIX_REGISTER_ADDRESS) && quovix_register_end};
    const Op* const ops = act.code->ops.data();
    double* const frame = act.v.data();
    const Op* op = ops + act.line;
    const std::int32_t pauseAt = pauseAfter > 0 && act.allowed - act.visitLines > pauseAfter
                                     ? act.visitLines + pauseAfter
                                     : act.allowed;
    std::int32_t left = pauseAt - act.visitLines;  // own lines still allowed before the loop stops
    double ax = frame[0];
    double bx = frame[1];
    double cx = frame[2];
    double dx = frame[3];
    const InterpreterRegisters regs{ax, bx, cx, dx};
    InterpreterStop stop = InterpreterStop::here;
    bool lineRan = true;  // whether the line at op, where the loop stops, has run
    bool atLimit = false;
    QUOVIX_REGISTER_NEXT;
    QUOVIX_REGISTER_ALL(QUOVIX_REGISTER_HANDLER)
quovix_register_end:  // the end, which is no line
    lineRan = false;
    goto quovix_register_leave;
quovix_register_limit:  // the line at op may not run: the careful loop ends the Method there or fails
    left = 0;
    atLimit = true;
    goto quovix_register_leave;
quovix_register_stopped:  // the line did not run (here), or ran and left a value the checks must see
    lineRan = stop == InterpreterStop::after;
quovix_register_leave:
    // The registers and the position back into the activation: at `op`, lines counted to it.
    frame[0] = ax;
    frame[1] = bx;
    frame[2] = cx;
    frame[3] = dx;
    act.line = static_cast<std::int32_t>(op - ops);
    act.visitLines = pauseAt - left - (lineRan ? 0 : 1);
    if (op->handler == kInterpreterHandlerEnd && !lineRan) return finish(act, act.line);
    if (atLimit && pauseAt < act.allowed) {
        *paused = true;
        return 0.0;
    }
    return careful<false>(act);
}

// A page of assignments and jumps that is still running after kLoopProbeLines lines is looked at once: when
// its lines from there come back to that very line with the very same registers, every pass after that is
// the same pass, and the page can only run on until its lines run out. Those passes are counted at once,
// whole, and only the last lines short of the limit run as ever, so the run ends where, and as, it would
// have ended. (Random pages that loop for ever mostly loop like this; each would cost hundreds of lines.)
double Interpreter::loops(Activation& act) {
    constexpr std::int32_t kLoopProbeLines = 64;
    if (act.allowed - act.visitLines <= 2 * kLoopProbeLines) return registers(act);
    bool paused = false;
    const double result = registers(act, kLoopProbeLines, &paused);
    if (!paused) return result;
    if (const std::int32_t pass = interpreterLoopPass(*act.code, act.line, act.v.data()); pass > 0)
        act.visitLines += (act.allowed - act.visitLines) / pass * pass;
    return registers(act);
}

#undef QUOVIX_REGISTER_ALL
#undef QUOVIX_REGISTER_HUNDRED
#undef QUOVIX_REGISTER_TEN
#undef QUOVIX_REGISTER_ADDRESS
#undef QUOVIX_REGISTER_HANDLER
#undef QUOVIX_REGISTER_NEXT

}  // namespace quovix::engine
