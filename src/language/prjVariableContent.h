#pragma once
// Which operands a Method's class allows in its main body: the numbers 3 and
// 4, the objects R and S and the entities R.property, S.property and
// cx.property (errors A). Operands are found whatever their letter case.

#include <cstdint>
#include <string>
#include <vector>

namespace quovix {

// The pass over lines 1 to the last (element 0 unused). A negative class does
// nothing; an unknown class gets A1 alone. Shows its report when it found an
// error; returns whether it did.
bool BaseMethodAllowedVariableByClassReportPVBS(const std::vector<std::string>& lines,
                                                const std::string& methodId, std::int32_t methodClass,
                                                bool laboratory);

// True when the line holds the token (compared case-blind) between one of the
// neighbour pairs blank/blank, "("/blank, "("/",", blank/")", ","/")",
// ","/blank, blank/"," and "("/")".
bool CheckIfVariablePresentInFullLinePVBS(const std::string& line, const std::string& token);

}  // namespace quovix
