#pragma once
// A small Library and current Environment for the compiler's tests, and a
// recorder for the advice the passes show.

#include <cstdint>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "language/CompilerText.h"

namespace quovix::test {

struct CompileResult {
    InstructionTable table{};
    bool errorFlag = false;
    std::vector<AdviceRequest> advices;
    std::vector<std::string> lines;  // as the compiler left them

    // The advice whose reference code is `code`, or an empty request.
    AdviceRequest advice(const std::string& code) const;
};

// Current Methods of the example Environment, by current number.
enum ExampleMethod : std::int32_t {
    kSquareRoot = 1,
    kSin,
    kCos,
    kATan,
    kTenToPower32,
    kDistBtwn2Objcts,
    kAnglSbtnddBy2Ob,
    kNextStep,
    kConstant,
    kReset,
    kObjectNumber,
    kWait,
    kTangents,
    kMovesTo,
    kMovesFrom,
    kSumOfSquares,
    kExplode,
};

// Installs the Library lists, CurrentQuosGP (environment "Meadow") and an
// advice recorder; the current class is set by each compile.
void installExampleEnvironment();

// Splits a text at line ends into lines 1 to n (element 0 empty).
std::vector<std::string> linesOf(const std::string& text);

// Compiles the lines (1 to n) as a Method of the class; laboratory lines carry no numbers.
CompileResult compileLines(std::vector<std::string> lines, std::int32_t methodClass, bool laboratory = true,
                           const std::string& methodId = kVirtualMethodID);

// One line in the Laboratory: its record.
engine::InstructionRecord compileOneLine(const std::string& line, std::int32_t methodClass,
                                         bool* errorFlag = nullptr);

}  // namespace quovix::test
