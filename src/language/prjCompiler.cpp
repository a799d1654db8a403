/*
 * Compiles one Method from QUOVIX Basic lines into an instruction table.
 * QuovixBasicToInstructionsPVBS tidies the lines and records their count. It then checks and
 * strips line numbers, runs the pattern and variable passes, and finally runs the kernel
 * translation. Each pass shows its own report, and the results of all passes are folded into
 * errorFlag at the end. Every function here catches all exceptions, reports them and returns what
 * it has so far.
 */
#include "language/prjCompiler.h"

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "engine/Constants.h"
#include "language/CurrentEnvironment.h"
#include "language/CurrentNumberLookups.h"
#include "language/prjFunctionalAnalysis.h"
#include "language/prjPatternConformity.h"
#include "language/prjVariableContent.h"

namespace quovix {
namespace {

constexpr const char* kCompilerModule = "prjCompiler";

// The frame of a listing, matched as whole words so that a line such as
// "DimLight 3 for 2 steps" is kept.
bool compilerIsFrameLine(const std::string& line) {
    static const char* const kFrameWords[] = {"private function", "private sub", "dim", "end function",
                                              "end sub"};
    const std::string lower = lowerCaseText(line);
    // A line starting with "out:" is dropped whatever follows; each frame word needs a blank, a
    // tab or the end of the line after it.
    if (lower.rfind("out:", 0) == 0) return true;
    for (const char* frame : kFrameWords) {
        const std::string word(frame);
        if (lower.rfind(word, 0) != 0) continue;
        if (lower.size() == word.size() || lower[word.size()] == ' ' || lower[word.size()] == '\t')
            return true;
    }
    return false;
}

void compilerRecordLineCount(const std::string& methodId, std::size_t lineCount) {
    const std::int32_t number = QuoCurrentNumberFromID_PVBS("METHODS", methodId);
    auto& counts = CurrentQuosGP.lngMethodLines;
    // An ID with no current number, or with a number past the table, records nothing.
    if (number < 0 || static_cast<std::size_t>(number) >= counts.size()) return;
    counts[number] = static_cast<std::int32_t>(lineCount);
}

}  // namespace

InstructionTable QuovixBasicToInstructionsPVBS(std::vector<std::string>& lines, const std::string& methodId,
                                               bool laboratory, bool& errorFlag, std::int32_t methodClass) {
    InstructionTable table{};
    try {
        MethodTidyUpPVBS(lines);
        // The count covers the tidied lines, not element 0; an empty vector counts 0.
        const std::size_t lineCount = lines.empty() ? 0 : lines.size() - 1;
        compilerRecordLineCount(methodId, lineCount);
        bool anyPass = false;
        // In the laboratory the line-number pass is skipped, so the lines reach the later passes
        // as they stand.
        if (!laboratory) anyPass = RemoveLineNumbersReportPVBS(methodId, lines);
        std::string report;
        // Class 34 Methods skip the pattern and variable passes and the report title, so their
        // functional report starts empty.
        if (methodClass != 34) {
            // Each pass is called before `|| anyPass` is tested, so a finding in an earlier pass
            // never keeps a later pass from running.
            anyPass = LinePatternConformityReportPVBS(methodId, methodClass, lines, laboratory) || anyPass;
            anyPass = BaseMethodAllowedVariableByClassReportPVBS(lines, methodId, methodClass, laboratory) ||
                      anyPass;
            report = reportTitleLines("FUNCTIONAL ANALYSIS of Method ", methodId, methodClass);
        }
        bool functionalError = false;
        // A Method of more than METHOD_LINES_MAX lines gets L3, yet the kernel still translates
        // its first METHOD_LINES_MAX lines.
        if (lineCount > static_cast<std::size_t>(engine::METHOD_LINES_MAX)) {
            functionalError = true;
            report += " * Error L3: The Method has " + std::to_string(lineCount) +
                      " lines but a Method may have no more than " +
                      std::to_string(engine::METHOD_LINES_MAX) + kBlankLine;
        }
        // The kernel also sets functionalError through its own findings, so the report below is
        // shown after either L3 or any kernel finding.
        table = QuovixBasicToInstructionsKernelPVBS(lines, methodId, functionalError, report, methodClass);
        if (functionalError) {
            showCompilerReport(report, laboratory ? 111 : 114, laboratory ? " VCWCALIWNUCLC" : "LWIVNLIECR");
        }
        // Every pass's findings mark the Method as faulty, not only the last pass's.
        if (functionalError || anyPass) errorFlag = true;
        return table;
    } catch (...) {
        reportCurrentException("QuovixBasicToInstructionsPVBS", kCompilerModule);
        // An exception marks the Method as faulty and returns the table as far as it was filled.
        errorFlag = true;
        return table;
    }
}

void MethodTidyUpPVBS(std::vector<std::string>& lines) {
    try {
        if (lines.empty()) return;
        // Element 0 is kept as it is, so the kept lines again start at 1.
        std::vector<std::string> kept{lines[0]};
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string line = trimSpaces(lines[i]);
            // For example "  3:  ax  =  bx   ' copy" becomes "3: ax = bx", and a line that starts
            // with a quote is dropped whole.
            if (line.empty() || line.front() == '\'' || compilerIsFrameLine(line)) continue;
            std::string code = trimSpaces(SplitLeftLSH(line, "'"));
            ReplaceMultipleCharactersLSH(code, " ", 1);
            kept.push_back(code);
        }
        lines = std::move(kept);
    } catch (...) {
        reportCurrentException("MethodTidyUpPVBS", kCompilerModule);
    }
}

bool RemoveLineNumbersReportPVBS(const std::string& methodId, std::vector<std::string>& lines) {
    bool found = false;
    try {
        std::string report = "INITIAL ANALYSIS of Method '" + compiledMethodOwnName(methodId) +
                             "' (ID: " + methodId + ")" + kBlankLine;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string line = trimSpaces(lines[i]);
            report += reportLineEntry(i, line);
            // A line without a colon keeps its text unchanged and is not checked further.
            if (line.find(':') == std::string::npos) {
                report += std::string(" * Error L2: Has NO colon after the line number") + kBlankLine;
                found = true;
                continue;
            }
            const std::string number = trimSpaces(SplitLeftLSH(line, ":"));
            const std::optional<std::int32_t> value = compilerWholeNumber(number);
            if (!value || static_cast<std::size_t>(*value) != i || *value < 0) {
                report += " * Error L1: Has an incorrect line number of '" + number + "'" + kBlankLine;
                found = true;
            }
            // The text right of the colon replaces the line, even when its number was wrong.
            lines[i] = SplitRightLSH(line, ":");
        }
        if (found) showCompilerReport(report, 114, "WLCINWCW");
        return found;
    } catch (...) {
        reportCurrentException("RemoveLineNumbersReportPVBS", kCompilerModule);
        return found;
    }
}

}  // namespace quovix
