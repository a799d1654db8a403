/*
 * Turns a 64-bit instruction word into one line of Basic or C listing, and builds the function
 * header, page header and page footer that wrap those lines. IntegerToVbOrCppPSR decodes the word
 * into fields under the current class in lngMethodClassGP. lineText then picks a comparison, a
 * call or an assignment by the type field, and the call path reads its callee from the current
 * method table in CurrentQuosGP. FunctionHeader derives the saved names from
 * strProblemDescriptionGP and stores the function name that PageFooterPSR writes in the Basic
 * return line, so the header must be built before the footer. Failures are reported and give the
 * empty text or a placeholder call.
 */
#include "language/prjStringReturn.h"

#include <array>
#include <vector>

#include "common/ErrorReport.h"
#include "common/libDataTypeConversions.h"
#include "common/libStringHandling.h"
#include "language/CurrentEnvironment.h"
#include "language/CurrentNumberLookups.h"
#include "library/prjGridVetting.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

// The problem description that FunctionHeader turns into names and PageHeaderPSR writes as a
// comment line.
std::string strProblemDescriptionGP;
// Both names are written by FunctionHeader on each call, even when no signature results;
// PageFooterPSR reads the function name back for the Basic return line.
std::string strMethodNameGP;
std::string strFunctionNameGP;

namespace {

constexpr std::string_view kStringReturnModule = "prjStringReturn";
// Every header and footer line ends with carriage return and line feed, whichever the language.
constexpr std::string_view kStringReturnCrLf = "\r\n";

// A listing error the program raises: logged as a problem, so that a report
// or a pool save never ends the program over a word of random bits.
constexpr std::string_view kStringReturnProblemSource = "112";

// A linear membership test over a short list of class numbers.
bool classIsOneOf(std::int32_t value, std::initializer_list<std::int32_t> classes) {
    for (std::int32_t c : classes) {
        if (c == value) return true;
    }
    return false;
}

// The digits of one field cut out of the word's 64-character binary text.
std::string fieldDigits(const std::string& binary, int field) {
    // Index 0 of the binary text is bit 63, so a field whose top bit is lowBit+width-1 starts at
    // 63 minus that bit; for lowBit 4 and width 3 the top bit is 6 and the digits are characters
    // 57 to 59.
    const engine::FieldLayout layout = engine::kFieldLayout[static_cast<std::size_t>(field)];
    const std::size_t start = static_cast<std::size_t>(63 - (layout.lowBit + layout.width - 1));
    return binary.substr(start, static_cast<std::size_t>(layout.width));
}

std::string registerText(std::int32_t code) {
    static constexpr std::array<std::string_view, 4> kRegisters{"ax", "bx", "cx", "dx"};
    // Only the low two bits count, so codes 0 to 3 give ax, bx, cx and dx, and larger codes wrap.
    return std::string(kRegisters[static_cast<std::size_t>(code & 3)]);
}

// Operand text by code and current class; the property number completes the
// object.property forms.
std::string operandText(std::int32_t code, std::int32_t property, std::int32_t methodClass) {
    // Codes 0, 1 and 3 are plain registers. Code 2 is cx, or cx with a property in classes 13, 14,
    // 23 and 24. Codes 4 and 5 give the literal "4" and "3" or the objects R and S, depending on
    // the class. Code 6 is "1" and every other code is "2".
    switch (code) {
        case 0:
        case 1:
        case 3:
            return registerText(code);
        case 2:
            if (classIsOneOf(methodClass, {13, 14, 23, 24})) return "cx." + PropertyNameFinderPVBS(property);
            return "cx";
        case 4:
            if (classIsOneOf(methodClass, {3, 13, 23, 34})) return "4";
            if (classIsOneOf(methodClass, {11, 12, 14, 21, 22, 24}))
                return "R." + PropertyNameFinderPVBS(property);
            return "R";
        case 5:
            if (methodClass == 2) return "S";
            if (classIsOneOf(methodClass, {12, 22})) return "S." + PropertyNameFinderPVBS(property);
            return "3";
        case 6:
            return "1";
        default:
            return "2";
    }
}

std::string operatorText(std::int32_t opr) {
    // As with registers, only the low two bits select the operator, and the operator text carries
    // its own blanks.
    static constexpr std::array<std::string_view, 4> kOperators{" + ", " - ", " * ", " / "};
    return std::string(kOperators[static_cast<std::size_t>(opr & 3)]);
}

std::string jumpText(std::int32_t target, std::int32_t lines, std::int32_t language) {
    const bool basic = language == kCodeLanguageBasic;
    // A target past the last line jumps to the out label that PageFooterPSR writes. Otherwise, for
    // target 5, Basic gives "GoTo 5" and C gives "goto line5", with no blank.
    if (target > lines) return basic ? "GoTo Out" : "goto out";
    return (basic ? "GoTo " : "goto line") + std::to_string(target);
}

std::string objectPart(const std::string& operand) {
    // Without a dot, find gives npos and the whole operand is returned.
    return operand.substr(0, operand.find('.'));
}

// A call argument: an object written with property number 0 is the bare
// object (the compiler's record of "Name(R)"), so that the line reads back.
std::string argumentOperandText(std::int32_t code, std::int32_t property, std::int32_t methodClass) {
    const std::string text = operandText(code, property, methodClass);
    if (property == 0 && text.find('.') != std::string::npos) return objectPart(text);
    return text;
}

// "E." and the environment property's short name, or its number when the
// current Environment has no such property.
std::string environmentPropertyText(std::int32_t number) {
    const std::vector<std::string>& names = CurrentQuosGP.strEnvPropertyNames;
    // Index 0 and any number beyond the list fall back to the raw number, e.g. "E.0".
    if (number <= 0 || static_cast<std::size_t>(number) >= names.size()) return "E." + std::to_string(number);
    return "E." + names[static_cast<std::size_t>(number)];
}

struct StringReturnCallee {
    std::int32_t methodClass = 0;
    std::string name;
};

// Entry n of the current method table; the index is tested before any list is read.
StringReturnCallee calleeAt(std::int32_t n, std::string_view caller) {
    const CurrentQuosRecord& current = CurrentQuosGP;
    const auto index = static_cast<std::size_t>(n);
    // Both parallel lists are bounded, so lists of different lengths cannot be over-read.
    if (n < 0 || index >= current.lngMethodClasses.size() || index >= current.strMethodNames.size()) {
        raiseError(800,
                   " 2 in IntegerToVbOrCppPSR: Method " + std::to_string(n) +
                       " is outside the current method table. Called from " + std::string(caller),
                   std::string(kStringReturnProblemSource));
    }
    return {current.lngMethodClasses[index], current.strMethodNames[index]};
}

// The argument text by the callee's class.
std::string argumentText(const engine::InstructionRecord& record, StringReturnCallee& callee,
                         std::int32_t methodClass, std::string_view caller) {
    const std::string first =
        argumentOperandText(record[engine::fieldRHS1], record[engine::fieldProp1], methodClass);
    const std::string second =
        argumentOperandText(record[engine::fieldRHS2], record[engine::fieldProp2], methodClass);
    // The callee is taken by reference because a class 0 callee is renamed here to "Method" and
    // its number, which callText then writes, e.g. "ax = Method7(~)".
    const std::int32_t f = callee.methodClass;
    if (f == 0) {
        callee.name = "Method" + std::to_string(record[engine::fieldMethod]);
        return "~";
    }
    // The environment property is the whole argument of Constant.
    if (callee.name == "Constant" && f == 1) return environmentPropertyText(record[engine::fieldEPrp]);
    if (f == 1) return first;
    if (f == 2) return first + ", " + second;
    // Classes 3, 13 and 23 take no argument, so the brackets stay empty. The object classes pass
    // only the object part of each operand and drop any property.
    if (classIsOneOf(f, {3, 13, 23})) return {};
    if (classIsOneOf(f, {11, 14, 21, 24})) return objectPart(first);
    if (classIsOneOf(f, {12, 22})) return objectPart(first) + ", " + objectPart(second);
    // Any other callee class raises error 800 under the listing problem source.
    raiseError(800,
               " 1 in IntegerToVbOrCppPSR: lngMethodClassCalled is outside limits at " + std::to_string(f) +
                   ". Called from " + std::string(caller),
               std::string(kStringReturnProblemSource));
}

std::string simulatorCallText(const engine::InstructionRecord& record, const StringReturnCallee& callee) {
    // Steps and the first argument are stored zero-based, so RHS1 2 and Steps 4 read "Name 3 for 5
    // steps".
    const std::string steps = " for " + std::to_string(record[engine::fieldSteps] + 1) + " steps";
    const std::string first = std::to_string(record[engine::fieldRHS1] + 1);
    switch (callee.methodClass) {
        case 21:
        case 24:
            return callee.name + " " + first + steps;
        case 22:
            return callee.name + " " + first + ", " + std::to_string(record[engine::fieldRHS2] + 1) + steps;
        case 23:
            return callee.name + steps;
        // Callees of any class outside 21 to 24 raise error 800.
        default:
            raiseError(800,
                       "Error in IntegerToVbOrCppPSR: Method Class 34 can ONLY call Method classes 21 and 22",
                       std::string(kStringReturnProblemSource));
    }
}

std::string callText(const engine::InstructionRecord& record, std::int32_t methodClass,
                     std::string_view caller) {
    StringReturnCallee callee = calleeAt(record[engine::fieldMethod], caller);
    // Arguments are built before the branch even for class 34, which does not use them, so an
    // out-of-limits callee class still raises its error there.
    const std::string arguments = argumentText(record, callee, methodClass, caller);
    const std::string lhs = registerText(record[engine::fieldLHS]);
    std::string text;
    if (methodClass == 34) {
        text = simulatorCallText(record, callee);
    } else if (callee.methodClass >= 0 && callee.methodClass <= 14) {
        text = lhs + " = " + callee.name + "(" + arguments + ")";
    } else {
        text = callee.name + " " + arguments;
    }
    // NextStep overrides every form, class 34 included, with the "==>" arrow.
    if (callee.name == "NextStep") text = lhs + " ==> " + callee.name + "(" + arguments + ")";
    return text;
}

// What a call line reads when its callee cannot be written: the raw Method number.
std::string placeholderCallText(const engine::InstructionRecord& record) {
    // Built only from the record, so it does not read the method table; IntegerToVbOrCppPSR still
    // trims it and adds the C semicolon.
    return registerText(record[engine::fieldLHS]) + " = Method" +
           std::to_string(record[engine::fieldMethod]) + "(~)";
}

std::string lineText(const engine::InstructionRecord& record, std::int32_t lines, std::int32_t language,
                     std::string_view caller) {
    const std::int32_t methodClass = lngMethodClassGP;
    const std::string lhs = registerText(record[engine::fieldLHS]);
    // The expression and the jump are built for every type, though only comparisons use the jump
    // and calls use neither.
    const std::string expression =
        operandText(record[engine::fieldRHS1], record[engine::fieldProp1], methodClass) +
        operatorText(record[engine::fieldOpr]) +
        operandText(record[engine::fieldRHS2], record[engine::fieldProp2], methodClass);
    // The stored goto field is zero-based. With lhs ax, expression bx + 1 and goto 4 in a 10-line
    // method, type 3 reads "If ax >= bx + 1 Then GoTo 5" in Basic and "if(ax >= bx + 1)goto line5"
    // in C.
    const std::string jump = jumpText(record[engine::fieldGoto] + 1, lines, language);
    const bool basic = language == kCodeLanguageBasic;
    switch (record[engine::fieldType]) {
        // Types 2 and 6 both write the < comparison.
        case 2:
        case 6:
            return basic ? "If " + lhs + " < " + expression + " Then " + jump
                         : "if(" + lhs + " < " + expression + ")" + jump;
        case 3:
            return basic ? "If " + lhs + " >= " + expression + " Then " + jump
                         : "if(" + lhs + " >= " + expression + ")" + jump;
        case 7:
            // A call that fails, for example on a method number outside the table, is reported
            // here and replaced by the placeholder, so the listing keeps the line.
            try {
                return callText(record, methodClass, caller);
            } catch (...) {
                reportCurrentException("IntegerToVbOrCppPSR", kStringReturnModule);
                return placeholderCallText(record);
            }
        default:
            return lhs + " = " + expression;
    }
}

// Drops the first `count` characters (not bytes) of the text.
std::string withoutLeadingCharacters(const std::string& text, std::size_t count) {
    std::size_t position = 0;
    // Each step passes one lead byte and then every UTF-8 continuation byte (10xxxxxx) after it,
    // so a two-byte letter counts as one. A count larger than the text leaves it empty.
    for (std::size_t dropped = 0; dropped < count && position < text.size(); ++dropped) {
        ++position;
        while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) {
            ++position;
        }
    }
    return text.substr(position);
}

// The description without one leading and one trailing quote and, when it
// starts with a number, without the number and the blanks of the quoted form.
std::string methodNameFromDescription(std::string description) {
    if (!description.empty() && description.front() == '\'') description.erase(0, 1);
    if (!description.empty() && description.back() == '\'') description.pop_back();
    // With no blank, find gives npos and the first word is the whole description.
    const std::string firstWord = description.substr(0, description.find(' '));
    // Exactly four characters are dropped whatever the number's length, and trimSpaces then
    // removes any blanks left; "'12  Sort'" becomes "Sort".
    if (NumericVetLUVB(firstWord)) description = withoutLeadingCharacters(description, 4);
    return trimSpaces(description);
}

std::string basicSignature(std::int32_t methodClass, const std::string& f) {
    switch (methodClass) {
        case 1:
            return "Private Function " + f + "(ByVal R As Double) As Double";
        case 2:
            return "Private Function " + f + "(ByVal R As Double, ByVal S As Double) As Double";
        case 3:
        case 13:
            return "Private Function " + f + "() As Double";
        case 11:
        case 14:
            return "Private Function " + f + "(ByVal R As Object) As Double";
        case 12:
            return "Private Function " + f + "(ByVal R As Object, ByVal S As Object) As Double";
        case 21:
        case 24:
            return "Private Sub " + f + "(ByVal R As Object)";
        case 22:
            return "Private Sub " + f + "(ByVal R As Object, ByVal S As Object)";
        case 23:
            return "Private Sub " + f + "()";
        case 34:
            // Class 34 ignores the name and always gets the Simulator sub over R.
            return "Private Sub Simulator(R)";
        default:
            // Classes without a case give the empty text, which makes FunctionHeader return
            // nothing.
            return {};
    }
}

// C has no case for classes 4 or 34, so those listings get no C header.
std::string cSignature(std::int32_t methodClass, const std::string& f) {
    switch (methodClass) {
        case 1:
            return "double _stdcall " + f + "(double R){";
        case 2:
            return "double _stdcall " + f + "(double R, double S){";
        case 3:
            return "double _stdcall " + f + "(){";
        case 11:
        case 14:
            return "double _stdcall " + f + "(int R){";
        case 12:
            return "int _stdcall " + f + "(int R, int S){";
        case 13:
            return "int _stdcall " + f + "(){";
        case 21:
        case 24:
            return "void _stdcall " + f + "(int R){";
        case 22:
            return "void _stdcall " + f + "(int R, int S){";
        case 23:
            return "void _stdcall " + f + "(){";
        default:
            return {};
    }
}

}  // namespace

std::string BitAnalysisPSR(engine::Word word, bool binary) {
    try {
        std::string text = HexStringFromCurrencyLDTC(word) + "  ";
        const std::string digits = Binary64BitStringFromCurrencyLDTC(word, 64);
        // Fields run from fieldType through fieldSteps in enum order and follow the hexadecimal
        // text.
        for (int field = engine::fieldType; field <= engine::fieldSteps; ++field) {
            const std::string fieldBits = fieldDigits(digits, field);
            if (binary) {
                text += fieldBits;
                // Binary fields are separated by two blanks, with none after the last.
                if (field != engine::fieldSteps) text += "  ";
            } else {
                const std::string value = std::to_string(LongFrom32BitBinaryStringViaHexLDTC(fieldBits));
                // The decimal value is padded to the field's bit count, so its column is as wide
                // as the binary form.
                text += StringPackOnLeftLSH(value, static_cast<long>(fieldBits.size()), " ") + "  ";
            }
        }
        return text;
    } catch (...) {
        reportCurrentException("BitAnalysisPSR", kStringReturnModule);
        return {};
    }
}

std::string IntegerToVbOrCppPSR(engine::Word word, std::int32_t lines, std::int32_t language,
                                std::string_view caller) {
    try {
        engine::InstructionRecord record{};
        // Decoding depends on the current class, so the same word can read differently under
        // another class.
        engine::InstructionsFromCurrency(record, word, lngMethodClassGP);
        std::string text = trimSpaces(lineText(record, lines, language, caller));
        // C lines end with a semicolon; Basic lines do not.
        if (language != kCodeLanguageBasic) text += ";";
        return text;
    } catch (...) {
        reportCurrentException("IntegerToVbOrCppPSR", kStringReturnModule);
        return {};
    }
}

std::size_t ProgCodeStringLengthPSR(engine::Word word, std::int32_t lines, std::int32_t language) {
    // Counts the characters of the finished line; a line that fails to decode counts as 0.
    return characterCount(IntegerToVbOrCppPSR(word, lines, language, "ProgCodeStringLengthPSR"));
}

std::string FunctionHeader(std::int32_t language) {
    try {
        // The names a found Method is saved under, so that its listing calls the function by its short name.
        const FoundMethodNames names = foundMethodNames(methodNameFromDescription(strProblemDescriptionGP));
        strMethodNameGP = names.complete;
        strFunctionNameGP = trimSpaces(names.shortName);
        std::string signature;
        if (language == kCodeLanguageBasic) signature = basicSignature(lngMethodClassGP, strFunctionNameGP);
        if (language == kCodeLanguageC) signature = cSignature(lngMethodClassGP, strFunctionNameGP);
        // An unknown language or a class without a signature gives the empty header, though the
        // names above are already stored.
        if (signature.empty()) return {};
        return signature + std::string(kStringReturnCrLf);
    } catch (...) {
        reportCurrentException("FunctionHeader", kStringReturnModule);
        return {};
    }
}

std::string PageHeaderPSR(std::int32_t language, const DateTime& generatedAt) {
    try {
        const std::string crLf(kStringReturnCrLf);
        // FunctionHeader runs first and stores strFunctionNameGP for the footer.
        std::string text = FunctionHeader(language);
        const std::string stamp = DateExpandedLT(generatedAt, true);
        // Any other language gets only the function header, which is then empty as well.
        if (language == kCodeLanguageBasic) {
            text += "  'Problem Description: " + recordLineText(strProblemDescriptionGP) + crLf;
            text += "  'Generated by QUOVIX at " + stamp + crLf + crLf;
            text += "  Dim ax As Double, bx As Double, cx As Double, dx As Double" + crLf;
        } else if (language == kCodeLanguageC) {
            text += "  // Problem Description: " + recordLineText(strProblemDescriptionGP) + crLf;
            text += "  // Generated by QUOVIX at " + stamp + crLf + crLf;
            text += "  // Initialise variables at zero" + crLf;
            for (std::string_view reg : {"ax", "bx", "cx", "dx"}) {
                text += "  double " + std::string(reg) + " = 0;" + crLf;
            }
        }
        return text;
    } catch (...) {
        reportCurrentException("PageHeaderPSR", kStringReturnModule);
        return {};
    }
}

std::string PageFooterPSR(std::int32_t language) {
    try {
        const std::string crLf(kStringReturnCrLf);
        if (language == kCodeLanguageBasic) {
            // These are the classes that get a Basic Function signature. Their value is returned
            // by assigning ax to the function's name at the Out label, where jumps past the last
            // line land.
            if (classIsOneOf(lngMethodClassGP, {1, 2, 3, 11, 12, 13, 14})) {
                return crLf + "  'Return" + crLf + "  Out: " + strFunctionNameGP + " = ax" + crLf + crLf +
                       "End Function" + crLf;
            }
            return crLf + "End Sub" + crLf;
        }
        // The out label is where jumps past the last line land, and the function returns ax.
        if (language == kCodeLanguageC) return crLf + "  out: return ax;" + crLf + "}" + crLf + crLf;
        return {};
    } catch (...) {
        reportCurrentException("PageFooterPSR", kStringReturnModule);
        return {};
    }
}

// A list's lines are numbered to the width of their count, so a folder of a
// hundred problems or more gives three digits or more.
std::string ProblemTitlePSR(std::string_view title) {
    try {
        const std::size_t blank = title.find(' ');
        // A title counts as numbered when its first word is non-empty and made only of digits.
        const bool numbered =
            blank != std::string_view::npos && blank > 0 &&
            title.substr(0, blank).find_first_not_of("0123456789") == std::string_view::npos;
        // A one-digit number gets a leading 0, so "7 Sort" becomes "'07 Sort'"; longer numbers are
        // quoted unchanged.
        if (numbered) return "'" + std::string(blank == 1 ? "0" : "") + std::string(title) + "'";
        // A title without a leading number raises error 800 with source 113.
        raiseError(800, " in ProblemTitlePSR = ", "113");
    } catch (...) {
        reportCurrentException("ProblemTitlePSR", kStringReturnModule);
        return {};
    }
}

}  // namespace quovix
