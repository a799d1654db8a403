/*
 * Checks every line of a method for the variables that its class forbids, and shows a compiler
 * report of each line and its errors. The report starts with title lines and then, for each line
 * from 1 on, adds the line and any errors found. It is shown only when an error was found, and a
 * class missing from the table gives error A1 at once. The checks for the numbers 3 and 4 run on
 * every line, while the R, S, R., S. and cx. checks skip lines that hold brackets. Whether a word
 * is present is decided by matching it between delimiters, ignoring case.
 */
#include "language/prjVariableContent.h"

#include <array>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "language/CompilerText.h"

namespace quovix {
namespace {

constexpr const char* kVariableModule = "prjVariableContent";

// Per class: the error for 3, 4, R, S, R., S. and cx., or nullptr when allowed.
struct VariableRule {
    std::int32_t methodClass;
    std::array<const char*, 7> codes;
};

// Class 1, for example, allows 3 and R but gives A3 for 4, A7 for S, A8 for R., A11 for S. and A12
// for cx.; classes 4 and 30 allow none of the seven.
constexpr std::array<VariableRule, 14> kVariableRules{{
    {1, {nullptr, "A3", nullptr, "A7", "A8", "A11", "A12"}},
    {2, {"A2", "A3", nullptr, nullptr, "A8", "A10", "A12"}},
    {3, {nullptr, nullptr, "A5", "A7", "A9", "A11", "A12"}},
    {4, {"A2", "A3", "A5", "A7", "A9", "A11", "A12"}},
    {11, {nullptr, "A3", "A4", "A7", nullptr, "A11", "A12"}},
    {12, {"A2", "A3", "A4", "A6", nullptr, nullptr, "A12"}},
    {13, {nullptr, nullptr, "A5", "A7", "A9", "A11", nullptr}},
    {14, {nullptr, "A3", "A4", "A7", nullptr, "A11", nullptr}},
    {21, {nullptr, "A3", "A4", "A7", nullptr, "A11", "A12"}},
    {22, {"A2", "A3", "A4", "A6", nullptr, nullptr, "A12"}},
    {23, {nullptr, nullptr, "A5", "A7", "A9", "A11", nullptr}},
    {24, {nullptr, "A3", "A4", "A7", nullptr, "A11", nullptr}},
    {30, {"A2", "A3", "A5", "A7", "A9", "A11", "A12"}},
    {34, {"A2", nullptr, "A5", "A7", "A9", "A11", "A12"}},
}};

// A class not in the table gives nullptr, which the caller reports as A1.
const VariableRule* variableRuleFor(std::int32_t methodClass) {
    for (const VariableRule& rule : kVariableRules) {
        if (rule.methodClass == methodClass) return &rule;
    }
    return nullptr;
}

std::string variableErrorText(const std::string& code, std::int32_t methodClass, const std::string& name) {
    const std::string cls = std::to_string(methodClass);
    const std::string body = " Method such as '" + name + "'";
    const std::string mainBody = "' must NOT appear in the main body of a Class " + cls + body;
    std::string text = " * Error " + code + ": ";
    if (code == "A2") return text + "The variable '3' must NOT appear in a Class " + cls + body;
    if (code == "A3") return text + "The variable '4' must NOT appear in a Class " + cls + body;
    if (code == "A4") return text + "The variable 'R" + mainBody + " but 'R.' IS permitted";
    if (code == "A5") return text + "The variable 'R" + mainBody + " (nor is 'R.' permitted)";
    if (code == "A6") return text + "The variable 'S" + mainBody + " but 'S.' IS permitted";
    if (code == "A7") return text + "The variable 'S" + mainBody + " (nor is 'S.' permitted)";
    if (code == "A8") return text + "The variable 'R." + mainBody + " but 'R' IS permitted";
    if (code == "A9") return text + "The variable 'R." + mainBody + " (nor is 'R' permitted)";
    if (code == "A10") return text + "The variable 'S." + mainBody + " but 'S' IS permitted";
    if (code == "A11") return text + "The variable 'S." + mainBody + " (nor is 'S' permitted)";
    // Any code outside A2 to A11 falls through to the A12 text.
    return text + "The variable 'Cx." + mainBody + " but 'Cx' IS permitted";
}

// The object prefix must follow a blank, "(" or ","; anything may stand after the dot. The line
// must already be in lower case.
bool variableEntityPresent(const std::string& lowerLine, const std::string& entity) {
    return lowerLine.find(" " + entity) != std::string::npos ||
           lowerLine.find("(" + entity) != std::string::npos ||
           lowerLine.find("," + entity) != std::string::npos;
}

bool variableEndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether the number is used as an operand; the jump target word itself
// ("goto 3") is not an operand.
bool variableNumberUsed(const std::string& searched, const std::string& number) {
    const std::string lower = lowerCaseText(searched);
    const std::string trimmed = trimSpaces(lower);
    // A trailing jump to the number itself is cut off before the search, so "If ax < bx Then GoTo
    // 3" does not count 3, while "If ax < 3 Then GoTo 3" still does.
    if (variableEndsWith(trimmed, "goto " + number))
        return CheckIfVariablePresentInFullLinePVBS(trimmed.substr(0, trimmed.size() - number.size()) + " ",
                                                    number);
    return CheckIfVariablePresentInFullLinePVBS(searched, number);
}

}  // namespace

bool BaseMethodAllowedVariableByClassReportPVBS(const std::vector<std::string>& lines,
                                                const std::string& methodId, std::int32_t methodClass,
                                                bool laboratory) {
    bool found = false;
    try {
        // A negative class gives false at once and shows no report.
        if (methodClass < 0) return false;
        std::string report = reportTitleLines("VARIABLE CONTENT ANALYSIS of Method ", methodId, methodClass);
        const VariableRule* rule = variableRuleFor(methodClass);
        if (rule == nullptr) {
            report += " * Error A1: Class " + std::to_string(methodClass) + " does NOT exist" + kBlankLine;
            // The laboratory flag picks report number 111 or 114.
            showCompilerReport(report, laboratory ? 111 : 114, laboratory ? "HVAWKIVC" : "VCHASKDIC");
            return true;
        }
        const std::string name = compiledMethodOwnName(methodId);
        // Each non-null code adds its error text and marks the method as failed; a null code means
        // the variable is allowed.
        const auto add = [&](const char* code) {
            if (code == nullptr) return;
            report += variableErrorText(code, methodClass, name) + kBlankLine;
            found = true;
        };
        // Element 0 of lines is unused, so the check starts at 1.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string line = trimSpaces(lines[i]);
            report += reportLineEntry(i, line);
            // The trailing blank lets a word at the end of the line match the blank right
            // delimiter.
            const std::string searched = line + " ";
            if (variableNumberUsed(searched, "3")) add(rule->codes[0]);
            if (variableNumberUsed(searched, "4")) add(rule->codes[1]);
            // Any line with a bracket skips the five object checks, so only the 3 and 4 checks
            // apply to it.
            if (line.find_first_of("()") != std::string::npos) continue;
            const std::string lower = lowerCaseText(searched);
            if (CheckIfVariablePresentInFullLinePVBS(searched, "r")) add(rule->codes[2]);
            if (CheckIfVariablePresentInFullLinePVBS(searched, "s")) add(rule->codes[3]);
            if (variableEntityPresent(lower, "r.")) add(rule->codes[4]);
            if (variableEntityPresent(lower, "s.")) add(rule->codes[5]);
            if (variableEntityPresent(lower, "cx.")) add(rule->codes[6]);
        }
        if (found) showCompilerReport(report, laboratory ? 111 : 114, laboratory ? "FISECUONIC" : "LAWILRVC");
        return found;
    } catch (...) {
        reportCurrentException("BaseMethodAllowedVariableByClassReportPVBS", kVariableModule);
        // On failure, the result found so far is returned and the report is not shown.
        return found;
    }
}

bool CheckIfVariablePresentInFullLinePVBS(const std::string& line, const std::string& token) {
    try {
        // The token must sit between one of these eight delimiter pairs, so "r" matches in "ax = r
        // + bx " or "Sqrt(r)" but not inside "bx" or at the very start of the line.
        static const char* const kNeighbours[][2] = {{" ", " "}, {"(", " "}, {"(", ","}, {" ", ")"},
                                                     {",", ")"}, {",", " "}, {" ", ","}, {"(", ")"}};
        const std::string lowerLine = lowerCaseText(line);
        const std::string lowerToken = lowerCaseText(token);
        for (const auto& pair : kNeighbours) {
            if (lowerLine.find(pair[0] + lowerToken + pair[1]) != std::string::npos) return true;
        }
        return false;
    } catch (...) {
        reportCurrentException("CheckIfVariablePresentInFullLinePVBS", kVariableModule);
        return false;
    }
}

}  // namespace quovix
