/*
 * Works out, once per run, the tables of what a bred line may hold, by asking the page rules about
 * single lines. It then uses those tables to test, repair and reduce lines. The constructor probes
 * each operand code and property of an assignment (base word 0) and, for each callable slot, of a
 * witness call, filling lineOperands_, operandKeep_ and callees_ (reached through calleeAt_).
 * lineAllowed and drawnValid read those tables, canonicalCall and callFlow feed the signature and
 * the backward pass, and BreedingMemory::restart seeds the seen-signature table from a pool. A
 * default-built object, or one for class 34 or an unknown class, stays unusable and lets every
 * line through.
 */
#include "engine/BreedingRules.h"

#include <algorithm>
#include <bit>

#include "engine/BuiltinMethods.h"
#include "engine/ClassChecks.h"
#include "engine/Interpreter.h"
#include "engine/PageRules.h"

namespace quovix::engine {

namespace {

// All 32 property bits set: taken as the mark of an operand code that reads no property, since the
// probe then let every property through.
constexpr std::uint32_t kBreedingEveryProperty = 0xFFFFFFFFu;

// Clears the field with its in-place mask, then ORs in `value` shifted to the field's low bit; any
// bits of `value` wider than the field fall outside the mask and are dropped.
Word breedingWithField(Word word, int field, std::uint32_t value) {
    const std::uint64_t mask = fieldMaskInPlace(field);
    return static_cast<Word>(
        (static_cast<std::uint64_t>(word) & ~mask) |
        ((std::uint64_t{value} << kFieldLayout[static_cast<std::size_t>(field)].lowBit) & mask));
}

BreedingKind breedingKind(Word line) {
    return kBreedingKinds[wordField(line, fieldType)];
}

constexpr int breedingOperandField(int which) {
    return which == 0 ? fieldRHS1 : fieldRHS2;
}
constexpr int breedingPropertyField(int which) {
    return which == 0 ? fieldProp1 : fieldProp2;
}

// Sets an operand's code and its property together, so every probe and every redraw keeps the pair
// consistent.
Word breedingOperandLine(Word line, int which, std::uint32_t code, std::uint32_t property) {
    return breedingWithField(breedingWithField(line, breedingOperandField(which), code),
                             breedingPropertyField(which), property);
}

// Asks the page rules about one line at a time, decoded as the only line of a page.
class BreedingProbe {
public:
    BreedingProbe(std::int32_t methodClass, const std::int32_t* classes, const BuiltinTable* builtins,
                  const PageRuleCounts& counts)
        : methodClass_(methodClass), classes_(classes), builtins_(builtins), counts_(counts) {}

    bool allowed(Word line) {
        InstructionRecord record{};
        InstructionsFromCurrency(record, line, methodClass_);
        std::copy(record.begin(), record.end(), table_.begin() + kRecordStride);
        decodeMethod(decoded_, table_.data(), 0, 1, methodClass_);
        return decodedLineRefusal(decoded_, 1, classes_, builtins_, counts_) == 0.0;
    }

private:
    std::int32_t methodClass_;
    const std::int32_t* classes_;
    const BuiltinTable* builtins_;
    const PageRuleCounts& counts_;
    std::array<std::int32_t, static_cast<std::size_t>(kRecordStride) * 2> table_{};  // slot 0, lines 0 and 1
    DecodedMethod decoded_;
};

// For each code of operand `which` of `line`, the properties the rules allow it with.
BreedingRules::OperandChoices breedingOperandChoices(BreedingProbe& probe, Word line, int which) {
    // 8 codes times 32 properties: 256 probes per operand, with the rest of `line` held as given.
    BreedingRules::OperandChoices choices{};
    for (std::uint32_t code = 0; code < 8; ++code)
        for (std::uint32_t property = 0; property < 32; ++property)
            if (probe.allowed(breedingOperandLine(line, which, code, property)))
                choices[code] |= 1u << property;
    return choices;
}

// A call of `slot` that the rules allow, its properties and environment property 1; 0 when none is.
Word breedingCallWitness(BreedingProbe& probe, std::uint32_t slot) {
    // Type 7 is the only call Type in kBreedingKinds; the properties and the environment property
    // start at 1, and the 64 code pairs are tried in order. A result of 0 cannot be confused with
    // a witness, because a witness always has Type 7.
    Word call = breedingWithField(breedingWithField(Word{0}, fieldType, 7), fieldMethod, slot);
    call = breedingWithField(call, fieldEPrp, 1);
    for (std::uint32_t first = 0; first < 8; ++first)
        for (std::uint32_t second = 0; second < 8; ++second) {
            const Word line = breedingOperandLine(breedingOperandLine(call, 0, first, 1), 1, second, 1);
            if (probe.allowed(line)) return line;
        }
    return 0;
}

bool breedingOperandAllowed(Word line, int which, const BreedingRules::OperandChoices& choices) {
    const std::uint32_t code = wordField(line, breedingOperandField(which));
    return ((choices[code] >> wordField(line, breedingPropertyField(which))) & 1u) != 0;
}

// An allowed operand (code and, where the code reads one, property) drawn evenly by code.
Word breedingDrawnOperand(Word line, int which, const BreedingRules::OperandChoices& choices,
                          Xoshiro256& random) {
    // Collects the codes allowed with at least one property; when there are none the line is
    // returned unchanged.
    std::uint32_t codes = 0;
    for (std::uint32_t code = 0; code < 8; ++code)
        if (choices[code] != 0) codes |= 1u << code;
    if (codes == 0) return line;
    const std::uint32_t code = static_cast<std::uint32_t>(random.setBit(codes));
    // A code that reads no property keeps the line's own property bits, since any value would
    // pass.
    const std::uint32_t property = choices[code] == kBreedingEveryProperty
                                       ? wordField(line, breedingPropertyField(which))
                                       : static_cast<std::uint32_t>(random.setBit(choices[code]));
    return breedingOperandLine(line, which, code, property);
}

}  // namespace

BreedingRules::BreedingRules(std::int32_t methodClass, const std::int32_t* classes,
                             const BuiltinTable* builtins, const PageRuleCounts& counts)
    : methodClass_(methodClass) {
    // An unknown class or class 34 returns with usable_ still false, so every query then accepts
    // any line.
    if (!isKnownMethodClass(methodClass) || methodClass == 34) return;
    usable_ = true;
    dynamic_ = isDynamicClass(methodClass);
    BreedingProbe probe(methodClass, classes, builtins, counts);
    // Assignments and jumps are judged by their operands, each alone: the other is ax, which every class
    // reads as the register.
    for (int which = 0; which < 2; ++which) {
        const auto w = static_cast<std::size_t>(which);
        // Base word 0 is a Type 0 assignment whose other operand is code 0, so only the operand
        // being probed can cause a refusal.
        lineOperands_[w] = breedingOperandChoices(probe, 0, which);
        // canonicalLine uses these masks to drop the property of a code that reads none, so such
        // lines hash alike.
        for (std::size_t code = 0; code < 8; ++code)
            operandKeep_[w][code] = lineOperands_[w][code] == kBreedingEveryProperty
                                        ? ~fieldMaskInPlace(breedingPropertyField(which))
                                        : ~std::uint64_t{0};
    }
    // A call is judged by its callee, each operand and the environment property apart, so each is tried
    // with the others held at values found allowed. A slot of no known class is never callable.
    for (std::int32_t slot = 1; slot < METHODS_MAX && classes != nullptr; ++slot) {
        const std::int32_t calleeClass = classes[slot];
        if (!isKnownMethodClass(calleeClass)) continue;
        const Word witness = breedingCallWitness(probe, static_cast<std::uint32_t>(slot));
        if (witness == 0) continue;
        // Callees are packed densely in slot order; calleeAt_ stores index + 1 (the pre-increment
        // below), so 0 means not callable.
        Callee& callee = callees_[static_cast<std::size_t>(calleeCount_)];
        callee.slot = static_cast<std::uint8_t>(slot);
        for (int which = 0; which < 2; ++which)
            callee.operands[static_cast<std::size_t>(which)] = breedingOperandChoices(probe, witness, which);
        for (std::uint32_t env = 0; env < 32; ++env)
            if (probe.allowed(breedingWithField(witness, fieldEPrp, env))) callee.envProperties |= 1u << env;
        const BuiltinKind kind = builtins != nullptr ? builtins->kind(slot) : BuiltinKind::none;
        const int parameters = calleeParamCount(calleeClass);
        // NextStep reads its first operand even when its class takes no parameters.
        callee.readsFirst = parameters >= 1 || kind == BuiltinKind::nextStep;
        callee.readsSecond = parameters >= 2;
        callee.readsEnv = kind == BuiltinKind::constant;
        callee.readsLhs = kind == BuiltinKind::nextStep;
        // A Sub returns nothing and NextStep leaves its register alone; Reset clears them all.
        callee.writesLhs = !isDynamicClass(calleeClass) && kind != BuiltinKind::nextStep &&
                           kind != BuiltinKind::reset && kind != BuiltinKind::wait;
        // 0xF sets all four register bits.
        callee.writes = kind == BuiltinKind::reset ? 0xF : 0;
        // In a dynamic class every call counts, whatever it writes.
        callee.alwaysCounts = dynamic_;
        calleeAt_[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(++calleeCount_);
    }
}

const BreedingRules::Callee* BreedingRules::calleeOf(Word line) const {
    const std::uint32_t slot = wordField(line, fieldMethod);
    // A slot field beyond METHODS_MAX, or a slot with no callee, yields null.
    if (slot >= METHODS_MAX || calleeAt_[slot] == 0) return nullptr;
    return &callees_[calleeAt_[slot] - 1u];
}

bool BreedingRules::lineAllowed(Word line) const {
    if (!usable_) return true;
    const Callee* callee = nullptr;
    if (breedingKind(line) == BreedingKind::call) {
        callee = calleeOf(line);
        // A call needs a callable slot and an allowed environment property before its operands are
        // checked.
        if (callee == nullptr || ((callee->envProperties >> wordField(line, fieldEPrp)) & 1u) == 0)
            return false;
    }
    // Calls are judged by their callee's own operand tables; assignments and jumps by the shared
    // ones.
    const std::array<OperandChoices, 2>& operands = callee != nullptr ? callee->operands : lineOperands_;
    return breedingOperandAllowed(line, 0, operands[0]) && breedingOperandAllowed(line, 1, operands[1]);
}

Word BreedingRules::drawnValid(Word line, Xoshiro256& random) const {
    // madeValid reaches here for any call, including allowed ones, so lineAllowed is checked
    // first.
    if (lineAllowed(line)) return line;
    const Callee* callee = nullptr;
    if (breedingKind(line) == BreedingKind::call) {
        // A call of a slot the page may not call becomes an assignment or a jump (Types 0 to 6): calls stay
        // as rare as among random words, and each valid one costs a Method's run at every trial.
        callee = calleeOf(line);
        if (callee == nullptr)
            return madeValid(breedingWithField(line, fieldType, random.range(0, 6)), random);
        if (((callee->envProperties >> wordField(line, fieldEPrp)) & 1u) == 0)
            line = breedingWithField(line, fieldEPrp,
                                     static_cast<std::uint32_t>(random.setBit(callee->envProperties)));
    }
    const std::array<OperandChoices, 2>& operands = callee != nullptr ? callee->operands : lineOperands_;
    // Each refused operand is redrawn on its own; an allowed operand is left as it is.
    for (int which = 0; which < 2; ++which) {
        const OperandChoices& choices = operands[static_cast<std::size_t>(which)];
        if (!breedingOperandAllowed(line, which, choices))
            line = breedingDrawnOperand(line, which, choices, random);
    }
    return line;
}

Word BreedingRules::canonicalCall(Word line) const {
    const Callee* callee = calleeOf(line);
    if (callee == nullptr) return line;
    // Built up from zero, so bits the callee ignores never reach the signature. For example, a
    // no-parameter Constant call keeps only its Type, LHS, slot and environment property.
    Word out = breedingWithField(0, fieldType, static_cast<std::uint32_t>(BreedingKind::call));
    out = breedingWithField(out, fieldLHS, wordField(line, fieldLHS));
    for (int which = 0; which < 2; ++which) {
        if (!(which == 0 ? callee->readsFirst : callee->readsSecond)) continue;
        const std::uint32_t code = wordField(line, breedingOperandField(which));
        out = breedingWithField(out, breedingOperandField(which), code);
        if (callee->operands[static_cast<std::size_t>(which)][code] != kBreedingEveryProperty)
            out = breedingWithField(out, breedingPropertyField(which),
                                    wordField(line, breedingPropertyField(which)));
    }
    out = breedingWithField(out, fieldMethod, callee->slot);
    if (callee->readsEnv) out = breedingWithField(out, fieldEPrp, wordField(line, fieldEPrp));
    return out;
}

std::uint32_t BreedingRules::callFlow(Word line) const {
    // Without usable rules, or with an uncallable slot, the call is marked as always counting.
    const Callee* callee = usable_ ? calleeOf(line) : nullptr;
    // A call the rules refuse decides the page's fate.
    if (callee == nullptr) return line_flow::kAlwaysCounts;
    const auto bits = static_cast<std::uint64_t>(line);
    const std::uint32_t lhs = 1u << wordField(bits, fieldLHS);
    // Operand codes 0 to 3 read a register (line_flow::kRegistersRead).
    const std::uint32_t first = (1u << wordField(bits, fieldRHS1)) & 15u;
    const std::uint32_t second = (1u << wordField(bits, fieldRHS2)) & 15u;
    const std::uint32_t writes = callee->writes | (callee->writesLhs ? lhs : 0);
    const std::uint32_t reads =
        (callee->readsFirst ? first : 0) | (callee->readsSecond ? second : 0) | (callee->readsLhs ? lhs : 0);
    // Example: readsFirst and writesLhs, with LHS 2 and RHS1 code 1: writes 0b0100, reads 0b0010
    // shifted to 0x20, so the flow is 0x24.
    return writes | (reads << line_flow::kReadsShift) | (callee->alwaysCounts ? line_flow::kAlwaysCounts : 0);
}

std::uint64_t BreedingRules::effectiveLines(std::span<const Word> page, std::int32_t lines) const {
    // A fresh pass each time, so no earlier live-register state carries over.
    LinesThatCount pass;
    passLines(pass, page, lines);
    return pass.lines();
}

std::uint64_t BreedingRules::signature(std::span<const Word> page, std::int32_t lines) const {
    return signatureOf(page, effectiveLines(page, lines));
}

void BreedingMemory::restart(const BreedingRules& rules, std::span<const Word> pool, std::int32_t lines) {
    active_ = rules.usable();
    if (!active_) return;
    // Reassigning zeroes all 65536 slots, which forgets every earlier signature.
    slots_.assign(std::size_t{1} << kSlotBits, 0);
    // Entry 0 is skipped and any trailing partial entry is dropped by the division. Duplicate
    // pages in the pool land in the same slot.
    const std::size_t entries = pool.size() / kPageWords;
    for (std::size_t entry = 1; entry < entries; ++entry)
        seenBefore(rules.signature(pool.subspan(entry * kPageWords, kPageWords), lines));
}

}  // namespace quovix::engine
