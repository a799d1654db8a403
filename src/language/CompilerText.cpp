/*
 * Holds the small text helpers that every compiler pass shares: ASCII lower-casing, splitting a
 * line into trimmed words and joining them back, reading a whole number, and building and showing
 * a pass's report. A report is built in order: reportTitleLines heads it with the Method's name,
 * identifier and class, reportLineEntry adds one entry per quoted line, and showCompilerReport
 * hands the finished text to the advice hook with Continue, Error Log and Print captions.
 */
#include "language/CompilerText.h"

#include <cmath>

#include "common/CoreHooks.h"
#include "common/libStringHandling.h"
#include "library/prjLibraryLookups.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

std::string lowerCaseText(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only the ASCII letters shift, so bytes of any other character pass through untouched.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::vector<std::string> compilerWords(std::string_view line) {
    std::vector<std::string> words;
    const std::string trimmed = trimSpaces(line);
    // Checked first so that a blank line yields no words rather than one empty word.
    if (trimmed.empty()) return words;
    for (const std::string& piece : splitText(trimmed, " ")) words.push_back(trimSpaces(piece));
    return words;
}

std::string joinedWords(const std::vector<std::string>& words, std::size_t first, std::size_t last) {
    std::string joined;
    // Both ends clamp; for example, with words {a, b, c}, first 1 and last 9 give "b c", and first
    // beyond the end gives empty text.
    for (std::size_t i = first; i <= last && i < words.size(); ++i) {
        if (i > first) joined += ' ';
        joined += words[i];
    }
    return joined;
}

const std::string& wordAt(const std::vector<std::string>& words, std::size_t i) {
    // Static, so the reference returned for a missing position stays valid after the call.
    static const std::string kNoWord;
    return i < words.size() ? words[i] : kNoWord;
}

std::optional<std::int32_t> compilerWholeNumber(std::string_view text) {
    const std::string trimmed = trimSpaces(text);
    if (!NumericVetLUVB(trimmed)) return std::nullopt;
    const std::optional<double> value = numberFromText(trimmed);
    // NaN and infinity are refused before rounding.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // Rounds to nearest under the default rounding mode, with ties to even: "2.5" gives 2 and
    // "-3.7" gives -4.
    const double rounded = std::nearbyint(*value);
    // The range is checked on the double, because casting a value outside int32 would be
    // undefined.
    if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::string compiledMethodOwnName(const std::string& methodId) {
    const std::string key = libraryNameKey(methodId);
    // The virtual Method never gets a name, even if the Library's list held it.
    if (key == kVirtualMethodID) return {};
    // Entry 0 of the Library list is skipped; the key is compared, but the name lookup uses the
    // identifier as given.
    for (std::size_t i = 1; i < strLibraryMethodIDsGP.size(); ++i) {
        if (strLibraryMethodIDsGP[i] == key) return QuoShortNameFromID_PVBS("METHODS", methodId);
    }
    return {};
}

std::string reportLineEntry(std::size_t lineNumber, std::string_view line) {
    return "Line " + std::to_string(lineNumber) + " reads: '" + std::string(line) + "'" + kBlankLine;
}

std::string reportTitleLines(std::string_view title, const std::string& methodId, std::int32_t methodClass) {
    return std::string(title) + kCrLf + "Name : " + compiledMethodOwnName(methodId) + kCrLf +
           "ID   : " + methodId + kCrLf + "Class: " + std::to_string(methodClass) + kBlankLine;
}

void showCompilerReport(const std::string& report, long adviceType, const std::string& reference) {
    AdviceRequest request;
    request.caption1 = "Continue";
    request.caption2 = "Error Log";
    request.caption3 = "Print";
    request.text = report;
    request.type = adviceType;
    request.calledFrom = reference;
    request.force = false;
    hooks::advice(request);
}

}  // namespace quovix
