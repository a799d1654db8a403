/*
 * Checks each line of one Method against fixed line patterns and collects every error into one
 * compiler report. LinePatternConformityReportPVBS names each line by its opening words through
 * NameOfStandaloneMethod and sends it to the matching check. Assignment lines go to
 * SemanticAnalysisTypeAx_PVBS, conditional jumps go to SemanticAnalysisTypeIf_PVBS, and bare
 * Method calls in standalone classes get Library and environment lookups. Bracketed calls pass
 * through MethodStructureReportPVBS and then patternCallChecks. All checks append to one shared
 * report string and set one shared error flag through patternAdd; the report is shown only when
 * that flag is set.
 */
#include "language/prjPatternConformity.h"

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "language/CompilerText.h"
#include "language/CurrentEnvironment.h"
#include "language/CurrentNumberLookups.h"
#include "language/prjFunctionalAnalysis.h"
#include "library/prjLibraryLookups.h"
#include "services/libUtilitiesVB.h"

namespace quovix {
namespace {

constexpr const char* kPatternModule = "prjPatternConformity";

bool patternIsOperandWord(const std::string& word) {
    // The word is lower-cased before comparing, so "R" and "S" as written match "r" and "s".
    static const char* const kOperands[] = {"ax", "bx", "cx", "dx", "r", "s", "1", "2", "3", "4"};
    const std::string lower = lowerCaseText(word);
    for (const char* operand : kOperands) {
        if (lower == operand) return true;
    }
    return false;
}

bool patternIsOperator(const std::string& word) {
    return word == "+" || word == "-" || word == "*" || word == "/";
}

// Empty text is not a finding: it neither sets the flag nor changes the report, so sub-reports
// that return "" when clean can be added without a test.
void patternAdd(bool& errorFlag, std::string& report, const std::string& text) {
    if (text.empty()) return;
    errorFlag = true;
    report += text;
}

void patternError(bool& errorFlag, std::string& report, const std::string& text) {
    // Adds the blank-line separator so each message stands as its own paragraph in the report.
    patternAdd(errorFlag, report, text + kBlankLine);
}

// An operand position: an operand word, else an entity when it holds ".",
// else the given error.
void patternOperand(const std::vector<std::string>& words, std::size_t i, const std::string& error,
                    bool& errorFlag, std::string& report) {
    const std::string& word = wordAt(words, i);
    if (patternIsOperandWord(word)) return;
    // A word with a dot, such as "R.height", goes to the entity check, whose text counts only if
    // non-empty; any other word gets the caller's error.
    if (word.find('.') != std::string::npos) {
        patternAdd(errorFlag, report, ObjectDotPropertyReportPVBS(word, ""));
    } else {
        patternError(errorFlag, report, error);
    }
}

std::string patternOperandList() {
    // The text opens with a quote that closes the one the caller leaves open after the quoted
    // construct, as in "The construct 'ax =" followed by this text.
    return "' MUST be followed by 'ax', 'bx', 'cx', 'dx', 'R', 'S', '1', '2', '3', '4', a Method (with 0, 1 "
           "or 2 "
           "parameters) or an entity of the type 'R.property'";
}

std::string patternIfOperandList() {
    return "' MUST be followed by 'ax', 'bx', 'cx', 'dx', 'R', 'S', '1', '2', '3' or '4'";
}

// Classes 21 to 24 and 34 may hold lines that are a bare Method call.
bool patternStandaloneClass(std::int32_t methodClass) {
    return (methodClass >= 21 && methodClass <= 24) || methodClass == 34;
}

void patternStandaloneCall(const std::string& first, const std::string& line, bool& errorFlag,
                           std::string& report) {
    // R2 does not stop the checks; the name is still looked up.
    if (line.find_first_of("()") != std::string::npos)
        patternError(
            errorFlag, report,
            " * Error R2: * A standalone Method such as '" + first +
                "' must NOT contain brackets but must be in the format of Method Name followed by comma "
                "separated parameters eg 'MyMethod R, S, P'.");
    // A Method missing from the Library returns after R3, so it never gets R4 as well.
    if (QuoLibraryNumberFromShortNamePVBS("METHODS", first) < 0) {
        patternError(errorFlag, report,
                     " * Error R3: The Method '" + first +
                         "' does NOT exist. Please rectify this here or in the Library");
        return;
    }
    if (QuoCurrentNumberFromShortNamePVBS("METHODS", first) < 0) {
        const std::string& env = CurrentQuosGP.strEnvironmentName;
        patternError(errorFlag, report,
                     " * Error R4: The Method '" + first +
                         "' IS present in the Library but is NOT present in the current environment '" + env +
                         "'. Please go to the Library and add this Method to '" + env + "'");
    }
}

std::string patternCallChecks(const std::string& callText, std::string_view inside) {
    std::string findings;
    const auto add = [&findings](const std::string& text) { findings += text + kBlankLine; };
    // Counts are taken on the bracket contents, while the J9 and J12 adjacency searches below look
    // at the whole call text.
    const long commas = StringCountLSH(inside, ",");
    const long blanks = StringCountLSH(inside, " ");
    const long stops = StringCountLSH(inside, ".");
    // With no comma there is one parameter: any blank gives J8, a single dot touching a bracket
    // gives J9, and two or more dots give J10.
    if (commas == 0) {
        if (blanks > 0) add(" * Error J8: Contains a space within the brackets!");
        if (stops == 1 &&
            (callText.find("(.") != std::string::npos || callText.find(".)") != std::string::npos))
            add(" * Error J9: Contains the character '.' next to a bracket!");
        if (stops >= 2) add(" * Error J10: Contains the character '.' within the brackets more than once!");
        return findings;
    }
    const std::string insideText(inside);
    if (commas == 1) {
        const std::string left = trimSpaces(SplitLeftLSH(insideText, ","));
        const std::string right = trimSpaces(SplitRightLSH(insideText, ","));
        // A blank is allowed only as one ", "; e.g. "R ,S" has a blank but no ", " and gives J11.
        if (blanks > 0 && StringCountLSH(inside, ", ") != 1)
            add(" * Error J11: The ONLY space allowed between brackets MUST come immediately after the "
                "comma");
        // Three or more dots report J15 alone. With one or two dots, placement and per-side counts
        // are checked instead; e.g. "R.x.y,S" has two dots on the left and gives J13.
        if (stops >= 3) {
            add(" * Error J15: Must NOT have more than TWO Full Stops (US 'Periods') within the brackets ie "
                "within '" +
                insideText + "'");
        } else if (stops >= 1) {
            static const char* const kNextTo[] = {"(.", ".)", ".,", ",.", " .", ". "};
            bool nextTo = false;
            for (const char* pair : kNextTo) nextTo = nextTo || callText.find(pair) != std::string::npos;
            if (nextTo)
                add(" * Error J12: Must NOT have Full Stops (US 'Period') next to commas, brackets or "
                    "spaces");
            if (StringCountLSH(left, ".") > 1)
                add(" * Error J13: Has more than ONE Full Stops (US 'Periods' on the left ie within '" +
                    left + "'");
            if (StringCountLSH(right, ".") > 1)
                add(" * Error J14: Has more than ONE Full Stop (US 'Period') on the right ie within '" +
                    right + "'");
        }
        return findings;
    }
    // Two or more commas add nothing here, because MethodStructureReportPVBS reports those and
    // returns before calling this.
    return findings;
}

}  // namespace

bool LinePatternConformityReportPVBS(const std::string& methodId, std::int32_t methodClass,
                                     const std::vector<std::string>& lines, bool laboratory) {
    bool errorFlag = false;
    try {
        // The title and every line entry are written whatever the outcome, but the report is shown
        // only when an error was found.
        std::string report =
            reportTitleLines("PATTERN CONFORMITY ANALYSIS of Method ", methodId, methodClass);
        // Index 0 is skipped, since lines are numbered from 1.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string line = trimSpaces(lines[i]);
            report += reportLineEntry(i, line);
            // Blanks inside the brackets are removed before splitting, so "ax = Foo(R, S)" stays
            // three words instead of four.
            const std::string joined = RemoveSpacesBetweenBracketsPVBS(line);
            const std::vector<std::string> words = compilerWords(joined);
            const std::string first = NameOfStandaloneMethod(methodClass, joined);
            if (first == "if") {
                SemanticAnalysisTypeIf_PVBS(words, errorFlag, report);
            } else if (first == "ax" || first == "bx" || first == "cx" || first == "dx") {
                SemanticAnalysisTypeAx_PVBS(words, errorFlag, report);
            } else if (first == "reset") {
            } else if (first.empty()) {
                patternError(errorFlag, report, " * Error R1: * The line appears to have no content!");
            } else if (patternStandaloneClass(methodClass)) {
                patternStandaloneCall(first, joined, errorFlag, report);
            } else {
                patternError(
                    errorFlag, report,
                    " Error R4: * Each line in a Class '" + std::to_string(methodClass) +
                        "' Method such as '" + compiledMethodOwnName(methodId) +
                        "' MUST start with 'ax', 'bx', 'cx', 'dx', 'if' or a Permitted Standalone Method "
                        "such as 'Reset'");
            }
        }
        if (errorFlag) {
            // Laboratory and other runs show the same report under different advice numbers, 111
            // and 114.
            if (laboratory) {
                showCompilerReport(report, 111, "CAJCXALIC");
            } else {
                showCompilerReport(report, 114, "SLAWCOMIUS");
            }
        }
        return errorFlag;
    } catch (...) {
        reportCurrentException("LinePatternConformityReportPVBS", kPatternModule);
        // On an exception the flag is returned as far as it was set, so errors already found still
        // count.
        return errorFlag;
    }
}

std::string NameOfStandaloneMethod(std::int32_t /*methodClass*/, const std::string& line) {
    try {
        std::vector<std::string> words = compilerWords(line);
        for (std::string& word : words) word = lowerCaseText(word);
        // Words are lower-cased first, so "IF" and "Reset" match the caller's lower-case names.
        if (words.empty()) return {};
        if (words.size() == 1) return words[0];
        const std::string pair = words[0] + " " + words[1];
        // The pairs 'bx =', 'cx =' and 'dx =' all yield "ax". Any other pair falls through to the
        // first word, so "if R ..." still yields "if".
        if (pair == "if ax" || pair == "if bx" || pair == "if cx" || pair == "if dx") return "if";
        if (pair == "ax =" || pair == "bx =" || pair == "cx =" || pair == "dx =") return "ax";
        return words[0];
    } catch (...) {
        reportCurrentException("NameOfStandaloneMethod", kPatternModule);
        return {};
    }
}

std::string RemoveSpacesBetweenBracketsPVBS(const std::string& line) {
    try {
        const std::string inside = StringBetweenCharactersLSH(line, "(", ")");
        // A line with no brackets, or with an empty pair, is returned as it is.
        if (inside.empty()) return line;
        const std::size_t open = line.find('(');
        const std::size_t close = line.find(')');
        // The line is rebuilt around the first '(' and first ')'; e.g. "ax = Foo(R, S)" becomes
        // "ax = Foo(R,S)".
        return line.substr(0, open) + "(" + RemoveCharacterLSH(inside, " ") + ")" + line.substr(close + 1);
    } catch (...) {
        reportCurrentException("RemoveSpacesBetweenBracketsPVBS", kPatternModule);
        return line;
    }
}

void SemanticAnalysisTypeAx_PVBS(const std::vector<std::string>& words, bool& errorFlag,
                                 std::string& report) {
    try {
        const std::string& w1 = wordAt(words, 1);
        // A second word other than "=" must be the jump "==>", valid only before NextStep (any
        // case, text from '(' on ignored); anything else gives M2. A one-word line skips this and
        // fails M8 below.
        if (words.size() >= 2 && w1 != "=") {
            if (w1 == "==>") {
                const bool nextStep =
                    words.size() >= 3 && lowerCaseText(SplitLeftLSH(words[2], "(")) == "nextstep";
                if (!nextStep)
                    patternError(
                        errorFlag, report,
                        " * Error M1: The construct '==>' MUST be followed by the Method 'NextStep'");
            } else {
                patternError(errorFlag, report,
                             " * Error M2: The construct '" + w1 + "' is NOT allowed here.");
            }
        }
        // The word count picks the form. Three words is "ax = Foo(R,S)", and four is a call with a
        // blank before its bracket, "ax = Foo (R,S)", rejoined as "Foo(R,S)". Five is arithmetic
        // such as "ax = R.height * S.radius".
        switch (words.size()) {
            case 3:
                if (words[2].find_first_of("()") != std::string::npos) {
                    patternAdd(errorFlag, report, MethodStructureReportPVBS(words[2]));
                } else {
                    patternError(
                        errorFlag, report,
                        " * Error M3: This is NOT a Method call so it MUST consist of 5 separate elements "
                        "eg 'ax = R.height * S.radius'");
                }
                break;
            case 4:
                patternAdd(errorFlag, report, MethodStructureReportPVBS(words[2] + words[3]));
                break;
            case 5:
                if (w1 != "=")
                    patternError(
                        errorFlag, report,
                        " * Error M4: A Line commencing with '" + words[0] + "' MUST be followed by '='");
                // The five-word form is checked position by position: an operand at 2, an operator
                // at 3 and an operand at 4. Each failure is reported, and the remaining positions
                // are still checked.
                patternOperand(
                    words, 2,
                    " * Error M5: The construct '" + joinedWords(words, 0, 1) + patternOperandList(),
                    errorFlag, report);
                if (!patternIsOperator(words[3]))
                    patternError(errorFlag, report,
                                 "* Error M6: The construct '" + joinedWords(words, 0, 2) +
                                     "' MUST be followed by '+', '-', '*' or '/'");
                patternOperand(
                    words, 4,
                    " * Error M7: The construct '" + joinedWords(words, 0, 3) + patternOperandList(),
                    errorFlag, report);
                break;
            default:
                patternError(errorFlag, report,
                             "* Error M8: A Line commencing with '" + joinedWords(words, 0, 1) +
                                 "' MUST have 3, 4 or 5 section elements separated by spaces");
        }
    } catch (...) {
        reportCurrentException("SemanticAnalysisTypeAx_PVBS", kPatternModule);
    }
}

void SemanticAnalysisTypeIf_PVBS(const std::vector<std::string>& words, bool& errorFlag,
                                 std::string& report) {
    try {
        // The nine words sit at fixed positions, as in "if ax < bx / 3 then goto 2". The
        // comparison is at 2, the operands at 3 and 5 and the operator at 4. "then goto" fills 6
        // and 7, and the target is at 8.
        if (words.size() != 9) {
            patternError(
                errorFlag, report,
                " * Error N1: A line beginning with 'if' MUST consist of NINE separate parts eg 'if ax = "
                "bx / 3 then goto 2'");
            return;
        }
        // Only "<" and ">=" are accepted as comparisons here.
        if (words[2] != "<" && words[2] != ">=")
            patternError(errorFlag, report,
                         " * Error N2: The construct '" + joinedWords(words, 0, 1) +
                             "' MUST be followed by '<' or '>='");
        patternOperand(words, 3,
                       " * Error N3: The construct '" + joinedWords(words, 0, 2) + patternIfOperandList(),
                       errorFlag, report);
        if (!patternIsOperator(words[4]))
            patternError(errorFlag, report,
                         " * Error N4: The construct '" + joinedWords(words, 0, 3) +
                             "' MUST be followed by '+', '-', '*' or '/'");
        patternOperand(words, 5,
                       " * Error N5: The construct '" + joinedWords(words, 0, 4) + patternIfOperandList(),
                       errorFlag, report);
        // The match ignores case. A wrong ending returns at once, so the target word is not
        // examined.
        if (lowerCaseText(words[6] + " " + words[7]) != "then goto") {
            patternError(
                errorFlag, report,
                " * Error N6: A line beginning with 'if' MUST end with 'then goto N', where 'N' is a valid "
                "Line Number");
            return;
        }
        // "Out" is the jump past the last line that listings write.
        if (lowerCaseText(words[8]) == "out") return;
        const std::string range = " MUST be followed by a NUMERIC value between 1 and 32";
        // Text that fails numeric vetting or parsing gives N8. A value that parses but is not a
        // whole number from 1 to 32, e.g. 40, gives N7.
        if (!NumericVetLUVB(words[8]) || !numberFromText(trimSpaces(words[8]))) {
            patternError(errorFlag, report,
                         " * Error N8: The construct '" + joinedWords(words, 0, 7) + "'" + range);
            return;
        }
        const std::optional<std::int32_t> target = compilerWholeNumber(words[8]);
        if (!target || *target < 1 || *target > 32)
            patternError(errorFlag, report,
                         " * Error N7: The construct '" + joinedWords(words, 0, 7) + "'" + range);
    } catch (...) {
        reportCurrentException("SemanticAnalysisTypeIf_PVBS", kPatternModule);
    }
}

std::string MethodStructureReportPVBS(const std::string& callText) {
    try {
        const auto single = [](const char* text) { return std::string(text) + kBlankLine; };
        // Each of the four bracket-count checks returns its single message at once, so later
        // checks can assume exactly one '(' and one ')'.
        const long opens = StringCountLSH(callText, "(");
        const long closes = StringCountLSH(callText, ")");
        if (opens == 0)
            return single(
                " * Error J1: This does NOT appear to be a legitimate Method as it has no Opening Bracket");
        if (opens >= 2)
            return single(
                " * Error J2: This does NOT appear to be a legitimate Method as it has more than ONE Opening "
                "Bracket");
        if (closes == 0)
            return single(
                " * Error J3: This does NOT appear to be a legitimate Method as it has NO Closing Bracket");
        if (closes >= 2)
            return single(
                " * Error J4: This does NOT appear to be a legitimate Method as it has more than ONE Closing "
                "Bracket");
        std::string findings;
        // callText cannot be empty here, since it holds a '('.
        if (callText.back() != ')') findings += single(" * Error J4A: Does NOT end with a Closing Bracket");
        const std::string name = trimSpaces(SplitLeftLSH(callText, "("));
        // An empty name returns J5 together with any J4A already found.
        if (name.empty())
            return findings + single(
                                  " * Error J5: Only Methods are allowed to use brackets eg 'ax = "
                                  "DstBtwnTwObjcts(R, S)'");
        // After lower-casing, the name may hold only letters, digits and '_'.
        if (!StringContainsOnlyLSH(lowerCaseText(name), "abcdefghijklmnopqrstuvwxyz01234567890_"))
            findings += single(
                " * Error J6: Contains one or more disallowed characters. Only alphabetic characters, "
                "(a to z) and numeric characters (0 to 9), are allowed");
        const std::string inside = StringBetweenCharactersLSH(callText, "(", ")");
        // The parameters may hold only letters, digits, '.', ',' and blanks.
        if (!inside.empty() &&
            !StringContainsOnlyLSH(lowerCaseText(inside), "abcdefghijklmnopqrstuvwxyz01234567890., "))
            findings += single(
                " * Error J7: Contains one or more disallowed characters within the brackets of a "
                "Method. Only alphabetic characters (a to z), numeric characters (0 to 9), spaces "
                "and commas are allowed");
        // Two or more commas give J16, except for a Method named "simulator" in any case. No
        // further parameter checks follow either way.
        if (StringCountLSH(inside, ",") >= 2) {
            if (lowerCaseText(name) != "simulator")
                findings +=
                    " * Error J16: Must NOT have more than ONE comma within the brackets ie within '" +
                    inside + "'" + kBlankLine;
            return findings;
        }
        return findings + patternCallChecks(callText, inside);
    } catch (...) {
        reportCurrentException("MethodStructureReportPVBS", kPatternModule);
        // patternAdd treats an empty result as no finding, so a failure here does not set the
        // error flag.
        return {};
    }
}

}  // namespace quovix
