#pragma once
// The shape of each line before it is translated: the kind of line by its
// first word, then where the words of an assignment, a conditional jump, a
// call or a standalone call must stand (errors R, M, N and J). Not run for
// class 34.

#include <cstdint>
#include <string>
#include <vector>

namespace quovix {

// The pass over lines 1 to the last (element 0 unused). Shows its report when
// it found an error; returns whether it did.
bool LinePatternConformityReportPVBS(const std::string& methodId, std::int32_t methodClass,
                                     const std::vector<std::string>& lines, bool laboratory);

// The word that decides the kind of line: "if", "ax" (for any register
// followed by "="), the empty text, or the first word in lower case.
std::string NameOfStandaloneMethod(std::int32_t methodClass, const std::string& line);

// The line with every blank between its first "(" and its first ")" removed.
std::string RemoveSpacesBetweenBracketsPVBS(const std::string& line);

// The assignment checks M1 to M8 and the conditional-jump checks N1 to N8 on
// the words of a line; both append to the report and set the flag.
void SemanticAnalysisTypeAx_PVBS(const std::vector<std::string>& words, bool& errorFlag, std::string& report);
void SemanticAnalysisTypeIf_PVBS(const std::vector<std::string>& words, bool& errorFlag, std::string& report);

// The J errors of a call text such as "SquareRoot(ax)", or the empty text.
std::string MethodStructureReportPVBS(const std::string& callText);

}  // namespace quovix
