#pragma once
// How a word's Type, RHS1 and RHS2 make its line in one class (its form), and a plain line (an assignment or
// a jump of registers, R, S and constants) decoded from its word by its form. Shared by the decoder, which
// keeps the lines it decodes, and the run of a page's words over the trials, which decodes each line as it
// runs it. The engine's own; no other part includes it.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/InterpreterParts.h"
#include "engine/Words.h"

namespace quovix::engine {

// What an operator and an LHS add to the handler of the same line with Opr and LHS 0 (the operator adds
// to the dispatch, which counts four LHS each).
constexpr std::uint16_t interpreterHandlerStep(std::uint32_t opr, std::uint32_t lhs) {
    return static_cast<std::uint16_t>((opr * 4 + lhs) * kInterpreterOperandPlaces *
                                      kInterpreterOperandPlaces);
}

// A line's form is the first eight bytes of its Op (its head: handler, dispatch, operand slots, LHS, where
// a jump goes and its fault) as the decoder makes them with Opr, LHS and Goto 0, the fault byte of a jump
// holding the fault of a jump to its own line and its next line 0. Worked out once for every class by the
// decoder itself (Decoding.cpp), so that the two cannot differ; the word's own Opr, LHS and Goto are then
// added (interpreterPlainHead).
using InterpreterLineForm = std::uint64_t;
constexpr int kInterpreterFormBits = 3;  // each of Type, RHS1, RHS2
using InterpreterLineForms = std::array<InterpreterLineForm, 1u << (3 * kInterpreterFormBits)>;

// The forms of class c's lines (any class outside 0..34 reads as class 0, which has no special meanings).
const InterpreterLineForms& interpreterLineForms(std::int32_t c);

static_assert(std::is_trivially_copyable_v<Op> && std::is_standard_layout_v<Op>);
static_assert(std::endian::native == std::endian::little && offsetof(Op, handler) == 0 &&
              offsetof(Op, target) == sizeof(InterpreterLineForm));
constexpr int kInterpreterDispatchShift = 8 * offsetof(Op, dispatch);
constexpr int kInterpreterOperandAShift = 8 * offsetof(Op, a);
constexpr int kInterpreterOperandBShift = 8 * offsetof(Op, b);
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

inline std::size_t interpreterFormOf(std::uint32_t type, std::uint32_t rhs1, std::uint32_t rhs2) {
    return ((type & 7u) << (2 * kInterpreterFormBits)) | ((rhs1 & 7u) << kInterpreterFormBits) | (rhs2 & 7u);
}

// Fields gathered side by side by one multiplication: each field masked in place and moved up by its own
// power of two, so that the fields land next to each other at the top of the word, the lowest field given
// first. The fields lie apart enough that no other product reaches the top bits or carries into them.
template <int... kFields>
struct InterpreterFieldGather {
    static constexpr int kWidth = (kFieldLayout[kFields].width + ...);
    static constexpr std::uint64_t kMask = (fieldMaskInPlace(kFields) | ...);
    static constexpr std::uint64_t kMultiplier = [] {
        std::uint64_t multiplier = 0;
        int at = 64 - kWidth;  // where the next field lands
        for (const int f : {kFields...}) {
            multiplier |= std::uint64_t{1} << (at - kFieldLayout[static_cast<std::size_t>(f)].lowBit);
            at += kFieldLayout[static_cast<std::size_t>(f)].width;
        }
        return multiplier;
    }();
    static constexpr std::uint32_t of(std::uint64_t word) {
        return static_cast<std::uint32_t>(((word & kMask) * kMultiplier) >> (64 - kWidth));
    }
    // Every value of the fields together comes out as it went in.
    static constexpr bool exact() {
        for (std::uint64_t value = 0; value < (std::uint64_t{1} << kWidth); ++value) {
            std::uint64_t word = 0;
            std::uint64_t rest = value;
            for (const int f : {kFields...}) {
                const FieldLayout layout = kFieldLayout[static_cast<std::size_t>(f)];
                word |= (rest & ((std::uint64_t{1} << layout.width) - 1)) << layout.lowBit;
                rest >>= layout.width;
            }
            if (of(word) != value) return false;
        }
        return true;
    }
};
// Type, RHS1 and RHS2 as interpreterFormOf places them; Opr and LHS as kInterpreterOprLhsSteps reads them.
using InterpreterFormFields = InterpreterFieldGather<fieldRHS2, fieldRHS1, fieldType>;
using InterpreterOprLhsFields = InterpreterFieldGather<fieldOpr, fieldLHS>;
static_assert(InterpreterFormFields::exact() && InterpreterOprLhsFields::exact());

// A word's form in `forms`.
inline InterpreterLineForm interpreterWordForm(std::uint64_t word, const InterpreterLineForms& forms) {
    return forms[InterpreterFormFields::of(word)];
}

// The Type of a call.
inline constexpr std::uint64_t kInterpreterCallType = 7;

// Type is the word's top field, so a call is a word at or above the lowest of Type 7.
static_assert(fieldMaskInPlace(fieldType) >> 63 == 1);
inline constexpr std::uint64_t kInterpreterLowestCall = kInterpreterCallType
                                                        << std::countr_zero(fieldMaskInPlace(fieldType));

// The lines 1..lines of `words` that are calls (bit l for line l): every line's Type looked at at once, with
// no branch on each.
inline std::uint64_t interpreterCallLines(const Word* words, std::int32_t lines) {
    std::uint64_t calls = 0;
    // From the last line back, each line's bit let in at the bottom and moved up by those before it: no
    // shift by a count, which this processor family takes in a register of its own.
    for (int l = lines; l >= 1; --l)
        calls = calls * 2 +
                static_cast<std::uint64_t>(static_cast<std::uint64_t>(words[l]) >= kInterpreterLowestCall);
    return calls << 1;
}

inline std::uint8_t interpreterFormByte(InterpreterLineForm form, int shift) {
    return static_cast<std::uint8_t>(form >> shift);
}

// True when a form makes a call or a line that reads obj.prop (decoded in full, not from its form).
inline bool interpreterFormDetailed(InterpreterLineForm form) {
    return interpreterFormByte(form, kInterpreterDispatchShift) >= kDispatchDetailed;
}

// What an Opr and an LHS add to a head, by Opr (bits 0 and 1) and LHS (bits 2 and 3).
inline constexpr auto kInterpreterOprLhsSteps = [] {
    std::array<InterpreterLineForm, 16> steps{};
    for (std::uint32_t i = 0; i < steps.size(); ++i)
        steps[i] = (i & 3u) * kInterpreterOprStep + (i >> 2) * kInterpreterLhsStep;
    return steps;
}();

// A plain line decoded from its word: the head of its Op, whether it is a jump and where its Goto points.
struct InterpreterPlainLine {
    InterpreterLineForm head = 0;
    std::uint64_t jump = 0;  // 1 for a jump
    std::uint32_t target = 0;
};

// The head of line l of a page whose end is line `end`, its word of plain form `form`. Only a jump has a
// fault byte, the fault of a jump to its own line, and a next line. Worked out for every line and selected,
// not branched on: a random page's lines are jumps or not at random. Goto has four bits: the target is 1 to
// 16, never before line 1.
[[gnu::always_inline]] inline InterpreterPlainLine interpreterPlainHead(std::uint64_t word,
                                                                        InterpreterLineForm form,
                                                                        std::uint32_t l, std::uint32_t end) {
    InterpreterPlainLine line;
    InterpreterLineForm head = form + kInterpreterOprLhsSteps[InterpreterOprLhsFields::of(word)];
    constexpr InterpreterLineForm kFaultByte = InterpreterLineForm{0xFF} << kInterpreterFaultShift;
    line.jump = static_cast<std::uint64_t>((head & kFaultByte) != 0);
    line.target = wordField(word, fieldGoto) + 1;
    const std::uint32_t next = std::min(line.target, end) & (0u - static_cast<std::uint32_t>(line.jump));
    const InterpreterLineForm keepFault = line.target == l ? kFaultByte : 0;
    line.head = (head & (~kFaultByte | keepFault)) | (InterpreterLineForm{next} << kInterpreterNextShift);
    return line;
}

}  // namespace quovix::engine
