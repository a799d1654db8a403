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

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Constants.h"
#include "engine/Random.h"
#include "engine/Words.h"

namespace quovix::engine {

class BuiltinTable;
struct PageRuleCounts;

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
    Word madeValid(Word line, Xoshiro256& random) const;
    // A random word made valid.
    Word freshLine(Xoshiro256& random) const;
    // Bit l set: line l of page[1..lines] can change the answer (lines beyond the page's are cut off).
    std::uint64_t effectiveLines(std::span<const Word> page, std::int32_t lines) const;
    // A hash of the lines of page[1..lines] that count, each by the parts it uses, and of where they stand:
    // two pages with the same signature do the same (but for a hash collision).
    std::uint64_t signature(std::span<const Word> page, std::int32_t lines) const;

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
    bool seenBefore(std::uint64_t signature);
    bool active() const { return active_; }

private:
    std::vector<std::uint32_t> slots_;
    bool active_ = false;
};

}  // namespace quovix::engine
