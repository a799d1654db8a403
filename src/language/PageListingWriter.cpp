/*
 * Renders one Page as text whose lines each end in CR LF. PageSaveToDiskPFHR first measures the
 * code of every word it will write, so that the field comments of all lines start in one column.
 * It then builds the legend and the numbered lines with the helpers below and appends them to the
 * stream in one piece. Any exception is reported through reportCurrentException instead of being
 * passed on, and whatever was appended before it stays in the stream.
 */
#include "language/PageListingWriter.h"

#include <algorithm>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "language/prjStringReturn.h"

namespace quovix {

namespace {

constexpr std::string_view kPageListingModule = "PageListingWriter";
constexpr std::string_view kPageListingCrLf = "\r\n";

// Only these two languages have code lines; for any other language the measuring, the legend and
// the lines are all skipped.
bool pageListingHasCode(std::int32_t language) {
    return language == kCodeLanguageBasic || language == kCodeLanguageC;
}

std::string pageListingLegend(std::int32_t language, std::size_t longest) {
    const std::string mark = language == kCodeLanguageBasic ? "  '" : "  //   ";
    // The legend moves right by the length of the longest code line, so its column titles move
    // with the field comments of the lines below.
    const std::string indent(longest + 21, ' ');
    const std::string crLf(kPageListingCrLf);
    return mark + indent +
           "64 bits in Hex    1   2      3   4    5      6    7      8     9       10       11" + crLf +
           mark + indent +
           "               Type LHS   EPrp Opr RHS1  Prop1 RHS2  Prop2  Goto   Method    Steps" + crLf + crLf;
}

std::string pageListingLine(std::int32_t i, engine::Word word, std::int32_t lines, std::int32_t language,
                            std::int32_t format, long codeWidth) {
    const bool basic = language == kCodeLanguageBasic;
    std::string text;
    std::string code;
    if (basic) {
        // The number and its three blanks are cut to four characters, so 7 gives "7:  " and 12
        // gives "12: ", and the code of every line starts in one column.
        text = "  " + (std::to_string(i) + ":   ").substr(0, 4);
        code = IntegerToVbOrCppPSR(word, lines, kCodeLanguageBasic, "PageSaveToDiskPFHR");
    } else {
        text = "  line" + std::to_string(i) + ": ";
        code = IntegerToVbOrCppPSR(word, lines, kCodeLanguageC, "Unknown");
    }
    text += StringPackOnRightLSH(code, codeWidth, " ");
    if (format == kInstructionFormatDecimal || format == kInstructionFormatBinary) {
        text += (basic ? "' " : "// ") + BitAnalysisPSR(word, format == kInstructionFormatBinary);
    }
    return text;
}

}  // namespace

void PageSaveToDiskPFHR(std::string& stream, const Page& page, std::int32_t lines, bool header,
                        std::int32_t language, std::int32_t instructionFormat, const DateTime& generatedAt) {
    try {
        const std::string crLf(kPageListingCrLf);
        if (header) stream += PageHeaderPSR(language, generatedAt) + crLf;

        // At most 32 words are written, since page.size() is 33 and word 0 is skipped; a count of
        // 40 gives 32, and 0 or a negative count gives none. The uncut `lines` is still passed on
        // to the code conversion.
        const std::int32_t written =
            std::clamp<std::int32_t>(lines, 0, static_cast<std::int32_t>(page.size()) - 1);
        std::size_t longest = 0;
        if (pageListingHasCode(language)) {
            for (std::int32_t i = 1; i <= written; ++i) {
                longest = std::max(
                    longest, ProgCodeStringLengthPSR(page[static_cast<std::size_t>(i)], lines, language));
            }
        }
        const long codeWidth = static_cast<long>(longest) + GAP_AFTER_CODE_LINE;

        std::string block;
        if (instructionFormat != kInstructionFormatHidden && pageListingHasCode(language)) {
            block = pageListingLegend(language, longest);
        }
        for (std::int32_t i = 1; i <= written; ++i) {
            if (pageListingHasCode(language)) {
                block += pageListingLine(i, page[static_cast<std::size_t>(i)], lines, language,
                                         instructionFormat, codeWidth);
            }
            // Line ends go only between lines; the last line's end comes from the append below, so
            // even zero written words leave one CR LF.
            if (i < written) block += crLf;
        }
        stream += block + crLf;

        if (header) stream += PageFooterPSR(language) + crLf;
    } catch (...) {
        reportCurrentException("PageSaveToDiskPFHR", kPageListingModule);
    }
}

}  // namespace quovix
