#include "language/prjFunctionalAnalysis.h"

#include <algorithm>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "engine/Constants.h"
#include "language/CurrentEnvironment.h"
#include "language/CurrentNumberLookups.h"
#include "language/prjMethodCallChecks.h"
#include "language/prjPatternConformity.h"
#include "library/prjLibraryLookups.h"

namespace quovix {
namespace {

using engine::InstructionRecord;

constexpr const char* kKernelModule = "prjFunctionalAnalysis";

// Largest values the record's fields carry into an instruction word.
constexpr std::int32_t kKernelMaxJumpTarget = 16;  // Goto holds 0 to 15
// Property numbers up to 31 fit the Prop1, Prop2 and EPrp fields; 32 gives P15 and zeroes the
// line.
constexpr std::int32_t kKernelMaxPropertyNumber = 31;
// Called Method numbers up to 127 fit the Method field; a larger number gives P16 and zeroes the
// line.
constexpr std::int32_t kKernelMaxMethodNumber = 127;
// Objects 1 to 7 are stored as 0 to 6 in RHS1 or RHS2.
constexpr std::int32_t kKernelMaxObjectNumber = 7;

enum class EntryType { none, method, objectProperty, simple };

// Working values of one line.
struct KernelLine {
    InstructionRecord record{};
    std::string line;
    std::vector<std::string> words;  // without a leading "if"
    std::size_t wordCount = 0;       // counted before the "if" is taken away
    // True when the first word is not a register; the whole line is then a Method call, such as
    // "Wait 3 for 39 steps".
    bool standalone = false;
    // The Method a call line names, also quoted in the S findings.
    std::string calledName;
    bool unreadable = false;  // a value the record cannot hold: the record is zeroed
};

// The state that every line of one Method shares; errorFlag and report belong to the caller and
// outlive the context.
struct KernelContext {
    std::int32_t methodClass;
    std::string methodId;
    std::string ownName;
    std::size_t lineCount;
    bool& errorFlag;
    std::string& report;

    // An empty text counts as no finding, so callers can pass the result of any report function
    // straight in; any other text sets errorFlag.
    void add(const std::string& text) {
        if (text.empty()) return;
        errorFlag = true;
        report += text;
    }
};

// The four classes in which cx is an Object: only in them may an operand read cx.Property, and
// only in them is a bare cx on the right forbidden.
bool kernelObjectClass(std::int32_t methodClass) {
    return methodClass == 13 || methodClass == 14 || methodClass == 23 || methodClass == 24;
}

// A bracket makes a call only when calls are allowed and the "(" comes first, so "Max(ax,bx)" is a
// method, "r.Speed" is objectProperty and "ax" is simple. ")x(", or any bracketed word where calls
// are not allowed, is none.
EntryType kernelEntryType(const std::string& word, bool methodAllowed) {
    const std::size_t open = word.find('(');
    const std::size_t close = word.find(')');
    if (methodAllowed && open != std::string::npos && (close == std::string::npos || open < close))
        return EntryType::method;
    if (word.find('.') != std::string::npos) return EntryType::objectProperty;
    if (word.find_first_of(".()") == std::string::npos) return EntryType::simple;
    return EntryType::none;
}

std::string kernelClassMethodTail(const KernelContext& ctx) {
    return "' is NOT acceptable in this Class " + std::to_string(ctx.methodClass) + " Method (ie '" +
           ctx.ownName + "')" + kBlankLine;
}

std::string kernelEntryTypeError(const char* code, const std::string& typeText, const KernelContext& ctx) {
    return std::string(" * Error ") + code + ": The Entry Type '" + typeText + kernelClassMethodTail(ctx);
}

// A whole number in a range, else nothing (also for texts that are no number).
std::optional<std::int32_t> kernelNumberIn(const std::string& text, std::int32_t low, std::int32_t high) {
    const std::optional<std::int32_t> value = compilerWholeNumber(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// The jump target of an if-line; "Out" jumps past the last line.
void kernelJumpTarget(KernelLine& kl, KernelContext& ctx, const std::string& target) {
    std::int32_t jumpTo = 0;
    // "Out" in any case jumps to lineCount + 1, so a 10-line Method stores Goto 10. In a Method of
    // 16 or more lines, Out passes 16 and gets N9 below.
    if (lowerCaseText(target) == "out") {
        jumpTo = static_cast<std::int32_t>(ctx.lineCount) + 1;
    } else if (const std::optional<std::int32_t> value = compilerWholeNumber(target);
               value && *value >= 1 && *value <= engine::METHOD_LINES_MAX) {
        jumpTo = *value;
    } else {
        ctx.add(" * Error N10: The jump target '" + target + "' is NOT a line number" + kBlankLine);
        kl.unreadable = true;
        return;
    }
    if (jumpTo > kKernelMaxJumpTarget) {
        ctx.add(" * Error N9: The jump target '" + target + "' lies beyond line " +
                std::to_string(kKernelMaxJumpTarget) + ", the furthest line that an instruction can jump to" +
                kBlankLine);
        kl.unreadable = true;
        return;
    }
    kl.record[engine::fieldGoto] = jumpTo - 1;
}

// A current property number into a record field, when the field can hold it.
void kernelPropertyNumber(KernelLine& kl, KernelContext& ctx, int field, const std::string& property,
                          std::int32_t number) {
    // Only the upper limit is tested here, so any number of 31 or less is stored as given.
    if (number > kKernelMaxPropertyNumber) {
        ctx.add(" * Error P15: The Property '" + property + "' is number " + std::to_string(number) +
                " of this environment but an instruction can only hold the numbers 1 to " +
                std::to_string(kKernelMaxPropertyNumber) + kBlankLine);
        kl.unreadable = true;
        return;
    }
    kl.record[field] = number;
}

void kernelObjectNumberRange(KernelLine& kl, KernelContext& ctx, const std::string& text) {
    ctx.add(" * Error S3: The Object number '" + text + "' in '" + kl.calledName + "' is NOT between 1 and " +
            std::to_string(kKernelMaxObjectNumber) + kBlankLine);
    kl.unreadable = true;
}

void kernelStepCountRange(KernelLine& kl, KernelContext& ctx, const std::string& text) {
    ctx.add(" * Error S4: The number of steps '" + text + "' in '" + kl.calledName +
            "' is NOT between 1 and " + std::to_string(engine::STEPS_MAX) + kBlankLine);
    kl.unreadable = true;
}

// RHS1 from the object number k of "k for n steps" or of a step command.
void kernelFirstObject(KernelLine& kl, KernelContext& ctx, const std::string& text) {
    const std::string trimmed = trimSpaces(text);
    std::optional<std::int32_t> object;
    // Only digits are read, so "-1", "3a", "0" and "8" all end in S3; a good object is stored one
    // lower.
    if (StringContainsOnlyLSH(trimmed, "0123456789"))
        object = kernelNumberIn(trimmed, 1, kKernelMaxObjectNumber);
    if (!object) return kernelObjectNumberRange(kl, ctx, trimmed);
    kl.record[engine::fieldRHS1] = *object - 1;
}

void kernelStepCount(KernelLine& kl, KernelContext& ctx, const std::string& text) {
    const std::string trimmed = trimSpaces(text);
    std::optional<std::int32_t> steps;
    // The step count is read the same way: digits only, 1 to STEPS_MAX, and stored one lower.
    if (StringContainsOnlyLSH(trimmed, "0123456789")) steps = kernelNumberIn(trimmed, 1, engine::STEPS_MAX);
    if (!steps) return kernelStepCountRange(kl, ctx, trimmed);
    kl.record[engine::fieldSteps] = *steps - 1;
}

std::string kernelPart(const std::vector<std::string>& parts, std::size_t n) {
    // n counts from 1; a missing part, and n = 0 (where n - 1 wraps), give an empty text.
    return n - 1 < parts.size() ? parts[n - 1] : std::string();
}

// "k for n steps" (the Wait form, and any one-parameter step command).
void kernelWaitParameter(KernelLine& kl, KernelContext& ctx, const std::string& parameters) {
    // For "3 for 39 steps" the parts are "3", "for", "39", "steps". The object is read first, so a
    // bad object gives S3 even when the form is right. "steps" must be in lower case, while "for"
    // may be in any case.
    const std::vector<std::string> parts = splitText(parameters, " ");
    kernelFirstObject(kl, ctx, kernelPart(parts, 1));
    const std::string joined =
        lowerCaseText(kernelPart(parts, 1)) + " " + lowerCaseText(kernelPart(parts, 2));
    if (joined.size() >= 3 && joined.compare(joined.size() - 3, 3, "for") == 0 &&
        kernelPart(parts, 4) == "steps") {
        kernelStepCount(kl, ctx, kernelPart(parts, 3));
    } else {
        ctx.add(std::string(" * Error P5: Entire Line MUST read like 'Wait 3 for 39 steps'") + kCrLf);
    }
}

// "for n steps": a step command that names no object.
void kernelStepsOnlyParameter(KernelLine& kl, KernelContext& ctx, const std::string& parameters) {
    const std::vector<std::string> parts = splitText(parameters, " ");
    // The line must have exactly three parts, "for", a count and "steps"; anything else gets P5.
    if (parts.size() == 3 && lowerCaseText(parts[0]) == "for" && parts[2] == "steps") {
        kernelStepCount(kl, ctx, parts[1]);
    } else {
        ctx.add(std::string(" * Error P5: Entire Line MUST read like 'Wait 3 for 39 steps'") + kCrLf);
    }
}

void kernelConstantParameter(KernelLine& kl, KernelContext& ctx, const std::string& parameters) {
    // The test looks for "e." anywhere, in any case. The property is the text after the dot up to
    // ")", so "E.Gravity" gives "Gravity".
    if (lowerCaseText(parameters).find("e.") == std::string::npos) {
        ctx.add(
            " * Error P2: 'Constant' is a special Method and it MUST be of the form 'LHS = "
            "Constant(E.Property)' so the contents of the brackets, namely '" +
            parameters + "' are unacceptable" + kBlankLine);
        return;
    }
    const std::string property = SplitLeftLSH(SplitRightLSH(parameters, "."), ")");
    const std::int32_t number = QuoCurrentEnvNumberFromShortNamePVBS("PROPERTIES", property);
    // Only the Environment's own property number is used and it goes into EPrp. P3 and P4 add
    // findings but leave the line readable with EPrp 0.
    if (number >= 1) return kernelPropertyNumber(kl, ctx, engine::fieldEPrp, property, number);
    if (QuoLibraryNumberFromShortNamePVBS("PROPERTIES", property) < 0) {
        ctx.add(" * Error P3: The Property '" + property +
                "' does NOT exist. Please rectify this by making changes to this Method or by adding '" +
                property + "' in the Library" + kBlankLine);
    } else {
        const std::string& env = CurrentQuosGP.strEnvironmentName;
        ctx.add(
            " * Error P4: The Property '" + property +
            "' DOES exist but is NOT present as a property of the environment '" + env +
            "' (it may well be present in Objects that are in '" + env +
            "' but that is a different matter). Please rectify this either here or by adding the Property "
            "to '" +
            env + "' in the Library" + kBlankLine);
    }
}

void kernelParameterInto(KernelLine& kl, KernelContext& ctx, const std::string& parameter, int codeField,
                         int propertyField) {
    // Both values start at 0, so a parameter without a dot stores property 0.
    std::int32_t code = 0;
    std::int32_t property = 0;
    MethodParameterValueSetPVBS(parameter, ctx.methodClass, kl.calledName, ctx.errorFlag, ctx.report, code,
                                property);
    kl.record[codeField] = code;
    kernelPropertyNumber(kl, ctx, propertyField, SplitRightLSH(parameter, "."), property);
}

void kernelOneParameter(KernelLine& kl, KernelContext& ctx, std::string& parameters,
                        std::int32_t calledClass) {
    const std::string called = lowerCaseText(kl.calledName);
    // A class 34 step command such as "for 20 steps" names no object; for it the simple parameter
    // report is skipped.
    const bool stepsOnly = ctx.methodClass == 34 && called != "wait" &&
                           lowerCaseText(kernelPart(splitText(trimSpaces(parameters), " "), 1)) == "for";
    if (!stepsOnly) ctx.add(MethodSimpleParameterReportPVBS(kl.calledName, parameters, calledClass));
    // The order decides the form: Constant, then Wait, then steps only, then any class 34
    // parameter containing a blank as the Wait form, and otherwise an operand into RHS1 and Prop1.
    if (called == "constant") return kernelConstantParameter(kl, ctx, parameters);
    if (called == "wait") return kernelWaitParameter(kl, ctx, parameters);
    if (stepsOnly) return kernelStepsOnlyParameter(kl, ctx, trimSpaces(parameters));
    if (ctx.methodClass == 34 && parameters.find(' ') != std::string::npos)
        return kernelWaitParameter(kl, ctx, parameters);
    kernelParameterInto(kl, ctx, parameters, engine::fieldRHS1, engine::fieldProp1);
}

void kernelTwoParameters(KernelLine& kl, KernelContext& ctx, const std::string& parameters,
                         std::int32_t calledClass) {
    // Only reached with exactly two parameters, so there is one comma to split at.
    std::string first = SplitLeftLSH(parameters, ",");
    std::string second = SplitRightLSH(parameters, ",");
    if (ctx.methodClass == 34) {
        // A step command: a bare object number, then "j for n steps".
        kernelFirstObject(kl, ctx, first);
        ctx.add(MethodSimpleParameterReportPVBS(kl.calledName, second, calledClass));
        // Both values start at -1. When S1 or S2 fails to read a part, that part stays -1 and the
        // line is zeroed without a further finding.
        std::int32_t object = -1;
        std::int32_t steps = -1;
        SimulatorSecondParameterValueSetPVBS(second, ctx.methodClass, kl.calledName, ctx.errorFlag,
                                             ctx.report, object, steps);
        const std::vector<std::string> parts = splitText(second, " ");
        if (object < 0 || steps < 0) {
            kl.unreadable = true;
        } else if (object < 1 || object > kKernelMaxObjectNumber) {
            kernelObjectNumberRange(kl, ctx, trimSpaces(kernelPart(parts, 1)));
        } else if (steps < 1 || steps > engine::STEPS_MAX) {
            kernelStepCountRange(kl, ctx, trimSpaces(kernelPart(parts, 3)));
        } else {
            kl.record[engine::fieldRHS2] = object - 1;
            kl.record[engine::fieldSteps] = steps - 1;
        }
        return;
    }
    ctx.add(MethodSimpleParameterReportPVBS(kl.calledName, first, calledClass));
    kernelParameterInto(kl, ctx, first, engine::fieldRHS1, engine::fieldProp1);
    ctx.add(MethodSimpleParameterReportPVBS(kl.calledName, second, calledClass));
    kernelParameterInto(kl, ctx, second, engine::fieldRHS2, engine::fieldProp2);
}

void kernelCallBranch(KernelLine& kl, KernelContext& ctx) {
    // Every call line gets type 7, even when it is zeroed later.
    kl.record[engine::fieldType] = 7;
    ctx.add(MethodPresentReportPVBS(ctx.methodId, kl.calledName));
    const std::int32_t number = QuoCurrentNumberFromShortNamePVBS("METHODS", kl.calledName);
    // A standalone call takes everything after its first blank, so "Wait 3 for 39 steps" gives "3
    // for 39 steps". Otherwise the parameters are the text between the brackets of the third word,
    // so "ax = Max(bx,cx)" gives "bx,cx".
    std::string parameters = kl.standalone ? trimSpaces(SplitRightLSH(kl.line, " "))
                                           : StringBetweenCharactersLSH(wordAt(kl.words, 2), "(", ")");
    ctx.add(MethodCommasReportPVBS(parameters, number));
    // The number is stored before its range is tested; a number that is too large then zeroes the
    // line.
    kl.record[engine::fieldMethod] = number;
    if (number > kKernelMaxMethodNumber) {
        ctx.add(" * Error P16: The Method '" + kl.calledName + "' is number " + std::to_string(number) +
                " of this environment but an instruction can only call the numbers 0 to " +
                std::to_string(kKernelMaxMethodNumber) + kBlankLine);
        kl.unreadable = true;
    }
    const auto& classes = CurrentQuosGP.lngMethodClasses;
    // An unknown Method gives the called class -1 for the compatibility and simple parameter
    // reports.
    const std::int32_t calledClass =
        number >= 1 && static_cast<std::size_t>(number) < classes.size() ? classes[number] : -1;
    ctx.add(MethodClassCompatibilityReportPVBS(parameters, ctx.ownName, kl.calledName, ctx.methodClass,
                                               calledClass));
    // An empty part, as in "ax,,bx", counts -1 and falls to the default with three or more
    // parameters. There it gets P6, unless the called Method is "simulator".
    switch (MethodParametersNumberOfPVBS(parameters)) {
        case 0:
            return;
        case 1:
            return kernelOneParameter(kl, ctx, parameters, calledClass);
        case 2:
            return kernelTwoParameters(kl, ctx, parameters, calledClass);
        default:
            if (lowerCaseText(kl.calledName) != "simulator")
                ctx.add(" * Error P6: The contents of the brackets '" + parameters +
                        "' appear to have too many commas" + kBlankLine);
    }
}

// One operand (word 3 or word 5) into its code and property fields.
void kernelOperand(KernelLine& kl, KernelContext& ctx, const std::string& word, EntryType type, bool first) {
    const int codeField = first ? engine::fieldRHS1 : engine::fieldRHS2;
    const int propertyField = first ? engine::fieldProp1 : engine::fieldProp2;
    if (type == EntryType::none) {
        ctx.add(kernelEntryTypeError(first ? "P10" : "P13", "", ctx));
        return;
    }
    if (type == EntryType::simple) {
        // MethodInstructionPVBS may already have reported D1, and P9 or P12 is added after it.
        const std::int32_t code =
            MethodInstructionPVBS(word, ctx.methodClass, kl.calledName, ctx.errorFlag, ctx.report);
        if (code >= 0) {
            kl.record[codeField] = code;
        } else {
            ctx.add(std::string(" * Error ") + (first ? "P9" : "P12") + ": The Entry '" + word +
                    kernelClassMethodTail(ctx));
        }
        return;
    }
    // An empty called name means the Constant exemption never applies here. An "E.x" operand
    // therefore always gets K6 and leaves the fields unchanged.
    const std::string findings = ObjectDotPropertyReportPVBS(word, "");
    if (!findings.empty()) return ctx.add(findings);
    const std::string entity = lowerCaseText(SplitLeftLSH(word, "."));
    const std::string property = SplitRightLSH(word, ".");
    std::int32_t code = 0;
    // R gives code 4, S gives code 5, and Cx gives code 2, but only in the four object classes. Cx
    // elsewhere gets P7 or P11, and any other entity gets P8.
    if (entity == "r") {
        code = 4;
    } else if (entity == "s") {
        code = 5;
    } else if (entity == "cx" && kernelObjectClass(ctx.methodClass)) {
        code = 2;
    } else {
        ctx.add(kernelEntryTypeError(entity == "cx" ? (first ? "P7" : "P11") : "P8", "Object.Property", ctx));
        return;
    }
    kl.record[codeField] = code;
    kernelPropertyNumber(kl, ctx, propertyField, property,
                         QuoCurrentNumberFromShortNamePVBS("PROPERTIES", property));
}

void kernelOperator(KernelLine& kl, KernelContext& ctx, const std::string& word) {
    static const char* const kOperators[] = {"+", "-", "*", "/"};
    // The operator's position in the list becomes Opr: "+" is 0 and "/" is 3. Any other word gets
    // P14 and leaves Opr 0.
    for (std::int32_t i = 0; i < 4; ++i) {
        if (word == kOperators[i]) {
            kl.record[engine::fieldOpr] = i;
            return;
        }
    }
    ctx.add(" * Error P14: Cannot cope with '" + word + "'" + kBlankLine);
}

InstructionRecord kernelTranslateLine(const std::string& source, std::size_t lineNumber, KernelContext& ctx) {
    KernelLine kl;
    kl.line = trimSpaces(source);
    ReplaceMultipleCharactersLSH(kl.line, " ", 1);
    kl.line = RemoveSpacesBetweenBracketsPVBS(kl.line);
    // The line entry is added directly, not through add, so it never sets errorFlag.
    ctx.report += reportLineEntry(lineNumber, kl.line);
    if (MethodLineContainsForbiddenCxPVBS(kl.line, ctx.methodClass)) {
        ctx.add(" * Error P1: A Class " + std::to_string(ctx.methodClass) + " Method such as '" +
                ctx.ownName +
                "' must NOT contain 'cx' on the right hand side (it IS allowed to contain 'cx.'). This is "
                "because in this context, 'Cx' is an OBJECT" +
                kBlankLine);
    }
    kl.words = compilerWords(kl.line);
    kl.wordCount = kl.words.size();
    // The comparison is the third word and the jump target the ninth, counted with "if". Only "<"
    // (type 2) and ">=" (type 3) set a type; the checks below still use the count that includes
    // "if".
    if (kl.wordCount >= 1 && lowerCaseText(kl.words[0]) == "if") {
        const std::string& comparison = wordAt(kl.words, 2);
        if (comparison == "<") kl.record[engine::fieldType] = 2;
        if (comparison == ">=") kl.record[engine::fieldType] = 3;
        kernelJumpTarget(kl, ctx, wordAt(kl.words, 8));
        // Only the leading word: names that end in "if" stay whole.
        kl.line = trimSpaces(SplitRightLSH(kl.line, " "));
        kl.words = compilerWords(kl.line);
    }
    // A register first sets LHS, from ax = 0 to dx = 3. Any other first word makes the line a
    // standalone call of that name.
    if (kl.wordCount >= 1) {
        static const char* const kRegisters[] = {"ax", "bx", "cx", "dx"};
        const std::string first = lowerCaseText(wordAt(kl.words, 0));
        const auto* reg = std::find_if(std::begin(kRegisters), std::end(kRegisters),
                                       [&first](const char* r) { return first == r; });
        if (reg != std::end(kRegisters)) {
            kl.record[engine::fieldLHS] = static_cast<std::int32_t>(reg - std::begin(kRegisters));
        } else {
            kl.standalone = true;
            kl.calledName = trimSpaces(wordAt(kl.words, 0));
        }
    }
    bool done = false;
    // For example "ax = bx + 1" gives LHS 0, RHS1 1 from "bx", RHS2 6 from "1" and Opr 0. "ax =
    // Max(bx,cx)" instead goes to the call branch and reads no second operand.
    if (kl.standalone) {
        kernelCallBranch(kl, ctx);
        done = true;
    } else if (kl.wordCount >= 3) {
        const std::string& operand = wordAt(kl.words, 2);
        const EntryType type = kernelEntryType(operand, true);
        if (type == EntryType::method) {
            kl.calledName = trimSpaces(SplitLeftLSH(operand, "("));
            kernelCallBranch(kl, ctx);
            done = true;
        } else {
            kernelOperand(kl, ctx, operand, type, true);
        }
    }
    if (!done && kl.wordCount >= 5) {
        const std::string& operand = wordAt(kl.words, 4);
        // The second operand is read with calls not allowed, so a call in fifth place is none and
        // gets P13.
        kernelOperand(kl, ctx, operand, kernelEntryType(operand, false), false);
        kernelOperator(kl, ctx, wordAt(kl.words, 3));
    }
    // A zeroed line still reports all its findings. Element 0 of every record is set to 0,
    // whatever the line held.
    if (kl.unreadable) kl.record.fill(0);
    kl.record[0] = 0;
    return kl.record;
}

}  // namespace

InstructionTable QuovixBasicToInstructionsKernelPVBS(const std::vector<std::string>& lines,
                                                     const std::string& methodId, bool& errorFlag,
                                                     std::string& report, std::int32_t methodClass) {
    InstructionTable table{};
    try {
        // Lines past METHOD_LINES_MAX are not translated and their records stay zero; the caller
        // reports them as L3.
        const std::size_t last =
            lines.empty() ? 0 : std::min<std::size_t>(lines.size() - 1, engine::METHOD_LINES_MAX);
        KernelContext ctx{methodClass, methodId, compiledMethodOwnName(methodId), last, errorFlag, report};
        for (std::size_t l = 1; l <= last; ++l) {
            try {
                table[l] = kernelTranslateLine(lines[l], l, ctx);
            } catch (...) {
                // One unreadable line must not stop the rest.
                reportCurrentException("QuovixBasicToInstructionsKernelPVBS", kKernelModule);
                table[l] = InstructionRecord{};
                errorFlag = true;
            }
        }
        return table;
    } catch (...) {
        reportCurrentException("QuovixBasicToInstructionsKernelPVBS", kKernelModule);
        return table;
    }
}

// Only the four object classes are tested. A line with both brackets is exempt, and the right side
// is the text after ">=" or "<" if either is there, else the whole line.
bool MethodLineContainsForbiddenCxPVBS(const std::string& line, std::int32_t methodClass) {
    try {
        if (!kernelObjectClass(methodClass)) return false;
        if (line.find('(') != std::string::npos && line.find(')') != std::string::npos) return false;
        std::string rightSide = line;
        if (line.find(">=") != std::string::npos) {
            rightSide = SplitRightLSH(line, ">=");
        } else if (line.find('<') != std::string::npos) {
            rightSide = SplitRightLSH(line, "<");
        }
        // A blank is appended so that a "cx" ending the line matches, as in "ax = cx". "cx.Speed"
        // does not match.
        return (rightSide + " ").find(" cx ") != std::string::npos;
    } catch (...) {
        reportCurrentException("MethodLineContainsForbiddenCxPVBS", kKernelModule);
        return false;
    }
}

std::string MethodCommasReportPVBS(const std::string& parameters, std::int32_t methodNumber) {
    try {
        const auto& classes = CurrentQuosGP.lngMethodClasses;
        const auto& names = CurrentQuosGP.strMethodNames;
        // An unknown or out-of-table number gives no finding. A missing name leaves the quoted
        // name blank.
        if (methodNumber < 1 || static_cast<std::size_t>(methodNumber) >= classes.size()) return {};
        const long commas = StringCountLSH(parameters, ",");
        const std::int32_t calledClass = classes[methodNumber];
        const std::string calledName =
            static_cast<std::size_t>(methodNumber) < names.size() ? names[methodNumber] : std::string();
        const char* lead = nullptr;
        // Classes 1, 11, 14, 21 and 24 need one parameter, 2, 12 and 22 need exactly one comma,
        // and 3, 13 and 23 need none. All other classes are not tested.
        switch (calledClass) {
            case 1:
            case 11:
            case 14:
            case 21:
            case 24:
                if (parameters.empty() || commas > 0)
                    lead = " * Error C2: There must be ONE parameter in a Class ";
                break;
            case 2:
            case 12:
            case 22:
                if (commas != 1) lead = " * Error C3: There must be TWO parameters in a Class ";
                break;
            case 3:
            case 13:
            case 23:
                if (!parameters.empty() || commas > 0)
                    lead = " * Error C1: There must be NO parameters in a Class ";
                break;
            default:
                break;
        }
        if (lead == nullptr) return {};
        return lead + std::to_string(calledClass) + " Method such as '" + calledName + "'" + kBlankLine;
    } catch (...) {
        reportCurrentException("MethodCommasReportPVBS", kKernelModule);
        return {};
    }
}

std::int32_t MethodParametersNumberOfPVBS(const std::string& parameters) {
    try {
        if (parameters.empty()) return 0;
        const std::vector<std::string> parts = splitText(parameters, ",");
        for (const std::string& part : parts) {
            // Any empty part, as from a doubled comma, makes the count -1; an exception gives 0.
            if (part.empty()) return -1;
        }
        return static_cast<std::int32_t>(parts.size());
    } catch (...) {
        reportCurrentException("MethodParametersNumberOfPVBS", kKernelModule);
        return 0;
    }
}

std::int32_t MethodInstructionPVBS(const std::string& word, std::int32_t methodClass,
                                   const std::string& calledName, bool& errorFlag, std::string& report) {
    try {
        static const char* const kOperandWords[] = {"ax", "bx", "cx", "dx", "r", "s", "1", "2", "3", "4"};
        // The words match in any case. The digits are codes too: "1" gives 6 and "2" gives 7,
        // while "3" gives 5, the same as s, and "4" gives 4, the same as r.
        static const std::int32_t kOperandCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 5, 4};
        const std::string lower = lowerCaseText(word);
        for (std::size_t i = 0; i < std::size(kOperandWords); ++i) {
            if (lower == kOperandWords[i]) return kOperandCodes[i];
        }
        const std::string called = lowerCaseText(calledName);
        // Under NextStep or Wait an unknown word reads as 0 and gives no finding.
        if (called == "nextstep" || called == "wait") return 0;
        errorFlag = true;
        report += " * Error D1: Variable '" + word + "' is NOT acceptable in a Class " +
                  std::to_string(methodClass) + " Method" + kBlankLine;
        return -1;
    } catch (...) {
        reportCurrentException("MethodInstructionPVBS", kKernelModule);
        return -1;
    }
}

void MethodParameterValueSetPVBS(const std::string& parameter, std::int32_t methodClass,
                                 const std::string& calledName, bool& errorFlag, std::string& report,
                                 std::int32_t& operandCode, std::int32_t& propertyNumber) {
    try {
        const std::string notAllowed = " * Error F1: The Method parameter '" + parameter + "' is NOT allowed";
        // A parameter without a dot sets only operandCode and leaves propertyNumber as the caller
        // set it.
        if (parameter.find('.') == std::string::npos) {
            operandCode = MethodInstructionPVBS(parameter, methodClass, calledName, errorFlag, report);
            if (operandCode < 0) {
                errorFlag = true;
                report += notAllowed + kBlankLine;
            }
            return;
        }
        const std::string findings = ObjectDotPropertyReportPVBS(parameter, calledName);
        if (!findings.empty()) {
            errorFlag = true;
            report += findings + kBlankLine;
            return;
        }
        // The entity and the property are tested separately, so one bad parameter can get D1 and
        // F1 and then F1 again.
        operandCode =
            MethodInstructionPVBS(SplitLeftLSH(parameter, "."), methodClass, calledName, errorFlag, report);
        if (operandCode < 0) {
            errorFlag = true;
            report += notAllowed + kBlankLine;
        }
        propertyNumber = QuoCurrentNumberFromShortNamePVBS("PROPERTIES", SplitRightLSH(parameter, "."));
        if (propertyNumber < 0) {
            errorFlag = true;
            report += notAllowed + kBlankLine;
        }
    } catch (...) {
        reportCurrentException("MethodParameterValueSetPVBS", kKernelModule);
    }
}

std::string ObjectDotPropertyReportPVBS(const std::string& entityText, const std::string& calledName) {
    std::string findings;
    try {
        // Constant parameters are exempt from every check here, which is the only way "E.Property"
        // passes.
        if (lowerCaseText(calledName) == "constant") return {};
        if (entityText.find('.') == std::string::npos)
            findings += " * Error K1: The Entity '" + entityText +
                        "' MUST contain a Full Stop (US Period) ie '.'" + kBlankLine;
        if (!entityText.empty() && (entityText.front() == '.' || entityText.back() == '.'))
            findings += " * Error K2: The Entity '" + entityText +
                        "' contains '.' but is NOT in a proper form" + kBlankLine;
        if (entityText.find_first_of("()") != std::string::npos)
            findings += " * Error K3: The Entity '" + entityText +
                        "' contains brackets but is NOT in a proper form" + kBlankLine;
        const std::string entity = SplitLeftLSH(entityText, ".");
        const std::string property = SplitRightLSH(entityText, ".");
        const std::string lowerEntity = lowerCaseText(entity);
        const std::string& env = CurrentQuosGP.strEnvironmentName;
        const bool named = lowerEntity == "r" || lowerEntity == "s" || lowerEntity == "cx";
        // R, S and Cx are accepted names. Any other entity except E gets K4 when it is not in the
        // Library, and K5 when it is in the Library but not in the current Environment. An Object
        // present in both gets no finding.
        if (!named && lowerEntity != "e") {
            if (QuoLibraryNumberFromShortNamePVBS("OBJECTS", entity) < 0) {
                findings +=
                    " * Error K4: The Object '" + entity +
                    "' does NOT exist. Even if it did exist, we do NOT currently allow direct references "
                    "of the type '" +
                    entity + ".property'. Please replace it with 'e', 'R', 'S' or 'Cx'" + kBlankLine;
            } else if (QuoCurrentNumberFromShortNamePVBS("OBJECTS", entity) < 0) {
                findings +=
                    " * Error K5: The Object '" + entity +
                    "' IS present in the Library but is NOT present in the current environment '" + env +
                    "' .Even if it were present, we do NOT currently allow direct references of the type '" +
                    entity + ".property'. Please replace it with R, S or Cx" + kBlankLine;
            }
        }
        if (lowerEntity == "e")
            findings += std::string(
                            " * Error K6: The entity 'E' stands for 'Environment' (it is NOT actually an "
                            "Object) and must ONLY be used to return the value of Environmental "
                            "Properties (which are effectively constants of this particular Environment) "
                            "in the form 'LHS = Constant(E.Property)'") +
                        kBlankLine;
        const std::string missing =
            "' DOES exist but is NOT present in any of the Objects in this Environment '" + env +
            "' .Please add this property to at least one object in this environment (this "
            "can be done in the Library)" +
            kBlankLine;
        // Findings add up rather than stopping at the first one. For example "R.Speed", with Speed
        // in the Library but in no Object of this Environment, gets K8 only. An entity that is an
        // Object's name has only its property's presence in the Library tested.
        if (QuoLibraryNumberFromShortNamePVBS("PROPERTIES", property) < 0) {
            findings +=
                " * Error K7: The Property '" + property +
                "' does NOT exist. Please rectify this by making changes to this Method or by adding '" +
                property + "' in the Library" + kBlankLine;
        } else if (named && QuoCurrentNumberFromShortNamePVBS("PROPERTIES", property) < 0) {
            findings += " * Error K8: The Property '" + property + missing;
        } else if (lowerEntity == "e" && QuoCurrentEnvNumberFromShortNamePVBS("PROPERTIES", property) < 0) {
            findings += " * Error K9: The Property '" + property + missing;
        }
        return findings;
    } catch (...) {
        reportCurrentException("ObjectDotPropertyReportPVBS", kKernelModule);
        return findings;
    }
}

void SimulatorSecondParameterValueSetPVBS(const std::string& parameter, std::int32_t /*methodClass*/,
                                          const std::string& calledName, bool& errorFlag, std::string& report,
                                          std::int32_t& objectNumber, std::int32_t& stepCount) {
    try {
        const std::vector<std::string> parts = splitText(parameter, " ");
        const std::string first = kernelPart(parts, 1);
        const std::string third = kernelPart(parts, 3);
        // A part is read only when it holds just digits after trimming and lowering; otherwise S1
        // or S2 is added and the output keeps the caller's value.
        const auto digits = [](const std::string& text) -> std::optional<std::int32_t> {
            const std::string key = lowerCaseText(trimSpaces(text));
            if (!StringContainsOnlyLSH(key, "0123456789")) return std::nullopt;
            // Too many digits for a count reads as a count out of every range.
            return key.size() > 9 ? std::optional<std::int32_t>(999999999) : compilerWholeNumber(key);
        };
        if (const auto object = digits(first)) {
            objectNumber = *object;
        } else {
            errorFlag = true;
            report += " * Error S1: The Method Parameter '" + first + "' is NOT allowed in '" + calledName +
                      "'" + kBlankLine;
        }
        if (const auto steps = digits(third)) {
            stepCount = *steps;
        } else {
            errorFlag = true;
            report += " * Error S2: The Method Parameter '" + third + "' is NOT allowed in '" + calledName +
                      "'" + kBlankLine;
        }
    } catch (...) {
        reportCurrentException("SimulatorSecondParameterValueSetPVBS", kKernelModule);
    }
}

}  // namespace quovix
