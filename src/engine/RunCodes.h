#pragma once
// Every result code a scoring or simulation run can give, and the text each one is reported with.
// A whole number n is a top-level code (the page was refused as a whole); any other value is a
// line-level code 1 + c/1000 (c = 101..165, 1022, 1023); 0 means the run went through.
// Plain C++ (no Qt): the run window's message formatting reads this table.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quovix::engine {

// ---- Top-level codes (whole numbers: the page was not run) ----
inline constexpr double kScoreRan = 0.0;
inline constexpr double kScoreZeroTarget = 2.0;         // classes 1-3: a target of 0 cannot be scored
inline constexpr double kScoreObjectOutOfRange = 3.0;   // an object input R or S is not 1..7
inline constexpr double kScoreZeroTargetObjects = 4.0;  // classes 11-14, strict scoring only: a target of 0
inline constexpr double kScoreZeroTargetDynamic = 5.0;  // classes 21-24, strict scoring only: a target of 0
inline constexpr double kScoreClassNotScored = 6.0;     // slot 0's class is not one the scorer runs
inline constexpr double kScoreInconsistent = 7.0;       // the caller's data cannot be right (line count ...)

// ---- Line-level codes (run errors of one line) ----
inline constexpr double kRunCalledItself = 1.101;           // slot 0, or any Method already on the call stack
inline constexpr double kRunEnvPropertyOutOfRange = 1.102;  // Constant(E.P) with P outside 1..PE
inline constexpr double kRunLowCallsHigh = 1.103;           // classes 1-3 calling class 11 or higher
// Reading obj.prop: the object (R, S) outside 1..7.
inline constexpr double kRunObjectR = 1.104;
inline constexpr double kRunObjectS = 1.105;
// Classes 11, 12, 13, 14 calling class 21 or higher: a function-form call (a callee of class 34) and a
// standalone call (a sub, class 21-24).
inline constexpr double kRunObjectCallsDynamic11 = 1.106;
inline constexpr double kRunObjectCallsDynamic11Standalone = 1.109;
inline constexpr double kRunObjectCallsDynamic12 = 1.113;
inline constexpr double kRunObjectCallsDynamic12Standalone = 1.116;
inline constexpr double kRunObjectCallsDynamic13 = 1.119;
inline constexpr double kRunObjectCallsDynamic13Standalone = 1.122;
inline constexpr double kRunObjectCallsDynamic14 = 1.127;
inline constexpr double kRunObjectCallsDynamic14Standalone = 1.132;
// NextStep's object: given by R, by S, by a register, or a register holding a number that is not whole.
inline constexpr double kRunNextStepObjectR = 1.110;
inline constexpr double kRunNextStepObjectS = 1.112;
inline constexpr double kRunNextStepObjectRegister = 1.114;
inline constexpr double kRunNextStepObjectNotWhole = 1.115;
// Reading cx.prop: the object outside 1..7 as first, second operand.
inline constexpr double kRunObjectCxFirst = 1.117;
inline constexpr double kRunObjectCxSecond = 1.118;
// ObjectNumber's argument outside 1..7, not a whole number.
inline constexpr double kRunObjectNumberRange = 1.120;
inline constexpr double kRunObjectNumberNotWhole = 1.121;
inline constexpr double kRunSimulationCalls = 1.133;  // class 34 calling other than 21 and 22
inline constexpr double kRunUnknownCallee = 1.134;    // callee slot outside the table or of no known class
// Operand limits: + 135-138, - 139-142, * 143-146, / 147-150 (see operandLimitCode).
inline constexpr double kRunSelfJumpLess = 1.151;
inline constexpr double kRunSelfJumpGreaterEqual = 1.152;
inline constexpr double kRunSelfJumpLessShown = 1.153;
// An object argument of a call (first, second) that is not a whole number 1..7.
inline constexpr double kRunBoundObjectFirst = 1.154;
inline constexpr double kRunPropertyFirst = 1.155;  // no property (0 or beyond 32), first operand
inline constexpr double kRunNonIntegerObject = 1.156;
inline constexpr double kRunBoundObjectSecond = 1.157;
inline constexpr double kRunPropertySecond = 1.158;  // the same, second operand and NextStep
inline constexpr double kRunJumpBeforeFirstLine = 1.159;
inline constexpr double kRunVisitLimit = 1.160;
inline constexpr double kRunTrialsLimit = 1.161;
inline constexpr double kRunSimulationLimit = 1.162;
// A page line that the program's compiler would not read back as the line scored, refused before the page
// runs: a call the caller's class may not make, a parameter the callee may not be given, and a step count
// of a simulation line outside 1..100.
inline constexpr double kRunCallNotAllowed = 1.163;
inline constexpr double kRunCallParameterNotAllowed = 1.164;
inline constexpr double kRunSimulationSteps = 1.165;
inline constexpr double kRunObjectNumberCase6 = 2.022;
inline constexpr double kRunObjectNumberCase7 = 2.023;

// One text of the table.
struct RunCodeText {
    std::int32_t number;       // n for top-level codes, c for line-level codes
    std::string_view message;  // the message proper, exactly as reported ("" for 159)
    bool traceHint;            // line-level only: followed by kRunTraceHint
};

inline constexpr std::string_view kRunTraceHint = "Trace with F7 or F8.";

// The line-level code of number c: 1 + c/1000, as the double nearest that decimal (the same as the
// literal 1.118 for c = 118).
constexpr double lineLevelRunCode(std::int32_t c) {
    return (1000.0 + c) / 1000.0;
}
// The largest magnitude a run code may have; beyond it (and for NaN) a value names no code.
inline constexpr double kLargestRunCode = 1e15;
// True when code is a top-level code: a whole number, of any size up to kLargestRunCode.
bool isTopLevelRunCode(double code);
// c of a line-level code: (code - 1)·1000 rounded to the nearest whole number, halves to even.
std::int64_t lineLevelRunNumber(double code);

// The message of top-level code n ("Error. " for any code without one of its own).
std::string_view topLevelRunMessage(std::int64_t n);
// The entry of line-level number c (c 111 and numbers without one of their own: "Unknown Error. ").
RunCodeText lineLevelRunText(std::int64_t c);
// Every number with a text of its own: top-level codes, then line-level numbers, ascending.
std::span<const RunCodeText> topLevelRunTexts();
std::span<const RunCodeText> lineLevelRunTexts();

// The one-line report of a non-zero code: "Error n. Top Level Error n : <message>" or
// "Error c. <message>" with the trace hint where it belongs.
std::string runCodeReport(double code);

}  // namespace quovix::engine
