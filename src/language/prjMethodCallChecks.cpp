/*
 * Checks one call from the Method being compiled to another Method and returns report text, empty
 * when nothing is found. MethodPresentReportPVBS covers recursion and library presence (G1 to G3).
 * MethodClassCompatibilityReportPVBS picks a cell of a calling-class by called-group matrix and
 * formats each finding (B codes), using MethodParametersForbiddenReportPVBS and
 * CheckIfVariablePresentInsideBracketsPVBS to find forbidden words among the comma-separated
 * parameters. MethodSimpleParameterReportPVBS checks a single parameter (H codes), passing dotted
 * ones to ObjectDotPropertyReportPVBS. Each public function catches any exception, reports it with
 * its own name and this module's name, and returns the text it had built so far or an empty
 * string.
 */
#include "language/prjMethodCallChecks.h"

#include <vector>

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

// Module name handed to reportCurrentException by every catch block below.
constexpr const char* kCallChecksModule = "prjMethodCallChecks";

// How a cell of the class matrix reports.
enum class CallFindingKind { forbiddenWords, forbiddenCall, notCurrentlyAllowedCall, unknownCalledClass };

// One entry of a matrix cell. words is used only by forbiddenWords findings: a space-separated
// list in which an entry ending in '.' matches as a prefix and any other entry must match a whole
// parameter.
struct CallFinding {
    const char* code;  // "B2", "B20A" ...
    CallFindingKind kind;
    const char* words;  // the forbidden-word list of a forbiddenWords finding
};

// Column of the class matrix a called class falls into.
enum class CalledGroup { maths12, maths3, static11to14, static13, dynamic, simulator30, other };

// Column of the matrix for a called class. Class 13 has a column of its own while 11, 12 and 14
// share one. Every class not listed, 34 included, falls into other.
CalledGroup callChecksCalledGroup(std::int32_t calledClass) {
    switch (calledClass) {
        case 1:
        case 2:
            return CalledGroup::maths12;
        case 3:
            return CalledGroup::maths3;
        case 11:
        case 12:
        case 14:
            return CalledGroup::static11to14;
        case 13:
            return CalledGroup::static13;
        case 21:
        case 22:
        case 23:
        case 24:
            return CalledGroup::dynamic;
        case 30:
            return CalledGroup::simulator30;
        default:
            return CalledGroup::other;
    }
}

using CallKind = CallFindingKind;

// An empty result means the call is allowed. Cells are not symmetric: rows 1 to 3 treat static13
// as an object callee and report B4, B8 or B12. Rows 11 and above test only static11to14, so a
// call to class 13 from them gets no finding. Calling class 3 methods (maths3) gives no finding
// from any row.
std::vector<CallFinding> callChecksMatrixCell(std::int32_t callingClass, CalledGroup group) {
    // Class 30 and unknown classes share one branch in every row except 12/22, where only other
    // reports B29 and a call to class 30 passes.
    const bool unknownOrSimulator = group == CalledGroup::simulator30 || group == CalledGroup::other;
    const bool objectCallee =
        group == CalledGroup::static11to14 || group == CalledGroup::static13 || group == CalledGroup::dynamic;
    switch (callingClass) {
        case 1:
            if (group == CalledGroup::maths12)
                return {{"B2", CallKind::forbiddenWords, "S 4"},
                        {"B3", CallKind::forbiddenWords, "R. S. cx."}};
            if (objectCallee) return {{"B4", CallKind::forbiddenCall, ""}};
            if (unknownOrSimulator) return {{"B5", CallKind::unknownCalledClass, ""}};
            return {};
        case 2:
            if (group == CalledGroup::maths12)
                return {{"B6", CallKind::forbiddenWords, "3 4"},
                        {"B7", CallKind::forbiddenWords, "R. S. cx."}};
            if (objectCallee) return {{"B8", CallKind::forbiddenCall, ""}};
            if (unknownOrSimulator) return {{"B9", CallKind::unknownCalledClass, ""}};
            return {};
        case 3:
            if (group == CalledGroup::maths12)
                return {{"B10", CallKind::forbiddenWords, "R S"},
                        {"B11", CallKind::forbiddenWords, "R. S. cx."}};
            if (objectCallee) return {{"B12", CallKind::forbiddenCall, ""}};
            if (unknownOrSimulator) return {{"B13", CallKind::unknownCalledClass, ""}};
            return {};
        case 11:
        case 21:
            if (group == CalledGroup::maths12)
                return {{"B14", CallKind::forbiddenWords, "S S. 4"},
                        {"B15", CallKind::forbiddenWords, "R"},
                        {"B16", CallKind::forbiddenWords, "cx."}};
            if (group == CalledGroup::static11to14)
                return {{"B17", CallKind::forbiddenWords, "S S. 4"},
                        {"B18", CallKind::forbiddenWords, "R."},
                        {"B19", CallKind::forbiddenWords, "cx."}};
            // The same cell gives B20A, forbidden, from class 11 and B20B, not currently allowed,
            // from class 21.
            if (group == CalledGroup::dynamic)
                return {callingClass == 11 ? CallFinding{"B20A", CallKind::forbiddenCall, ""}
                                           : CallFinding{"B20B", CallKind::notCurrentlyAllowedCall, ""}};
            if (unknownOrSimulator) return {{"B21", CallKind::unknownCalledClass, ""}};
            return {};
        case 12:
        case 22:
            if (group == CalledGroup::maths12)
                return {{"B22", CallKind::forbiddenWords, "3 4"},
                        {"B23", CallKind::forbiddenWords, "R S"},
                        {"B24", CallKind::forbiddenWords, "cx."}};
            if (group == CalledGroup::static11to14)
                return {{"B25", CallKind::forbiddenWords, "3 4"},
                        {"B26", CallKind::forbiddenWords, "R. S."},
                        {"B27", CallKind::forbiddenWords, "cx."}};
            if (group == CalledGroup::dynamic && callingClass == 12)
                return {{"B28A", CallKind::forbiddenCall, ""}};
            if (group == CalledGroup::other) return {{"B29", CallKind::unknownCalledClass, ""}};
            return {};
        case 13:
        case 23:
            if (group == CalledGroup::maths12)
                return {{"B30", CallKind::forbiddenWords, "R R. S S."},
                        {"B31", CallKind::forbiddenWords, "cx"}};
            if (group == CalledGroup::static11to14)
                return {{"B32", CallKind::forbiddenWords, "R R. S S."},
                        {"B33", CallKind::forbiddenWords, "cx."}};
            if (group == CalledGroup::dynamic && callingClass == 13)
                return {{"B34", CallKind::forbiddenCall, ""}};
            // Class 13 gets B36 (forbidden) here and class 23 gets B37 (not currently allowed),
            // though the called class may simply not exist.
            if (unknownOrSimulator)
                return {callingClass == 13 ? CallFinding{"B36", CallKind::forbiddenCall, ""}
                                           : CallFinding{"B37", CallKind::notCurrentlyAllowedCall, ""}};
            return {};
        case 14:
        case 24:
            if (group == CalledGroup::maths12)
                return {{"B38", CallKind::forbiddenWords, "S S. 4"},
                        {"B39", CallKind::forbiddenWords, "R cx"}};
            if (group == CalledGroup::static11to14)
                return {{"B40", CallKind::forbiddenWords, "S S. 4"},
                        {"B41", CallKind::forbiddenWords, "R. cx."}};
            if (group == CalledGroup::dynamic && callingClass == 14)
                return {{"B42", CallKind::forbiddenCall, ""}};
            if (unknownOrSimulator) return {{"B44", CallKind::unknownCalledClass, ""}};
            return {};
        default:
            return {};
    }
}

// The reason that follows the sentences of a forbidden-word finding.
std::string callChecksReason(const std::string& code, std::int32_t callingClass) {
    // calling is spliced into the texts that name the caller's class. Example: B14 raised from
    // class 21 reads "... anywhere in a Class 21 Method."
    const std::string calling = std::to_string(callingClass);
    // Codes not matched below fall through to an empty reason, so their finding ends with the
    // sentences alone.
    if (code == "B2") return "This is because 'S' and '4' are NOT allowed anywhere in a Class 1 Method.";
    if (code == "B3" || code == "B7" || code == "B11") {
        const char* cls = code == "B3" ? "1" : (code == "B7" ? "2" : "3");
        return std::string(
                   "This is because entities of the type 'object.property' are NOT allowed anywhere in a "
                   "Class ") +
               cls + " Method.";
    }
    if (code == "B6") return "This is because '3' and '4' are NOT allowed anywhere in a Class 2 Method.";
    if (code == "B10") return "This is because 'R' and 'S' are NOT allowed anywhere in a Class 3 Method.";
    if (code == "B14" || code == "B17" || code == "B38" || code == "B40")
        return "This is because 'S', 'S.' and '4' are NOT allowed anywhere in a Class " + calling +
               " Method.";
    if (code == "B15")
        return "This is because in this context 'R' is an OBJECT and you cannot carry out mathematical "
               "operations on an Object.";
    if (code == "B16" || code == "B19")
        return "This is because entities of the type 'object.property' in a Class " + calling +
               " Method MUST be of the type 'R.property'";
    if (code == "B18")
        return "This is because a Class 11, Class 12 or Class 14 Method MUST call an Object number NOT a "
               "quantity "
               "such as 'R.property'. This may appear a little arbitrary but like the grammar of the English "
               "language that is the way it is (there are actually complicated technical reasons why this is "
               "the "
               "case)";
    if (code == "B22" || code == "B25")
        return "This is because '3' and '4' are NOT allowed anywhere in a Class " + calling + " Method.";
    if (code == "B23")
        return "This is because in this context 'R' and 'S' are OBJECTS and you cannot carry out "
               "mathematical "
               "operations on an Object.";
    if (code == "B24")
        return "This is because entities of the type 'object.property' in a Class " + calling +
               " Method MUST be of the type 'R.property' or 'S.property'";
    if (code == "B26")
        return "This is because calls to Class 11, Class 12 and Class 14 Methods MUST refer to Objects NOT "
               "values "
               "such as entities of the type 'object.property'";
    if (code == "B27")
        return "This is because entities of the type 'object.property' in a Class 12 Method MUST be of the "
               "type "
               "'R.property' or 'S.property'";
    if (code == "B30" || code == "B32")
        return "This is because 'R', 'R.', 'S' and 'S.' are NOT allowed anywhere in a Class " + calling +
               " Method.";
    if (code == "B31")
        return "This is because in this context 'cx' is an OBJECT and you cannot carry out mathematical "
               "operations on an Object.";
    if (code == "B33")
        return "This is because Class 11, 12, 14, 21, 22, 24 and " + calling +
               " Methods MUST call Objects (such as 'Cx') NOT quantities such as 'cx.property'.";
    if (code == "B39")
        return "This is because in this context 'R' and 'cx' are OBJECTS and you cannot carry out "
               "mathematical "
               "operations on an Object.";
    if (code == "B41")
        return "This is because a Class 11, Class 12 or Class " + calling +
               " Method MUST call an Object number NOT a quantity such as 'R.property' or 'cx.property'. "
               "This may "
               "appear a little arbitrary but like the grammar of the English language that is the way it is "
               "(there are actually complicated technical reasons why this is the case)";
    return {};
}

// A cell finding that its named exception lets pass.
bool callChecksExempt(const std::string& code, const std::string& calledName) {
    // B9 lets a class 2 Method call a Method named simulator in any letter case. B39 passes only
    // for the exact spelling "ObjectNumber", since no lowering is applied.
    if (code == "B9") return lowerCaseText(calledName) == "simulator";
    if (code == "B39") return calledName == "ObjectNumber";
    return false;
}

// Builds the prefix of call and unknown-class findings; forbidden-word findings build their own
// prefix.
std::string callChecksCodeText(const std::string& code) {
    // Only B4's code text carries a blank at its end.
    return " * Error " + code + (code == "B4" ? ": " : ":");
}

// The exemption test comes first, so an exempt code produces neither sentences nor a reason.
// parameters is passed on by reference to the forbidden-word check.
std::string callChecksFinding(const CallFinding& finding, std::string& parameters, const std::string& ownName,
                              const std::string& calledName, std::int32_t callingClass,
                              std::int32_t calledClass) {
    const std::string code = finding.code;
    if (callChecksExempt(code, calledName)) return {};
    const std::string called = std::to_string(calledClass);
    const std::string calling = std::to_string(callingClass);
    switch (finding.kind) {
        case CallFindingKind::forbiddenWords: {
            const std::string sentences = MethodParametersForbiddenReportPVBS(
                parameters, finding.words, ownName, calledName, callingClass, calledClass);
            // A forbidden-word finding is written only when at least one listed word was found
            // among the parameters.
            if (sentences.empty()) return {};
            return " * Error " + code + ": " + sentences + callChecksReason(code, callingClass) + kBlankLine;
        }
        case CallFindingKind::forbiddenCall:
        case CallFindingKind::notCurrentlyAllowedCall: {
            const char* lead = finding.kind == CallFindingKind::forbiddenCall
                                   ? "You are NOT allowed to call a Class "
                                   : "You are not CURRENTLY allowed to call a Class ";
            return callChecksCodeText(code) + lead + called + " Method such as '" + calledName +
                   "' from a Class " + calling + " Method such as '" + ownName + "'" + kBlankLine;
        }
        case CallFindingKind::unknownCalledClass:
            return callChecksCodeText(code) + "The Method '" + calledName + "' is of Class " + called +
                   " but that class does NOT exist!" + kBlankLine;
    }
    // Reached only if kind holds a value outside the enum.
    return {};
}

// Comparison is on the lowered text, so "R", "Cx" and "cx" all count as simple words.
bool callChecksIsSimpleWord(const std::string& parameter) {
    static const char* const kSimpleWords[] = {"r", "s", "ax", "bx", "cx", "dx", "1", "2", "3", "4"};
    const std::string lower = lowerCaseText(parameter);
    for (const char* word : kSimpleWords) {
        if (lower == word) return true;
    }
    return false;
}

// The parts of a "k for n steps" parameter, 1 to 4; missing parts are empty.
std::string callChecksPart(const std::vector<std::string>& parts, std::size_t n) {
    // n counts from 1. Example: parts {"3", "for"} with n = 3 gives 2 < 2, false, so an empty part
    // is returned and the later checks report it.
    return n - 1 < parts.size() ? parts[n - 1] : std::string();
}

// Checks a "k for n steps" parameter split on spaces. Example: "3 for 5 steps" yields parts 3,
// for, 5 and steps and no finding. Each of the four parts is checked on its own, so one parameter
// can collect several of H3 to H7. Only the first part is trimmed.
std::string callChecksStepParameter(const std::string& calledName, const std::string& parameter) {
    const std::vector<std::string> parts = splitText(parameter, " ");
    const std::string first = trimSpaces(callChecksPart(parts, 1));
    std::string findings;
    if (lowerCaseText(calledName) == "wait") {
        std::string vetted = first;
        // The vetting function gets a copy, so the message below still quotes the first part as
        // written. Only Wait checks its first part against the limits 1 and 7; all other callees
        // need digits only (H4).
        if (!NumericLimitsVetLUVB(vetted, 1, 7))
            findings +=
                " * Error H3: Parameter is '" + parameter +
                "'. The FIRST Part of the Class 34 Method 'Wait' MUST be an Object Number such as '3' "
                "and NOT '" +
                first + "' as appears here." + kBlankLine;
    } else if (!StringContainsOnlyLSH(first, "0123456789")) {
        findings +=
            " * Error H4: Parameter is '" + parameter +
            "'. The FIRST Part of a Class 34 complex parameter MUST be an integer such as '3' or '5' etc "
            "and NOT '" +
            first + "' as appears here." + kBlankLine;
    }
    const std::string second = callChecksPart(parts, 2);
    // The keywords "for" and "steps" are compared after lowering, so "For" and "STEPS" pass.
    if (lowerCaseText(second) != "for")
        findings += " * Error H5: Parameter is '" + parameter +
                    "'. The SECOND Part of a Class 34 complex parameter MUST be 'for' and NOT '" + second +
                    "' as appears here." + kBlankLine;
    const std::string third = callChecksPart(parts, 3);
    if (!StringContainsOnlyLSH(third, "0123456789"))
        findings +=
            " * Error H6: Parameter is '" + parameter +
            "'. The THIRD Part of a Class 34 complex parameter MUST be an integer such as '3' or '5' etc "
            "and NOT '" +
            third + "' as appears here." + kBlankLine;
    const std::string fourth = callChecksPart(parts, 4);
    if (lowerCaseText(fourth) != "steps")
        findings += " * Error H7: Parameter is '" + parameter +
                    "'. The LAST Part of a Class 34 complex parameter MUST be 'steps' and NOT '" + fourth +
                    "' as appears here." + kBlankLine;
    return findings;
}

// Shared text of H2 and H8; only the code differs.
std::string callChecksAllowedWords(const char* code, const std::string& parameter) {
    return std::string(" * Error ") + code + ": Parameter is '" + parameter +
           "'. The ONLY parameters allowed in principle are 'R.property', 'S.property', 'ax', 'bx', 'cx', "
           "'dx', "
           "'R', 'S', '1', '2', '3' or '4'" +
           kBlankLine;
}

}  // namespace

// G1 is added first and kept in every outcome. A library id counts as found only when it is 11
// characters long and not the not-found marker. The id lookup uses the lowered name while the
// current-number lookup below uses calledName as given.
std::string MethodPresentReportPVBS(const std::string& methodId, const std::string& calledName) {
    try {
        std::string findings;
        const std::string ownName = compiledMethodOwnName(methodId);
        if (!ownName.empty() && lowerCaseText(calledName) == lowerCaseText(ownName))
            findings += " * Error G1: The Method '" + calledName +
                        "' must NOT call itself - recursion is not currently permitted" + kBlankLine;
        const std::string libraryId = QuoIDFromShortNamePVBS("METHODS", lowerCaseText(calledName));
        const bool inLibrary = libraryId.size() == 11 && libraryId != kShortNameNotFound;
        // A current number of at least 1 means the Method is in the current environment, so only a
        // possible G1 is returned; otherwise G2 names the environment in CurrentQuosGP.
        if (inLibrary && QuoCurrentNumberFromShortNamePVBS("METHODS", calledName) >= 1) return findings;
        if (!inLibrary) {
            findings +=
                " * Error G3: The Method '" + calledName +
                "' does NOT exist. Please rectify this by removing references to it in this Method or by "
                "adding '" +
                calledName + "' to the Library" + kBlankLine;
        } else {
            findings += " * Error G2: The Method '" + calledName +
                        "' IS present in the Library but is NOT present in the current environment '" +
                        CurrentQuosGP.strEnvironmentName + "' .Please rectify this in the Library" +
                        kBlankLine;
        }
        return findings;
    } catch (...) {
        reportCurrentException("MethodPresentReportPVBS", kCallChecksModule);
        return {};
    }
}

// B1 comes first, then the cell's findings in matrix order. parameters is a reference that the
// bracket check may change, and later findings of the same cell see that changed text. On an
// exception the findings gathered so far are returned.
std::string MethodClassCompatibilityReportPVBS(std::string& parameters, const std::string& ownName,
                                               const std::string& calledName, std::int32_t callingClass,
                                               std::int32_t calledClass) {
    std::string findings;
    try {
        // Classes 3, 13 and 23 take no parameters, so any non-empty text is reported, whichever
        // class calls them.
        if (!parameters.empty() && (calledClass == 3 || calledClass == 13 || calledClass == 23))
            findings += " * Error B1: There must be NO parameters in a Class " + std::to_string(calledClass) +
                        " Method such as '" + calledName + "'" + kBlankLine;
        for (const CallFinding& finding :
             callChecksMatrixCell(callingClass, callChecksCalledGroup(calledClass))) {
            findings +=
                callChecksFinding(finding, parameters, ownName, calledName, callingClass, calledClass);
        }
        return findings;
    } catch (...) {
        reportCurrentException("MethodClassCompatibilityReportPVBS", kCallChecksModule);
        return findings;
    }
}

// Each listed word found among the parameters adds one sentence, and sentences are joined without
// a separator. Example: list "3 4" with parameters "3,4" yields two sentences back to back.
std::string MethodParametersForbiddenReportPVBS(std::string& parameters, const std::string& wordList,
                                                const std::string& ownName, const std::string& calledName,
                                                std::int32_t callingClass, std::int32_t calledClass) {
    std::string sentences;
    try {
        for (const std::string& word : splitText(wordList, " ")) {
            // Empty entries from repeated spaces in the list are skipped.
            if (word.empty() || !CheckIfVariablePresentInsideBracketsPVBS(parameters, word)) continue;
            sentences += "The variable '" + word + "' must NOT appear as a parameter in a Class " +
                         std::to_string(calledClass) + " Method such as '" + calledName +
                         "' called from a Class " + std::to_string(callingClass) + " Method such as '" +
                         ownName + "'.";
        }
        return sentences;
    } catch (...) {
        reportCurrentException("MethodParametersForbiddenReportPVBS", kCallChecksModule);
        return sentences;
    }
}

// A word ending in '.' matches any parameter that starts with it, so "R." matches "R.speed". Other
// words need exact, case-sensitive equality, so "r" does not match "R". A match in any one
// comma-separated parameter returns true.
bool CheckIfVariablePresentInsideBracketsPVBS(std::string& parameters, const std::string& word) {
    try {
        // Runs before the split. Because parameters is a reference, whatever this call changes
        // stays with the caller and with the checks of the following words.
        ReplaceMultipleCharactersLSH(parameters, " ", 0);
        const bool prefixWord = !word.empty() && word.back() == '.';
        for (const std::string& parameter : splitText(parameters, ",")) {
            if (prefixWord ? parameter.rfind(word, 0) == 0 : parameter == word) return true;
        }
        return false;
    } catch (...) {
        reportCurrentException("CheckIfVariablePresentInsideBracketsPVBS", kCallChecksModule);
        return false;
    }
}

// parameter is trimmed in place, so the caller keeps the trimmed text. Any parameter containing a
// dot goes to the object.property checks whatever the called class.
std::string MethodSimpleParameterReportPVBS(const std::string& calledName, std::string& parameter,
                                            std::int32_t calledClass) {
    try {
        parameter = trimSpaces(parameter);
        if (parameter.find('.') != std::string::npos)
            return ObjectDotPropertyReportPVBS(parameter, calledName);
        // NextStep is matched in any letter case and exempts its parameters from H2 and, outside
        // class 34, from H8.
        const bool nextStep = lowerCaseText(calledName) == "nextstep";
        switch (calledClass) {
            case 1:
            case 2:
            case 11:
            case 12:
            case 14:
                if (!callChecksIsSimpleWord(parameter) && !nextStep)
                    return callChecksAllowedWords("H2", parameter);
                return {};
            case 3:
            case 13:
            case 23:
                // For these classes an empty parameter is accepted, and any other text gives H1.
                if (parameter.empty()) return {};
                return " * Error H1: NO Parameter is allowed in this Class " + std::to_string(calledClass) +
                       " Method. This should have been found previously" + kBlankLine;
            case 21:
            case 22:
            case 24:
                if (callChecksIsSimpleWord(parameter)) return {};
                // lngMethodClassGP is the class of the Method being compiled. In a class 34 Method
                // the step-grammar check runs before the NextStep test, so NextStep parameters are
                // checked there too.
                if (lngMethodClassGP == 34) return callChecksStepParameter(calledName, parameter);
                if (nextStep) return {};
                return callChecksAllowedWords("H8", parameter);
            // Any other class, 30 and 34 included, gives no finding here.
            default:
                return {};
        }
    } catch (...) {
        reportCurrentException("MethodSimpleParameterReportPVBS", kCallChecksModule);
        return {};
    }
}

}  // namespace quovix
