/*
 * Renders instruction words as the text of a Laboratory box in any of the eight views.
 * wordViewLine handles the six views that need only the word. The Basic and C views go through
 * codeViewLine, which needs the page's line count and a shared width from codeViewWidth.
 * pageViewText joins words 1 to at most 32, each line ending in CR LF, and for the code views
 * collects the line writer's errors and reports only the first.
 */
#include "laboratory/LaboratoryViews.h"

#include <algorithm>

#include "common/ErrorReport.h"
#include "common/libDataTypeConversions.h"
#include "common/libStringHandling.h"
#include "language/prjStringReturn.h"

namespace quovix {

namespace {

constexpr const char* kViewsCrLf = "\r\n";
// BitAnalysisPSR's head: "&H", sixteen digits and two blanks.
constexpr std::size_t kBitAnalysisHead = 20;
// Each decimal field stands left-aligned in six characters.
constexpr std::size_t kDecimalFieldWidth = 6;

// Blanks on the right up to width; never cuts.
std::string paddedOnRight(std::string text, std::size_t width) {
    const std::size_t length = characterCount(text);
    if (length < width) text.append(width - length, ' ');
    return text;
}

std::string decimalFieldsLine(engine::Word word) {
    engine::InstructionRecord fields{};
    // The fields as class 1 reads them, whatever the current class.
    engine::InstructionsFromCurrency(fields, word, 1);
    std::string line;
    // Each field is left-aligned in six characters, e.g. 12 becomes "12" and four blanks; a longer
    // number is not cut, so later columns shift right.
    for (int field = engine::fieldType; field <= engine::fieldSteps; ++field) {
        line += paddedOnRight(std::to_string(fields[static_cast<std::size_t>(field)]), kDecimalFieldWidth);
    }
    return line;
}

std::int32_t codeViewLanguage(int view) {
    // Every view other than C is written as Basic.
    return view == kViewQuovixC ? kCodeLanguageC : kCodeLanguageBasic;
}

bool isCodeView(int view) {
    return view == kViewQuovixBasic || view == kViewQuovixC;
}

}  // namespace

std::string viewCaption(int box, int view) {
    switch (view) {
        case kViewCurrency:
            return "Currency";
        case kViewHex:
            return "Hex";
        case kViewBinary:
            return "Binary";
        case kViewQuovixBasic:
            return "QUOVIX Basic";
        case kViewQuovixC:
            return "QUOVIX C";
        case kViewUnusedAreas:
            return box == 0 ? "Unused areas to '0'" : "Unused areas to 0";
        case kViewBinaryInstructions:
            return "As BINARY Instructions";
        case kViewDecimalInstructions:
            return "As DECIMAL Instructions";
        default:
            return {};
    }
}

std::string wordViewLine(engine::Word word, int view) {
    switch (view) {
        case kViewCurrency:
            return currencyTextFromWord(word);
        case kViewHex:
            return HexStringFromCurrencyLDTC(word);
        case kViewBinary:
            return Binary64BitStringFromCurrencyLDTC(word, 64);
        case kViewUnusedAreas:
            return Binary64BitStringFromCurrencyLDTC(
                static_cast<engine::Word>(static_cast<std::uint64_t>(word) & kInstructionUsedBits), 64);
        case kViewBinaryInstructions: {
            // Drops the 20-character head, leaving the groups that the reader's binaryFieldGroups
            // reads back. An analysis no longer than the head gives an empty line.
            const std::string analysis = BitAnalysisPSR(word, true);
            return analysis.size() > kBitAnalysisHead ? analysis.substr(kBitAnalysisHead) : std::string();
        }
        case kViewDecimalInstructions:
            return decimalFieldsLine(word);
        default:
            return {};
    }
}

std::string codeViewLine(engine::Word word, std::int32_t pageLines, int view, std::size_t width) {
    return paddedOnRight(IntegerToVbOrCppPSR(word, pageLines, codeViewLanguage(view), "optCodeType_Click"),
                         width);
}

std::size_t codeViewWidth(const Page& page, std::int32_t lines, std::int32_t listingLanguage) {
    std::size_t longest = 0;
    // The clamp keeps the loop within words 1 to 32; the unclamped count is still passed to the
    // measurer.
    const std::int32_t last = std::clamp(lines, 0, 32);
    for (std::int32_t n = 1; n <= last; ++n) {
        longest = std::max(
            longest, ProgCodeStringLengthPSR(page[static_cast<std::size_t>(n)], lines, listingLanguage));
    }
    return longest + kCodeViewPadding;
}

std::string pageViewText(const Page& page, std::int32_t lines, int view, std::int32_t listingLanguage) {
    // A count of 0 or less gives empty text; more than 32 gives 32 lines.
    const std::int32_t last = std::clamp(lines, 0, 32);
    std::string text;
    if (!isCodeView(view)) {
        for (std::int32_t n = 1; n <= last; ++n) {
            text += wordViewLine(page[static_cast<std::size_t>(n)], view) + kViewsCrLf;
        }
        return text;
    }
    // A random page may call Methods its class cannot: the line writer says so
    // for every line and every measurement; the user hears it once.
    ErrorInfo firstReport;
    bool reported = false;
    {
        // Errors raised while measuring and writing are collected inside this block instead of
        // shown one by one.
        ErrorGathering gathering;
        const std::size_t width = codeViewWidth(page, lines, listingLanguage);
        for (std::int32_t n = 1; n <= last; ++n) {
            text += codeViewLine(page[static_cast<std::size_t>(n)], lines, view, width) + kViewsCrLf;
        }
        if (!gathering.errors().empty()) {
            firstReport = gathering.errors().front();
            reported = true;
        }
    }
    // The report is made after the gathering block has closed, and only for the first error
    // collected.
    if (reported) reportError(firstReport);
    return text;
}

}  // namespace quovix
