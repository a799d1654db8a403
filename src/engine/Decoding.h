#pragma once
// Decoding: a Method's compiled records, or a page's instruction words, made into the compact lines the run
// loops read. Every index that comes from a record or a word is checked here, so random words can never
// make a run read outside its arrays. The Interpreter's members that decode a page from its words are
// defined in Decoding.cpp.

#include <array>
#include <cstdint>

#include "engine/BuiltinMethods.h"
#include "engine/Constants.h"

namespace quovix::engine {

// Layout sizes of the caller's arrays (first index runs fastest).
inline constexpr int kRecordStride = 12;                      // fields 0..11
inline constexpr int kLinesPerMethod = METHOD_LINES_MAX + 1;  // lines 0..32

enum class OpKind : std::uint8_t { assign, jumpLess, jumpGreaterEqual, call, builtin };

// Where an operand's value comes from.
enum class OperandSource : std::uint8_t {
    reg,
    paramR,
    paramS,
    constant,
    propertyOfR,
    propertyOfS,
    propertyOfCx
};

struct Operand {
    OperandSource source = OperandSource::constant;
    std::uint8_t index = 0;  // register 0..3 or property 1..32 (0: no such property, an error when read)
    std::uint8_t slot = 0;   // where the running frame holds the value (registers, R, S, constants, reads)
};

// What a decoded line holds beyond what the run loop reads at every line, for calls, built-ins and
// property reads (written for those lines only), kept apart so that the loop's own array stays small.
struct OpDetail {
    Operand a;
    Operand b;
    std::uint8_t propertyReads = 0;  // bit 0: the first operand reads obj.prop, bit 1: the second
    std::uint8_t operation = 0;      // a line that reads obj.prop first: the dispatch of what it then does
    std::uint8_t objectCodeA = 0;    // the operand codes as plain objects, for calls of object classes
    std::uint8_t objectCodeB = 0;
    std::uint8_t type = 0;   // the record's Type (lowest 3 bits)
    std::uint8_t prop1 = 0;  // Prop1 checked (0: none), NextStep's property
    OpKind kind = OpKind::assign;
    BuiltinKind builtin = BuiltinKind::none;
    std::int32_t target = 0;   // jump target line as recorded (1-based, whole), may lie beyond the last line
    std::int32_t method = -1;  // called Method slot, -1 when out of the table
    std::int32_t envProp = 0;  // EPrp as recorded, Constant's environment property
};

// Dispatch numbers of the lines whose OpDetail is written (calls, built-ins and lines that read obj.prop
// first, kDispatchDetailed up to the end's), and of the end itself.
inline constexpr std::uint8_t kDispatchDetailed = 12;
inline constexpr std::uint8_t kDispatchEnd = 15;

// One decoded line as the run loop reads it, 16 bytes. Decoding settles per line what the loop would
// otherwise ask per line: the operation and its operator as one dispatch number, the frame slots of the
// operands, and where a taken jump goes (the line after the last is the end, a line of its own).
struct Op {
    // Assignments and jumps: the dispatch, LHS and where each operand lies (one of the registers, or the
    // frame's other values) in one number, for the loop that keeps the registers apart.
    std::uint16_t handler = 0;
    std::uint8_t dispatch = 0;
    std::uint8_t a = 0;  // frame slot of the first operand
    std::uint8_t b = 0;  // and of the second
    std::uint8_t lhs = 0;
    std::uint8_t next = 0;       // the line a taken jump goes to, 1..lines + 1
    std::uint8_t fault = 0;      // a taken jump that may not go: 0, else which run error (see jumpFaultCode)
    const Op* target = nullptr;  // that line's Op, in the decoded Method that holds this one
};

// What a decoded Method's lines let the interpreter take for granted.
enum class MethodShape : std::uint8_t {
    general,      // calls, built-ins, obj.prop reads: anything
    arithmetic,   // assignments and jumps only (loops too): the registers are all it changes
    forwardOnly,  // assignments and jumps that only go on, so no line runs twice
    assignments,  // assignments from registers, R, S and constants only: the same lines in every trial
};

// A decoded Method: its lines at 1..lines (0 unused) and the end at lines + 1.
struct DecodedMethod {
    std::int32_t lines = 0;
    std::int32_t methodClass = 0;
    MethodShape shape = MethodShape::general;
    std::array<Op, kLinesPerMethod + 1> ops{};
    std::array<OpDetail, kLinesPerMethod> details{};
};

// Decodes lines 1..lines of Method slot m of the compiled-method table
// (fields f + 12·(l + 33·m)). Lines outside 0..32 are cut to that range.
void decodeMethod(DecodedMethod& out, const std::int32_t* methodTable, int m, std::int32_t lines,
                  std::int32_t methodClass);

}  // namespace quovix::engine
