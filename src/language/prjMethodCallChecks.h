#pragma once
// Checks on every line that calls a Method: that the callee exists and is not
// the Method itself (G), that the calling class may call the callee's class
// with these parameter words (B), and that each parameter is of a kind the
// callee's class accepts (H). Each returns its messages, empty when it finds
// nothing; none of them touches the instruction record.

#include <cstdint>
#include <string>

namespace quovix {

// G1 self-call, G2 in the Library but not in the current Environment, G3
// unknown.
std::string MethodPresentReportPVBS(const std::string& methodId, const std::string& calledName);

// B1 and the class matrix. Searching a forbidden-word list takes every blank
// out of the caller's parameter text.
std::string MethodClassCompatibilityReportPVBS(std::string& parameters, const std::string& ownName,
                                               const std::string& calledName, std::int32_t callingClass,
                                               std::int32_t calledClass);

// One sentence per word of the blank-separated list found among the parameters.
std::string MethodParametersForbiddenReportPVBS(std::string& parameters, const std::string& wordList,
                                                const std::string& ownName, const std::string& calledName,
                                                std::int32_t callingClass, std::int32_t calledClass);

// True when the word stands among the comma-separated parameters ("R." and the
// like match a parameter that begins with them). Removes the caller's blanks.
bool CheckIfVariablePresentInsideBracketsPVBS(std::string& parameters, const std::string& word);

// H findings for one parameter, which is trimmed in place. A step parameter
// ("k for n steps") is expected of callees of classes 21, 22 and 24 while the
// current class is 34.
std::string MethodSimpleParameterReportPVBS(const std::string& calledName, std::string& parameter,
                                            std::int32_t calledClass);

}  // namespace quovix
