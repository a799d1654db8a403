#pragma once
// Jumps and loops: the run errors of jumps that may not go, and the register loop that runs a Method of
// assignments and jumps with its registers in the processor's own, cutting short a loop that comes back
// to the same line with the same registers (Interpreter::registers, Interpreter::loops and
// Interpreter::loopPass, defined in JumpsAndLoops.cpp).

#include <cstdint>

namespace quovix::engine {

// The run error of a taken jump whose fault is `fault` (Op::fault, above 0).
double jumpFaultCode(std::uint8_t fault);

}  // namespace quovix::engine
