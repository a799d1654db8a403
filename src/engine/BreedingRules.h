#pragma once
// What a bred line may hold, which lines of a page count, and which pages a Chapter has already bred.
//
// The breeder draws fresh lines, and re-draws the parts of mutated lines that would be refused, from the
// values the page rules (PageRules.h) let through in the run's class and Environment, so that no bred page
// is refused for a line the breeding made; the tables are worked out once per run by asking those very
// rules about single lines. A line counts (is effective) when what it does can reach the page's answer,
// found by one backward pass over the page as in linear genetic programming: a change to a line that does
// not count changes no score, and the pool refuses a score it already holds. For the same reason a page
// whose counting lines the Chapter has already scored is wasted: within a Chapter the pool only rises, so
// it can never enter.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Constants.h"
#include "engine/Random.h"
#include "engine/Words.h"

namespace quovix::engine {

class BuiltinTable;
struct PageRuleCounts;

// What a line does, by its Type, as the interpreter reads it.
enum class BreedingKind : std::uint8_t { assign, jumpLess, jumpGreaterEqual, call };
inline constexpr std::array<BreedingKind, 8> kBreedingKinds = {
    BreedingKind::assign, BreedingKind::assign, BreedingKind::jumpLess, BreedingKind::jumpGreaterEqual,
    BreedingKind::assign, BreedingKind::assign, BreedingKind::jumpLess, BreedingKind::call};

// A line's flow, as the pass over a page's lines reads it, packed: the registers it writes (bits 0 to 3)
// and reads (4 to 7), whether it always counts (8), and for a jump the line it lands on unless the page
// ends first (9 to 13; 0: no jump). Two lines of the same flow count alike wherever they stand.
namespace line_flow {

inline constexpr int kReadsShift = 4;
inline constexpr std::uint32_t kAlwaysCounts = 1u << 8;
inline constexpr int kJumpShift = 9;
inline constexpr std::uint32_t kJumpBits = 31u << kJumpShift;
inline constexpr std::uint32_t kCall = 1u << 14;  // in the table below only: the callee gives the flow

// By a word's top six bits (Type, a spare bit, LHS): a call; an assignment writes LHS; a jump reads it
// and lands somewhere (all its target bits set, for the Goto field to fill in).
inline constexpr std::array<std::uint32_t, 64> kByTypeAndLhs = [] {
    static_assert(kFieldLayout[fieldType].lowBit == 61 && kFieldLayout[fieldLHS].lowBit == 58);
    std::array<std::uint32_t, 64> flows{};
    for (std::uint32_t top = 0; top < 64; ++top) {
        const std::uint32_t lhs = 1u << (top & 3);
        const BreedingKind kind = kBreedingKinds[top >> 3];
        flows[top] = kind == BreedingKind::call     ? kCall
                     : kind == BreedingKind::assign ? lhs
                                                    : (lhs << kReadsShift) | kJumpBits;
    }
    return flows;
}();

// By a word's bits from RHS2's lowest up (RHS2 in bits 0 to 2 of them, RHS1 in 10 to 12, the rest masked
// off): the registers its operands read, in one look-up. Codes 0 to 3 read a register in every class (code 2,
// cx, also where it names the current object, and a call's object argument by the register holding its
// number); the others read R, S, a constant or a property.
inline constexpr int kOperandsShift = 32;
inline constexpr std::uint64_t kOperandsMask = 0x1C07;
inline constexpr std::array<std::uint8_t, kOperandsMask + 1> kRegistersRead = [] {
    static_assert(kFieldLayout[fieldRHS2].lowBit == kOperandsShift &&
                  kFieldLayout[fieldRHS1].lowBit == kOperandsShift + 10);
    std::array<std::uint8_t, kOperandsMask + 1> registers{};
    for (std::uint32_t first = 0; first < 8; ++first)
        for (std::uint32_t second = 0; second < 8; ++second)
            registers[(first << 10) | second] =
                static_cast<std::uint8_t>(((1u << first) | (1u << second)) & 15u);
    return registers;
}();

// The bits a line's flow is read from: the top six (Type, a spare bit, LHS), the operand codes, the jump's
// target and the callee. Two lines alike in these bits have the same flow.
inline constexpr std::uint64_t kFlowBits = (std::uint64_t{63} << 58) | fieldMaskInPlace(fieldRHS1) |
                                           fieldMaskInPlace(fieldRHS2) | fieldMaskInPlace(fieldGoto) |
                                           fieldMaskInPlace(fieldMethod);

// The registers the operands of a word read.
constexpr std::uint32_t registersRead(std::uint64_t bits) {
    return kRegistersRead[(bits >> kOperandsShift) & kOperandsMask];
}

}  // namespace line_flow

// What a line's signature keeps of an assignment or a jump: the fields it uses, by Type (none for a call,
// whose callee decides), its properties only where its operands read one, and its kind for its Type.
namespace line_signature {

inline constexpr std::uint64_t kAssignFields = fieldMaskInPlace(fieldLHS) | fieldMaskInPlace(fieldOpr) |
                                               fieldMaskInPlace(fieldRHS1) | fieldMaskInPlace(fieldProp1) |
                                               fieldMaskInPlace(fieldRHS2) | fieldMaskInPlace(fieldProp2);
inline constexpr std::array<std::uint64_t, 8> kKeepByType = [] {
    std::array<std::uint64_t, 8> keep{};
    for (std::size_t type = 0; type < 8; ++type) {
        const BreedingKind kind = kBreedingKinds[type];
        if (kind != BreedingKind::call)
            keep[type] = kAssignFields | (kind == BreedingKind::assign ? 0 : fieldMaskInPlace(fieldGoto));
    }
    return keep;
}();
inline constexpr std::array<std::uint64_t, 8> kKindByType = [] {
    std::array<std::uint64_t, 8> kinds{};
    for (std::size_t type = 0; type < 8; ++type)
        kinds[type] = static_cast<std::uint64_t>(kBreedingKinds[type]) << kFieldLayout[fieldType].lowBit;
    return kinds;
}();

}  // namespace line_signature

// The lines that count of a page, with what the backward pass that found them knew before each line, so that
// a page changed in a few lines is passed again only from the last line whose flow changed.
class LinesThatCount {
public:
    // Bit l set: line l counts.
    std::uint64_t lines() const { return jumpBackAt_ != 0 ? (std::uint64_t{2} << lines_) - 2 : counted_; }

private:
    friend class BreedingRules;
    // The registers live before each line; the pass writes each one before anything reads it, so it is
    // left unset (a child is judged at every breeding).
    std::array<std::uint8_t, METHOD_LINES_MAX + 2> liveIn_;
    std::uint64_t counted_ = 0;  // the lines found to count, from the last line down to where the pass ended
    std::int32_t lines_ = 0;
    std::int32_t jumpBackAt_ = 0;  // a jump back or onto itself met there makes every line count; 0: none
};

class BreedingRules {
public:
    // No rules: `usable()` is false and the breeder falls back to lines of any bits.
    BreedingRules() = default;
    // The rules of pages of `methodClass` (not 34: the simulator makes its own lines) in an Environment of
    // `counts`, calling the slots whose classes `classes` gives (slots 0 to 127; null: none), `builtins`
    // saying which are built-in Methods (may be null).
    BreedingRules(std::int32_t methodClass, const std::int32_t* classes, const BuiltinTable* builtins,
                  const PageRuleCounts& counts);

    bool usable() const { return usable_; }
    std::int32_t methodClass() const { return methodClass_; }

    // True when the page rules let the line through (always, without rules).
    bool lineAllowed(Word line) const;
    // The line with each part the rules would refuse (an operand with its property, an environment
    // property) drawn again from the values they allow, and a call of a slot the page may not call made an
    // assignment or a jump; an allowed line is returned as it is.
    Word madeValid(Word line, Xoshiro256& random) const {
        if (allowedAsItIs(line)) return line;
        return drawnValid(line, random);
    }
    // True when madeValid surely returns the line as it is, without a draw: no rules, or an assignment or
    // a jump the rules allow (a call is looked at by madeValid itself).
    bool allowedAsItIs(Word line) const { return !usable_ || assignmentOrJumpAllowed(line); }
    // A random word made valid.
    Word freshLine(Xoshiro256& random) const { return madeValid(random.word(), random); }
    // Bit l set: line l of page[1..lines] can change the answer (lines beyond the page's are cut off).
    std::uint64_t effectiveLines(std::span<const Word> page, std::int32_t lines) const;
    // The same, kept in `pass`; then, after lines 1 to `changed` at most changed their flow (below), the
    // pass again from that line only.
    void passLines(LinesThatCount& pass, std::span<const Word> page, std::int32_t lines) const;
    void passAgain(LinesThatCount& pass, std::span<const Word> page, std::int32_t changed) const;
    // What the pass reads of a line (line_flow above). A change that leaves it alone leaves every line's
    // counting as it was.
    std::uint32_t lineFlow(Word line) const {
        const auto bits = static_cast<std::uint64_t>(line);
        const std::uint32_t byType = line_flow::kByTypeAndLhs[bits >> kFieldLayout[fieldLHS].lowBit];
        if ((byType & line_flow::kCall) != 0) [[unlikely]]
            return callFlow(line);
        const auto target = static_cast<std::uint32_t>(wordField(bits, fieldGoto) + 1);
        return (byType & ((target << line_flow::kJumpShift) | ~line_flow::kJumpBits)) |
               (line_flow::registersRead(bits) << line_flow::kReadsShift);
    }
    // A hash of the lines of page[1..lines] that count, each by the parts it uses, and of where they stand:
    // two pages with the same signature do the same (but for a hash collision).
    std::uint64_t signature(std::span<const Word> page, std::int32_t lines) const;
    // The same, of the lines that count as already found.
    std::uint64_t signatureOf(std::span<const Word> page, std::uint64_t effective) const;

    // What an operand code may be read with: bit p set when property p is allowed with it; every bit set
    // when the code reads no property. 0: the code is not allowed.
    using OperandChoices = std::array<std::uint32_t, 8>;

    // A Method the page may call, and what the call reads and writes.
    struct Callee {
        std::uint8_t slot = 0;
        std::array<OperandChoices, 2> operands{};
        std::uint32_t envProperties = 0;  // bit e: Constant's environment property e is allowed
        bool readsFirst = false;
        bool readsSecond = false;
        bool readsEnv = false;
        bool readsLhs = false;      // NextStep writes the register LHS names
        bool writesLhs = false;     // the callee's ax goes into LHS
        std::uint8_t writes = 0;    // other registers the call writes (bit r): Reset clears them all
        bool alwaysCounts = false;  // in a dynamic class any call may write the next step, the answer
    };

private:
    const Callee* calleeOf(Word line) const;
    Word canonicalLine(Word line) const;
    Word canonicalCall(Word line) const;
    std::uint32_t callFlow(Word line) const;
    // An assignment or a jump whose operands the rules allow with their properties (never a call).
    bool assignmentOrJumpAllowed(Word line) const {
        const auto bits = static_cast<std::uint64_t>(line);
        return kBreedingKinds[wordField(bits, fieldType)] != BreedingKind::call &&
               ((lineOperands_[0][wordField(bits, fieldRHS1)] >> wordField(bits, fieldProp1)) &
                (lineOperands_[1][wordField(bits, fieldRHS2)] >> wordField(bits, fieldProp2)) & 1u) != 0;
    }
    // madeValid for a line that is not such an assignment or jump.
    Word drawnValid(Word line, Xoshiro256& random) const;
    void passFrom(LinesThatCount& pass, std::span<const Word> page, std::int32_t top) const;

    bool usable_ = false;
    std::int32_t methodClass_ = 0;
    bool dynamic_ = false;                          // the answer is the next step (classes 21 to 24), not ax
    std::array<OperandChoices, 2> lineOperands_{};  // of assignments and jumps
    // For each operand and code of an assignment or a jump: every bit, or all but the property's where
    // the code reads no property.
    std::array<std::array<std::uint64_t, 8>, 2> operandKeep_{};
    std::array<Callee, METHODS_MAX> callees_{};
    std::int32_t calleeCount_ = 0;
    std::array<std::uint8_t, METHODS_MAX> calleeAt_{};  // index + 1 into callees_, 0: not callable
};

// The signatures of the pages a Chapter has bred, and of the pool its breeding started from: a table of a
// fixed size in which a new signature takes the place of whatever its slot held, so it forgets the oldest
// now and then and never grows. Allocated at its first restart.
class BreedingMemory {
public:
    // Forgets everything, then remembers the pool's pages (entries 1 onward of 33 words each, lines 1 to
    // `lines`); without usable rules it stays empty and remembers nothing.
    void restart(const BreedingRules& rules, std::span<const Word> pool, std::int32_t lines);
    // True when the signature was remembered; remembers it otherwise.
    bool seenBefore(std::uint64_t signature) {
        if (!active_) return false;
        // The high bits choose the slot, the low ones are kept to tell signatures apart; 0 marks an empty
        // slot.
        const auto tag = static_cast<std::uint32_t>(signature) | 1u;
        std::uint32_t& slot = slots_[static_cast<std::size_t>(signature >> (64 - kSlotBits))];
        if (slot == tag) return true;
        slot = tag;
        return false;
    }
    bool active() const { return active_; }

private:
    // 2^16 signatures (256 KB): a Chapter's breeding rarely makes more distinct pages than that.
    static constexpr int kSlotBits = 16;

    std::vector<std::uint32_t> slots_;
    bool active_ = false;
};

// The pass and the signature run at every breeding: defined here, so that the breeder has them in line.

inline void BreedingRules::passLines(LinesThatCount& pass, std::span<const Word> page,
                                     std::int32_t lines) const {
    pass.lines_ =
        std::max(0, std::min(std::min(lines, METHOD_LINES_MAX), static_cast<std::int32_t>(page.size()) - 1));
    // After the last line ax is live, unless the answer is the next step.
    pass.liveIn_[static_cast<std::size_t>(pass.lines_ + 1)] = dynamic_ ? 0 : 1;
    pass.counted_ = 0;
    pass.jumpBackAt_ = 0;
    passFrom(pass, page, pass.lines_);
}

inline void BreedingRules::passAgain(LinesThatCount& pass, std::span<const Word> page,
                                     std::int32_t changed) const {
    passFrom(pass, page, std::clamp(changed, 0, pass.lines_));
}

inline void BreedingRules::passFrom(LinesThatCount& pass, std::span<const Word> page,
                                    std::int32_t top) const {
    // A jump back after the changed lines still makes every line count.
    if (pass.jumpBackAt_ > top) return;
    pass.jumpBackAt_ = 0;
    // One pass from `top` back, with the registers live before each line. A jump forward counts when a line
    // it can skip counts, and what is live where it lands is live before it too; a jump back, or onto
    // itself, can repeat any line or end in a run error, so then every line counts.
    const auto end = static_cast<std::uint32_t>(pass.lines_ + 1);
    std::uint64_t counted = pass.counted_ & ~((std::uint64_t{2} << top) - 1);
    std::uint32_t out = pass.liveIn_[static_cast<std::size_t>(top + 1)];
    std::uint64_t lineBit = std::uint64_t{1} << top;  // line l's bit, walked down with l
    for (std::int32_t l = top; l >= 1; --l, lineBit >>= 1) {
        const auto bits = static_cast<std::uint64_t>(page[static_cast<std::size_t>(l)]);
        const std::uint32_t byType = line_flow::kByTypeAndLhs[bits >> kFieldLayout[fieldLHS].lowBit];
        std::uint32_t writes = byType;
        std::uint32_t reads = line_flow::registersRead(bits);
        bool counts;
        if (byType < 16) [[likely]] {
            // An assignment counts when it writes a live register.
            counts = (byType & out) != 0;
        } else if ((byType & line_flow::kCall) == 0) {
            const std::uint32_t target = std::min(wordField(bits, fieldGoto) + 1, end);
            if (target <= static_cast<std::uint32_t>(l)) {
                pass.jumpBackAt_ = l;
                break;
            }
            writes = 0;
            reads |= (byType >> line_flow::kReadsShift) & 15u;
            out |= pass.liveIn_[target];
            // A jump counts when one of the lines l + 1 to target - 1 it can skip counts.
            const std::uint64_t skipped = ((std::uint64_t{1} << target) - 1) & (0 - (lineBit << 1));
            counts = (counted & skipped) != 0;
        } else {
            // A call counts by what it writes, or always.
            const std::uint32_t flow = callFlow(static_cast<Word>(bits));
            writes = flow & 15u;
            reads = (flow >> line_flow::kReadsShift) & 15u;
            counts = (flow & (out | line_flow::kAlwaysCounts)) != 0;
        }
        // Whether a line counts is as good as random to the processor: taken by a mask, not a branch. A line
        // that does not count writes no live register (a jump none at all), so clearing what it writes
        // changes nothing then. One mask of the full width serves both.
        const std::uint64_t mask = 0 - static_cast<std::uint64_t>(counts);
        counted |= lineBit & mask;
        out = (out & ~writes) | (reads & static_cast<std::uint32_t>(mask));
        pass.liveIn_[static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(out);
    }
    pass.counted_ = counted;
}

inline Word BreedingRules::canonicalLine(Word line) const {
    const auto bits = static_cast<std::uint64_t>(line);
    const auto type = static_cast<std::size_t>(bits >> kFieldLayout[fieldType].lowBit);
    if (kBreedingKinds[type] == BreedingKind::call) [[unlikely]]
        return canonicalCall(line);
    // The kind stands for the Type (Types 0, 1, 4 and 5 all assign); a property counts only where its
    // operand reads one.
    const std::uint64_t keep = line_signature::kKeepByType[type] &
                               operandKeep_[0][(bits >> kFieldLayout[fieldRHS1].lowBit) & 7] &
                               operandKeep_[1][(bits >> kFieldLayout[fieldRHS2].lowBit) & 7];
    return static_cast<Word>((bits & keep) | line_signature::kKindByType[type]);
}

inline std::uint64_t BreedingRules::signatureOf(std::span<const Word> page, std::uint64_t effective) const {
    std::uint64_t hash = effective * 0x9E3779B97F4A7C15ull;
    for (std::uint64_t rest = effective; rest != 0; rest &= rest - 1) {
        const auto l = static_cast<std::size_t>(std::countr_zero(rest));
        hash = (hash ^ static_cast<std::uint64_t>(canonicalLine(page[l]))) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 29;
    }
    return hash;
}

}  // namespace quovix::engine
