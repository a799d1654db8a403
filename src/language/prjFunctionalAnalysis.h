#pragma once
// The last pass of the compiler: every tidied line of QUOVIX Basic becomes
// one instruction record, and every construct that cannot be translated is
// reported (P, C, D, F, K and S here; B, G and H through the call checks).
// It is total: any line gives a record (all zeros where the line cannot be
// read) and the translation always goes on with the next line.

#include <cstdint>
#include <string>
#include <vector>

#include "language/CompilerText.h"

namespace quovix {

// Lines 1 to the last of `lines` (element 0 unused; at most 32 are
// translated). Sets errorFlag for every finding and appends to report.
InstructionTable QuovixBasicToInstructionsKernelPVBS(const std::vector<std::string>& lines,
                                                     const std::string& methodId, bool& errorFlag,
                                                     std::string& report, std::int32_t methodClass);

// True when a Method of class 13, 14, 23 or 24 uses the object cx bare on the
// right-hand side of a line without a call.
bool MethodLineContainsForbiddenCxPVBS(const std::string& line, std::int32_t methodClass);

// C1 to C3: the number of parameters against the called Method's class.
std::string MethodCommasReportPVBS(const std::string& parameters, std::int32_t methodNumber);

// 0 for the empty text, -1 when a parameter is empty, else the count.
std::int32_t MethodParametersNumberOfPVBS(const std::string& parameters);

// The operand code 0 to 7 of a word, or -1 after reporting D1 (0 without a
// report for the parameters of NextStep and Wait).
std::int32_t MethodInstructionPVBS(const std::string& word, std::int32_t methodClass,
                                   const std::string& calledName, bool& errorFlag, std::string& report);

// Operand code and property number of one call parameter.
void MethodParameterValueSetPVBS(const std::string& parameter, std::int32_t methodClass,
                                 const std::string& calledName, bool& errorFlag, std::string& report,
                                 std::int32_t& operandCode, std::int32_t& propertyNumber);

// K1 to K9 for an object.property entity; nothing when the callee is Constant.
std::string ObjectDotPropertyReportPVBS(const std::string& entity, const std::string& calledName);

// Object number and step count of "j for n steps" (S1, S2 when not digits).
void SimulatorSecondParameterValueSetPVBS(const std::string& parameter, std::int32_t methodClass,
                                          const std::string& calledName, bool& errorFlag, std::string& report,
                                          std::int32_t& objectNumber, std::int32_t& stepCount);

}  // namespace quovix
