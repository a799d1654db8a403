#pragma once
// What a page of the search may hold: lines that the program's compiler reads back, in the run's class and
// Environment, as the very line that was scored. A Method found by the search is saved as text and read
// again by the review and the Library, so a page holding any other line is refused as a whole before it
// runs, with the run code of its first such line, whether or not that line would ever run.
//
// The rules, by the text a line is written as (the listing writes one line per word):
// - a property read (R.p, S.p, cx.p) names a property of the Environment, 1 to P;
// - a call names a Method of the current table other than the page itself, not VirtualMethod or Simulator,
//   of a class the caller may call: classes 1 to 3 call 1 to 3; every other class calls 1 to 3 and 11 to
//   14, and 22, 23 and 24 also call the Subs 21 to 24 standalone; Wait belongs to the Simulator alone;
// - a number argument (callees of class 1 and 2) that would be written as a bare object (R, S or cx, its
//   property 0) is not a number, except for ObjectNumber called from classes 14 and 24;
// - NextStep's argument is an object's property: the property is where the value goes;
// - Constant's environment property is 1 to E;
// - a standalone call in the main body of a Sub takes no object its class forbids there: R and S in 22,
//   R and cx in 24, cx in 23;
// - a simulation line (class 34) calls a Sub of class 21 or 22 with objects 1 to N for 1 to 100 steps.

#include <cstdint>

#include "engine/BuiltinMethods.h"
#include "engine/Interpreter.h"

namespace quovix::engine {

// What the rules read of the run's Environment.
struct PageRuleCounts {
    std::int32_t properties = 0;     // P: properties of the Environment's objects (0 or less: 32)
    std::int32_t envProperties = 0;  // E: properties of the Environment itself
    std::int32_t objects = 0;        // N: objects of the Environment (0 or less: 7)
};

// A page refused before it runs: the run code of its first refused line, and that line.
struct PageRefusal {
    double code = 0.0;
    std::int32_t line = 0;
};

// The run code that refuses decoded line `l` of a page of class `methodClass` (not 34), or 0. `classes`
// gives each slot's class (slots 0 to 127), `builtins` which slots are built-in Methods (may be null).
double decodedLineRefusal(const DecodedMethod& page, std::int32_t l, const std::int32_t* classes,
                          const BuiltinTable* builtins, const PageRuleCounts& counts);

// The run code that refuses a call of slot `m` from a page of class `caller` whatever the call's operands
// (the page itself, a slot of no known class, a class the caller may not call), or 0: the operands decide.
double callSlotRefusal(std::int32_t m, std::int32_t caller, const std::int32_t* classes,
                       const BuiltinTable* builtins);

// The first refused line of a decoded page of a class other than 34.
PageRefusal decodedPageRefusal(const DecodedMethod& page, const std::int32_t* classes,
                               const BuiltinTable* builtins, const PageRuleCounts& counts);

// The run code that refuses one line of a simulation page (its compiled record, fields 1 to 11, `Method`
// already taken into the table as the simulator takes it), or 0; `calleeClass` is that slot's class.
double simulationLineRefusal(const std::int32_t* record, std::int32_t calleeClass, std::int32_t objects);

}  // namespace quovix::engine
