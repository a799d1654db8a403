/*
 * Turns the text of a Laboratory box into a page of instruction words. readLaboratoryBox tidies
 * the text into lines and cuts their comments. recognisedView then picks the first format whose
 * test every lower-cased line passes, and that format's reader converts line n into word n + 1,
 * through pageFromLines or, for Basic, the compiler. The format tests only sort the box; each
 * reader checks its own lines in full. The first line a reader cannot read turns the whole page to
 * zeros, which LaboratoryRead::refused reports. The Basic reader writes entry 0 of
 * CurrentQuosGP.strMethodIDs before it compiles.
 */
#include "laboratory/LaboratoryReader.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "common/libDataTypeConversions.h"
#include "common/libStringHandling.h"
#include "engine/Words.h"
#include "laboratory/LaboratoryGuidance.h"
#include "laboratory/LaboratoryLines.h"
#include "laboratory/LaboratoryViews.h"
#include "language/CompilerText.h"
#include "language/CurrentEnvironment.h"
#include "language/prjCompiler.h"
#include "library/MethodRecordText.h"

namespace quovix {

namespace {

constexpr std::size_t kReaderWordDigits = 64;
// The smallest Currency value written out, "-922337203685477.5808", is exactly 21 characters.
constexpr std::size_t kReaderCurrencyLength = 21;
constexpr long kReaderDecimalBlanks = 30;
constexpr std::size_t kReaderHexDigits = 16;
// The readers fill fields 1 to 11 of an InstructionRecord; entry 0 is left as it was initialised.
constexpr std::size_t kReaderFields = 11;
// The largest magnitude of a Currency line, times 10,000: INT64_MIN's.
constexpr std::uint64_t kReaderLargestMagnitude = 9223372036854775808ULL;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// False on empty text, so an empty group or number never counts as digits.
bool allDigits(std::string_view text, std::string_view digits) {
    return !text.empty() && text.find_first_not_of(digits) == std::string_view::npos;
}

// CR and LF are dropped wherever they stand, not only at the end, so the binary groups are
// measured without them.
std::string withoutLineEnds(std::string_view line) {
    std::string kept;
    for (const char c : line) {
        if (c != '\r' && c != '\n') kept += c;
    }
    return kept;
}

// --- the format tests, on a line in lower case

bool passesBasicTest(std::string_view line, std::int32_t methodClass) {
    // Class 34 lines are told apart by "for" or "steps", every other class by an assignment or an
    // if. The line is already lower case, so "If " also matches.
    if (methodClass == 34) return contains(line, "for") || contains(line, "steps");
    return contains(line, " = ") || contains(line, "if ");
}

bool passesWordDigitsTest(std::string_view line) {
    // Blanks, CR and LF count towards the 64 here. The binary reader trims the line and then wants
    // 64 binary digits and nothing else, so this test only sorts the box.
    return line.size() == kReaderWordDigits && StringContainsOnlyLSH(line, "01 \r\n");
}

bool passesCurrencyTest(std::string_view line) {
    // Sorting only: "1-2.3" passes here, and wordFromCurrencyText decides whether it is a number.
    return line.size() <= kReaderCurrencyLength && StringContainsOnlyLSH(line, "-0123456789. \r\n");
}

// The eleven groups of binary digits of the view "As BINARY Instructions":
// each as wide as its field, joined by exactly two blanks.
bool binaryFieldGroups(std::string_view line, std::vector<std::string>& groups) {
    // Splitting on exactly two blanks means a single blank, or a third one, leaves a blank inside
    // a group, which then fails the digit test.
    groups = splitText(withoutLineEnds(line), "  ");
    if (groups.size() != kReaderFields) return false;
    for (std::size_t k = 0; k < kReaderFields; ++k) {
        // kFieldLayout is indexed like the record's fields, from 1, so group k belongs to field k
        // + 1.
        const auto width = static_cast<std::size_t>(engine::kFieldLayout[k + 1].width);
        if (groups[k].size() != width || !allDigits(groups[k], "01")) return false;
    }
    return true;
}

bool passesBinaryFieldsTest(std::string_view line) {
    std::vector<std::string> groups;
    return binaryFieldGroups(line, groups);
}

bool passesDecimalFieldsTest(std::string_view line) {
    // Only counts blanks and characters; how many numbers there are is checked by the decimal
    // reader.
    return StringCountLSH(line, " ") >= kReaderDecimalBlanks &&
           StringContainsOnlyLSH(line, "0123456789 \r\n");
}

bool passesHexTest(std::string_view line) {
    // The line is lower case here, so an "&H" as typed passes the "&h" check.
    return StringContainsOnlyLSH(line, "&Hh0123456789ABCDEFabcdef \r\n") && contains(line, "&h");
}

bool everyLinePasses(const std::vector<std::string>& lowered, const auto& test) {
    return std::all_of(lowered.begin(), lowered.end(),
                       [&test](const std::string& line) { return test(line); });
}

// --- conversions of lines already checked in full

std::uint32_t bitsFromDigits(std::string_view digits, int base) {
    std::uint32_t value = 0;
    for (const char c : digits) {
        // Every character must already be checked as a digit of the base. c | 0x20 lower-cases A
        // to F, so both cases give 10 to 15. Example, "1F" in base 16: 1, then 1 * 16 + 15 = 31.
        // The hex reader passes 8 digits at a time, which fit 32 bits.
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    return value;
}

engine::Word wordFromFields(const engine::InstructionRecord& record) {
    return engine::InstructionsToCurrency(record);
}

// "&H" (either case) and up to 16 hexadecimal digits, nothing else.
bool wordFromHexText(std::string_view text, engine::Word& word) {
    // Both cases of H are accepted because this runs on lines as typed, not on the lowered ones.
    if (text.size() < 2 || text[0] != '&' || (text[1] != 'H' && text[1] != 'h')) return false;
    const std::string_view digits = text.substr(2);
    if (digits.size() > kReaderHexDigits) return false;
    if (!digits.empty() && !allDigits(digits, "0123456789ABCDEFabcdef")) return false;
    // Short input is padded on the left: "&H1F" becomes fourteen zeros and "1F", giving a high
    // half of 0 and a low half of 31.
    const std::string padded = std::string(kReaderHexDigits - digits.size(), '0') + std::string(digits);
    const auto high = static_cast<std::int32_t>(bitsFromDigits(std::string_view(padded).substr(0, 8), 16));
    const auto low = static_cast<std::int32_t>(bitsFromDigits(std::string_view(padded).substr(8), 16));
    word = engine::Bits64FromTwo32BitWords(high, low);
    return true;
}

// Reads every line with the reader; the all-zero page at the first it cannot read.
template <class LineReader>
Page pageFromLines(const std::vector<std::string>& lines, const LineReader& readLine) {
    // Words start at index 1 because word 0 is not part of a page's content. Lines past
    // kLaboratoryLinesMax are not read.
    Page page = PageSetAtZero();
    const std::size_t count = std::min(lines.size(), static_cast<std::size_t>(kLaboratoryLinesMax));
    for (std::size_t n = 0; n < count; ++n) {
        engine::Word word = 0;
        // A failed line throws away the words already read, so a page is either whole or all zero.
        if (!readLine(lines[n], word)) return PageSetAtZero();
        page[n + 1] = word;
    }
    return page;
}

void trimEach(std::vector<std::string>& lines) {
    // Changes the caller's lines; readLaboratoryBox keeps these trimmed lines in read.lines.
    for (std::string& line : lines) line = trimSpaces(line);
}

std::vector<std::string> loweredLines(const std::vector<std::string>& lines) {
    std::vector<std::string> lowered;
    lowered.reserve(lines.size());
    for (const std::string& line : lines) lowered.push_back(lowerCaseText(line));
    return lowered;
}

}  // namespace

Page PageSetAtZero() {
    return Page{};
}

bool PagesIdentical(const Page& first, const Page& second) {
    return std::equal(first.begin() + 1, first.end(), second.begin() + 1);
}

// The tests run in a fixed order and the first that every line passes wins. If none passes, -1 is
// returned and readLaboratoryBox leaves the page at zero.
int recognisedView(const std::vector<std::string>& lines, std::int32_t methodClass) {
    const std::vector<std::string> lowered = loweredLines(lines);
    if (everyLinePasses(
            lowered, [methodClass](std::string_view line) { return passesBasicTest(line, methodClass); })) {
        return kViewQuovixBasic;
    }
    if (everyLinePasses(lowered, passesWordDigitsTest)) return kViewBinary;
    if (everyLinePasses(lowered, passesCurrencyTest)) return kViewCurrency;
    if (everyLinePasses(lowered, passesBinaryFieldsTest)) return kViewBinaryInstructions;
    if (everyLinePasses(lowered, passesDecimalFieldsTest)) return kViewDecimalInstructions;
    if (everyLinePasses(lowered, passesHexTest)) return kViewHex;
    return -1;
}

Page CurrencyPageFromQuovixBasicOnly(std::vector<std::string>& lines, std::int32_t methodClass) {
    // The leading empty entry makes the compiler's list 1-based, so box line n is list[n] and its
    // instruction is records[n].
    std::vector<std::string> list{""};
    list.insert(list.end(), lines.begin(), lines.end());
    // The compiler finds the Method it compiles as entry 0 of the current table.
    if (CurrentQuosGP.strMethodIDs.empty()) CurrentQuosGP.strMethodIDs.resize(1);
    CurrentQuosGP.strMethodIDs[0] = kVirtualMethodID;
    bool errorFlag = false;
    const InstructionTable records =
        QuovixBasicToInstructionsPVBS(list, kVirtualMethodID, true, errorFlag, methodClass);
    // The compiler may rewrite the list. Its lines, less the leading entry, replace the caller's,
    // and the count below follows their new size.
    lines.assign(list.begin() + (list.empty() ? 0 : 1), list.end());
    if (errorFlag) return PageSetAtZero();
    Page page = PageSetAtZero();
    const std::size_t count = std::min(lines.size(), static_cast<std::size_t>(kLaboratoryLinesMax));
    for (std::size_t n = 1; n <= count; ++n) page[n] = wordFromFields(records[n]);
    return page;
}

Page CurrencyPageFrom64BitBinaryString(std::vector<std::string>& lines) {
    trimEach(lines);
    return pageFromLines(lines, [](const std::string& line, engine::Word& word) {
        // Checked again after trimming, because the format test also let blanks, CR and LF
        // through, and the converter is given only 64 binary digits.
        if (line.size() != kReaderWordDigits || !allDigits(line, "01")) return false;
        word = CurrencyFrom64BitBinaryStringLDTC(line);
        return true;
    });
}

Page CurrencyPageFromCurrency(std::vector<std::string>& lines) {
    trimEach(lines);
    return pageFromLines(lines, [](const std::string& line, engine::Word& word) {
        std::int64_t value = 0;
        if (!wordFromCurrencyText(line, value)) return false;
        word = value;
        return true;
    });
}

Page CurrencyPageFromBinaryInstructions(const std::vector<std::string>& lines) {
    return pageFromLines(lines, [](const std::string& line, engine::Word& word) {
        std::vector<std::string> groups;
        // The line is split again here rather than trusting the format test, so every reader
        // checks its own input.
        if (!binaryFieldGroups(line, groups)) return false;
        engine::InstructionRecord record{};
        for (std::size_t k = 0; k < kReaderFields; ++k) {
            record[k + 1] = static_cast<std::int32_t>(bitsFromDigits(groups[k], 2));
        }
        word = wordFromFields(record);
        return true;
    });
}

Page CurrencyPageFromDecimalInstructions(const std::vector<std::string>& lines) {
    return pageFromLines(lines, [](const std::string& line, engine::Word& word) {
        std::vector<std::string> numbers;
        // Runs of blanks give empty pieces, which are dropped; numbers after the eleventh are
        // ignored.
        for (std::string& piece : splitText(line, " ")) {
            if (!piece.empty()) numbers.push_back(std::move(piece));
        }
        if (numbers.size() < kReaderFields) return false;
        engine::InstructionRecord record{};
        for (std::size_t k = 0; k < kReaderFields; ++k) {
            const std::string& number = numbers[k];
            // Up to 2147483647; each field keeps the low bits of its number.
            if (!allDigits(number, "0123456789") || number.size() > 10) return false;
            // With only digits and at most ten of them, stoull cannot throw; the next check keeps
            // each field within int32.
            const std::uint64_t value = std::stoull(number);
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
            record[k + 1] = static_cast<std::int32_t>(value);
        }
        word = wordFromFields(record);
        return true;
    });
}

Page CurrencyPageFromHex(std::vector<std::string>& lines, std::vector<std::string>& messages) {
    trimEach(lines);
    // Only the "&H" start is checked here, so that such a box gets its own message. The rest of
    // each line is checked by wordFromHexText, which refuses without a message.
    const bool proper = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.size() >= 2 && line[0] == '&' && (line[1] == 'H' || line[1] == 'h');
    });
    if (!proper) {
        messages.emplace_back(kNotProperHexMessage);
        return PageSetAtZero();
    }
    return pageFromLines(lines, wordFromHexText);
}

Page CurrencyPageFromQuovixBasicAndHex(const std::vector<std::string>& lines) {
    return pageFromLines(lines, [](const std::string& line, engine::Word& word) {
        // The search is case-sensitive and wants a capital H. The apostrophe is skipped and at
        // most 18 characters are taken, so text after sixteen digits is ignored, while a shorter
        // number followed by other text is refused.
        const std::size_t mark = line.find("'&H");
        if (mark == std::string::npos) return false;
        return wordFromHexText(line.substr(mark + 1, 2 + kReaderHexDigits), word);
    });
}

bool wordFromCurrencyText(std::string_view text, std::int64_t& word) {
    // Only one leading minus is taken; "--1" then fails the digit test.
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view number = negative ? text.substr(1) : text;
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    // An empty line, a lone "-" or a lone "." is not a number.
    if (whole.empty() && fraction.empty()) return false;
    if ((!whole.empty() && !allDigits(whole, "0123456789")) ||
        (!fraction.empty() && !allDigits(fraction, "0123456789"))) {
        return false;
    }
    // Leading zeros are not counted, so "000123" has three significant digits.
    const std::size_t firstDigit = whole.find_first_not_of('0');
    const std::string_view significant =
        firstDigit == std::string_view::npos ? std::string_view() : whole.substr(firstDigit);
    // 922337203685477 is the largest whole part; a longer one is out of range.
    if (significant.size() > 15) return false;
    const std::string decimals =
        std::string(fraction.substr(0, 4)) + std::string(4 - std::min<std::size_t>(4, fraction.size()), '0');
    std::uint64_t magnitude =
        (significant.empty() ? 0 : std::stoull(std::string(significant))) * 10000 + std::stoull(decimals);
    // Further decimals round the fourth, halves to the even neighbour.
    if (fraction.size() > 4) {
        // Example, "-1.23456": the magnitude is 12345, and the rest "6" is above half, giving
        // 12346. "0.00015" gives 1, and the exact half rounds it up to even, 2; "0.00025" stays at
        // 2.
        const std::string_view rest = fraction.substr(4);
        const bool aboveHalf =
            rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (half && magnitude % 2 == 1)) ++magnitude;
    }
    // A negative value may reach 2^63, which is INT64_MIN; a positive one must stay below it.
    if (magnitude > kReaderLargestMagnitude || (!negative && magnitude == kReaderLargestMagnitude))
        return false;
    // The negation is done in unsigned arithmetic, so 2^63 becomes INT64_MIN without signed
    // overflow.
    word = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

LaboratoryRead readLaboratoryBox(std::string_view boxText, std::int32_t methodClass) {
    LaboratoryRead read;
    // A whole Method file pasted in is read as the Method it holds.
    const std::optional<MethodRecordText> record = methodRecordFromText(boxText);
    // The first text in boxTexts is the allowed-lines text, before line numbers are stripped.
    AllowedLines allowed = splitIntoAllowedLines(record ? std::string_view(record->listing) : boxText);
    read.boxTexts.push_back(allowed.boxText);
    read.lineCount = static_cast<long>(allowed.lines.size());
    // lineCount keeps the full count so the message can name it.
    if (read.lineCount > kLaboratoryLinesMax) {
        // Only the first 32 are kept, and none of them is read.
        allowed.lines.resize(static_cast<std::size_t>(kLaboratoryLinesMax));
        // Comments are cut so the box shows the kept lines without them. The page stays at its
        // zeroed default and view at -1, so refused() is true.
        for (std::string& line : allowed.lines) line = lineWithoutComment(line);
        read.lines = std::move(allowed.lines);
        read.messages.push_back(tooManyLinesMessage(read.lineCount));
        read.messages.push_back(refusalMessage(methodClass));
        return read;
    }
    // Line numbers are stripped from the whole text and the text is split again, so boxTexts
    // records each stage in order.
    const LineNumbering stripped = stripLineNumbers(allowed.boxText);
    if (stripped.changed) {
        read.boxTexts.push_back(stripped.boxText);
        allowed = splitIntoAllowedLines(stripped.boxText);
        read.boxTexts.push_back(allowed.boxText);
        read.lineCount = static_cast<long>(allowed.lines.size());
    }
    read.lines = std::move(allowed.lines);
    // Comments are cut before recognition, so the format tests see only the code.
    for (std::string& line : read.lines) line = lineWithoutComment(line);

    read.view = recognisedView(read.lines, methodClass);
    switch (read.view) {
        case kViewQuovixBasic:
            // The box first shows the numbered lines as typed, then, if the compile succeeds, the
            // lines the compiler left.
            read.boxTexts.push_back(numberedLinesText(read.lines));
            read.page = CurrencyPageFromQuovixBasicOnly(read.lines, methodClass);
            if (!read.refused()) read.boxTexts.push_back(numberedLinesText(read.lines));
            break;
        case kViewBinary:
            read.page = CurrencyPageFrom64BitBinaryString(read.lines);
            break;
        case kViewCurrency:
            read.page = CurrencyPageFromCurrency(read.lines);
            break;
        case kViewBinaryInstructions:
            read.page = CurrencyPageFromBinaryInstructions(read.lines);
            break;
        case kViewDecimalInstructions:
            read.page = CurrencyPageFromDecimalInstructions(read.lines);
            break;
        case kViewHex:
            read.page = CurrencyPageFromHex(read.lines, read.messages);
            break;
        default:
            break;
    }
    // Added last, after any message from the hex reader; an unrecognised view leaves the page zero
    // and also gets it.
    if (read.refused()) read.messages.push_back(refusalMessage(methodClass));
    return read;
}

}  // namespace quovix
