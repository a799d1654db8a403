#include "engine/Decoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/ClassChecks.h"
#include "engine/InterpreterParts.h"
#include "engine/LineForms.h"
#include "engine/PageRules.h"

namespace quovix::engine {

namespace {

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

// The handler of an assignment or a jump (see Op::handler, InterpreterParts.h).
std::uint16_t interpreterHandler(const Op& op) {
    return static_cast<std::uint16_t>(
        ((op.dispatch * 4 + op.lhs) * kInterpreterOperandPlaces + interpreterPlace(op.a)) *
            kInterpreterOperandPlaces +
        interpreterPlace(op.b));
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

// Every class's line forms (LineForms.h).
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

// What the decoding of a page's changed lines found, line by line (bit l for line l), from which the page's
// shape follows without another pass over its lines.
struct InterpreterLineKinds {
    std::uint64_t detailed = 0;  // calls and lines that read obj.prop
    std::uint64_t jumps = 0;
    std::uint64_t back = 0;  // jumps back or to their own line
};

// Decodes line l of a page of `ops` (its end at `end`) from its word, as interpreterDecodeLine would, when
// its form makes it a plain assignment or jump (false, nothing written, for a call or a line that reads
// obj.prop).
[[gnu::always_inline]] inline bool interpreterDecodePlainWord(Op* ops, std::uint32_t end, std::uint32_t l,
                                                              std::uint64_t word,
                                                              const InterpreterLineForms& forms,
                                                              std::uint64_t& jumps, std::uint64_t& back) {
    const InterpreterLineForm form = interpreterWordForm(word, forms);
    if (interpreterFormDetailed(form)) return false;
    const InterpreterPlainLine line = interpreterPlainHead(word, form, l, end);
    Op& op = ops[l];
    std::memcpy(static_cast<void*>(&op), &line.head, sizeof line.head);
    op.target = ops + interpreterFormByte(line.head, kInterpreterNextShift);
    jumps |= line.jump << l;
    back |= (line.jump & static_cast<std::uint64_t>(line.target <= l)) << l;
    return true;
}

}  // namespace

const InterpreterLineForms& interpreterLineForms(std::int32_t c) {
    static const InterpreterFormTable kTable;
    return kTable.classes[static_cast<std::size_t>((c >= 0 && c < kInterpreterClassRows) ? c : 0)];
}

void decodeMethod(DecodedMethod& out, const std::int32_t* methodTable, int m, std::int32_t lines,
                  std::int32_t methodClass) {
    const std::int32_t* base = methodTable + static_cast<std::ptrdiff_t>(kRecordStride) * kLinesPerMethod * m;
    interpreterDecodeMethod(out, lines, methodClass,
                            [base](int l) { return InterpreterRecordFields{base + kRecordStride * l}; });
}

// A page's words decoded straight into the run's form: each word read once, no compiled records between.
// Of a page of the class and lines of the page decoded last, only the lines whose words changed are decoded
// again (a line's decoding depends on its word, its place and the page's class and lines alone).
void Interpreter::decodePageWords(DecodedMethod& out) {
    const std::int32_t lines = interpreterLineCount(pageWordLines_);
    LastPage& last = lastPage_;
    if (!last.valid || last.methodClass != pageWordClass_ || last.lines != lines) {
        out.lines = lines;
        out.methodClass = pageWordClass_;
        interpreterMarkEnd(out);
        last = LastPage{};
        last.valid = true;
        last.methodClass = pageWordClass_;
        last.lines = lines;
        last.forms = pageWordForms_;
    }
    const Word* words = pageWords_;
    const InterpreterLineForms& forms = *last.forms;
    wordsRefusal_ = refusedByCall(words, lines, forms);
    if (wordsRefusal_.code != 0.0) return;
    std::uint64_t fresh = 0;
    std::int64_t count = 0;
    InterpreterLineKinds kinds;
    Op* const ops = out.ops.data();
    const auto end = static_cast<std::uint32_t>(lines + 1);
    const std::uint64_t decoded = last.decoded;
    for (std::uint32_t l = 1; l < end; ++l) {
        const Word word = words[l];
        Word& was = last.words[l];
        const std::uint64_t bit = std::uint64_t{1} << l;
        if (word == was && (decoded & bit) != 0) continue;
        was = word;
        fresh |= bit;
        ++count;
        if (!interpreterDecodePlainWord(ops, end, l, static_cast<std::uint64_t>(word), forms, kinds.jumps,
                                        kinds.back))
            kinds.detailed |= bit;
    }
    if (fresh == 0) return;
    for (std::uint64_t rest = kinds.detailed; rest != 0; rest &= rest - 1) {
        const int l = std::countr_zero(rest);
        decodeDetailedWord(out, l, words[l]);
    }
    pageLinesDecoded_ += count;
    last.decoded |= fresh;
    last.detailed = (last.detailed & ~fresh) | kinds.detailed;
    last.jumps = (last.jumps & ~fresh) | kinds.jumps;
    last.back = (last.back & ~fresh) | kinds.back;
    // What interpreterShape would find, from the lines' kinds.
    out.shape = last.detailed != 0 ? MethodShape::general
                : last.back != 0   ? MethodShape::arithmetic
                : last.jumps != 0  ? MethodShape::forwardOnly
                                   : MethodShape::assignments;
}

// A page whose first call or obj.prop read is a call of a slot the page may not call whatever its operands
// is refused at that line, and nothing of it need be decoded: its code and line, else none. (Any other
// line first leaves the page to the rules, as decoded.) In a class whose operands read no obj.prop, only
// the Type of each line is looked at until the first call.
Interpreter::Refusal Interpreter::refusedByCall(const Word* words, std::int32_t lines,
                                                const std::array<std::uint64_t, 512>& forms) {
    const std::int32_t c = pageWordClass_;
    if (!pageRules_ || c == 34) return {};
    if (!pageWordReads_) {
        // Only a call is decoded in full.
        const std::uint64_t calls = interpreterCallLines(words, lines);
        if (calls == 0) return {};
        const int l = std::countr_zero(calls);
        return firstDetailedRefusal(words[l], l);
    }
    for (int l = 1; l <= lines; ++l) {
        if (interpreterFormDetailed(interpreterWordForm(static_cast<std::uint64_t>(words[l]), forms)))
            return firstDetailedRefusal(words[l], l);
    }
    return {};
}

// The refusal of a page whose first call or obj.prop read is line l, of word `word`: a call of a slot the
// page may not call whatever its operands refuses it there; a read, or any other call, leaves it to the
// rules.
Interpreter::Refusal Interpreter::firstDetailedRefusal(Word word, int l) {
    const auto bits = static_cast<std::uint64_t>(word);
    if (!pageRules_ || pageWordClass_ == 34 || wordField(bits, fieldType) != kInterpreterCallType) return {};
    const double code = slotRefusal(static_cast<std::int32_t>(wordField(bits, fieldMethod)), pageWordClass_);
    return code != 0.0 ? Refusal{code, l} : Refusal{};
}

// A call, or a line that reads obj.prop, decoded from its word.
void Interpreter::decodeDetailedWord(DecodedMethod& out, int l, Word word) {
    interpreterDecodeLine(out, l, InterpreterWordFields{static_cast<std::uint64_t>(word)},
                          interpreterMeanings(out.methodClass));
    markBuiltin(out, l);
}

// The code that refuses a call of `slot` from a page of class `caller` whatever its operands (0: none),
// worked out once per slot while the table, the classes and the built-ins stay.
double Interpreter::slotRefusal(std::int32_t slot, std::int32_t caller) {
    const auto at = static_cast<std::size_t>(slot);
    if (caller != slotRefusalClass_ || !slotRefusalKnown_[at]) learnSlotRefusal(slot, caller);
    return slotRefusal_[at];
}

// Apart from slotRefusal, so that a slot already known is looked up with no registers saved for this.
[[gnu::noinline]] void Interpreter::learnSlotRefusal(std::int32_t slot, std::int32_t caller) {
    if (caller != slotRefusalClass_) {
        slotRefusalKnown_.reset();
        slotRefusalClass_ = caller;
    }
    const auto at = static_cast<std::size_t>(slot);
    if (!slotRefusalKnown_[at]) {
        slotRefusal_[at] = callSlotRefusal(slot, caller, classes_, builtins_);
        slotRefusalKnown_[at] = true;
    }
}

// The forms of a new class of pages given by their words, and whether its operands may read obj.prop.
void Interpreter::setPageWordClass(std::int32_t methodClass) {
    pageWordForms_ = &interpreterLineForms(methodClass);
    pageWordReads_ =
        hasObjectParams(methodClass) || hasSecondObject(methodClass) || hasCurrentObject(methodClass);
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

}  // namespace quovix::engine
