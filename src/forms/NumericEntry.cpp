/*
 * Decides, on each key stroke and again at commit, whether a numeric text box keeps its text or
 * takes the field's fallback. numericEntryAccepted first lets known partial entries through and
 * rejects a bad first character or bad sign and point neighbours. It then hands decimal fields to
 * numericEntryDecimalDecision, which either settles the case or leaves it to the final value and
 * range check. The commit check instead uses the shared limits vetting and, for whole-number
 * fields, a whole-value test.
 */
#include "forms/NumericEntry.h"

#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "common/libStringHandling.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

std::string numericEntryUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string numericEntryLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool numericEntryIsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool numericEntryIsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    for (std::string_view choice : choices) {
        if (text == choice) return true;
    }
    return false;
}

bool numericEntryEndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Two signs or points in a row can never become a number.
bool numericEntryHasBadNeighbours(std::string_view text) {
    static constexpr std::array<std::string_view, 9> kBadPairs = {"++", "--", "..", "+-", "+.",
                                                                  "-+", "-.", ".+", ".-"};
    for (std::string_view pair : kBadPairs) {
        if (text.find(pair) != std::string_view::npos) return true;
    }
    return false;
}

bool numericEntryIsExponentSign(std::string_view twoCharacters) {
    return twoCharacters == "E+" || twoCharacters == "E-";
}

// The partial entries of a decimal field that are accepted as typed; an
// exponent of one or two characters is accepted without the limits.
std::optional<bool> numericEntryDecimalDecision(const std::string& text) {
    // These are accepted even when 0 lies below the lowest limit, because more digits can still
    // follow.
    if (numericEntryIsOneOf(numericEntryLower(text), {"0.", "+0", "+0.", "-0", "-0."})) return true;
    const std::string upper = numericEntryUpper(text);
    if (numericEntryEndsWith(upper, "E") || numericEntryEndsWith(upper, "E+") ||
        numericEntryEndsWith(upper, "E-")) {
        return true;
    }
    const std::size_t n = upper.size();
    // An exponent sign followed by one digit, as in "1E+5", is accepted before any limit check.
    if (n >= 3 && numericEntryIsDigit(upper[n - 1]) && numericEntryIsExponentSign(upper.substr(n - 3, 2))) {
        return true;
    }
    // With two exponent digits, as in "1E+50", the text passes whenever NumericVetLUVB accepts it,
    // without the range check.
    if (n >= 4 && numericEntryIsExponentSign(upper.substr(n - 4, 2)) && NumericVetLUVB(text)) return true;
    // More than one point, or more than one minus with no upper-case E in the text, cannot become
    // a number.
    if (StringCountLSH(text, ".") > 1) return false;
    if (StringCountLSH(text, "-") > 1 && StringCountLSH(text, "E") == 0) return false;
    // Anything else falls through to the value and range check in numericEntryAccepted.
    return std::nullopt;
}

// The whole rule; true accepts the text, false asks for the fallback.
bool numericEntryAccepted(const std::string& text, const NumericField& field) {
    // These starts are kept whatever the limits are; accepting the empty text here also guards
    // text.front() below.
    if (numericEntryIsOneOf(text, {"0+", "0-", "", "0", "-", "+"})) return true;
    const char first = text.front();
    if (first != '-' && first != '+' && !numericEntryIsDigit(first)) return false;
    if (numericEntryHasBadNeighbours(text)) return false;
    if (field.decimals) {
        if (const std::optional<bool> decided = numericEntryDecimalDecision(text)) return *decided;
    } else if (text.find_first_of("-.") != std::string::npos) {
        return false;
    }
    // Example: with limits 1 to 10, "12" falls back and "5" is kept.
    const std::optional<double> value = numericTextValue(text);
    return value && *value >= field.lowest && *value <= field.highest;
}

}  // namespace

std::string numericEntryAfterKeystroke(std::string& text, const NumericField& field) {
    // The caller's text is trimmed in place, so the box shows the trimmed text even when the
    // fallback is returned.
    text = trimSpaces(text);
    return numericEntryAccepted(text, field) ? text : field.fallback;
}

std::string numericEntryCommitted(const std::string& text, const NumericField& field) {
    std::string vetted = text;
    // The check runs on a local copy, so the caller's text is untouched, and that copy is what is
    // returned.
    if (!NumericLimitsVetLUVB(vetted, field.lowest, field.highest)) return field.fallback;
    if (!field.decimals && !wholeNumericTextValue(vetted)) return field.fallback;
    return vetted;
}

}  // namespace quovix
