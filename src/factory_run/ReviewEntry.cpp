/*
 * Prepares the text of the review's Method box. reviewEntryLines splits it into the lines that
 * hold more than blanks, and RtbLineEditor strips comments and spacing. ReviewMethodSetup combines
 * them: it takes out a pasted Method file's listing, cleans it, and sets a refusal when no line,
 * no numbered line, or too many numbered lines remain. LinesOfCodeInReview counts labelled lines
 * and rtbMessage builds the help text. Each public function catches any exception and reports it
 * under this module's name, and the ones that return text then give "0" or an empty string.
 */
#include "factory_run/ReviewEntry.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/ErrorReport.h"
#include "common/RichTextModel.h"
#include "common/libStringHandling.h"
#include "factory_run/ReviewStepper.h"
#include "factory_run/RunSetupSteps.h"
#include "language/CompilerText.h"
#include "language/prjGeneral.h"
#include "library/MethodRecordText.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

constexpr const char* kReviewEntryModule = "frmQuovix";
constexpr const char* kReviewEntryCrLf = "\r\n";

// Lines 1 to count of the splitter: the lines that are more than blanks.
std::vector<std::string> reviewEntryLines(const std::string& text) {
    // The splitter gets a copy, so nothing it does to its first argument reaches the caller's
    // text.
    std::string copy = text;
    std::vector<std::string> lines;
    long count = 0;
    RtbTextSplitterLRTB(copy, lines, count);
    std::vector<std::string> kept;
    for (long i = 1; i <= count && i < static_cast<long>(lines.size()); ++i)
        kept.push_back(lines[static_cast<std::size_t>(i)]);
    return kept;
}

}  // namespace

void RtbLineEditor(std::string& text) {
    try {
        const std::vector<std::string> lines = reviewEntryLines(text);
        text.clear();
        for (const std::string& line : lines) {
            // Everything from the first apostrophe on is a comment, so a line that is all comment
            // leaves an empty statement, which the collapsing below removes.
            std::string statement = SplitLeftLSH(line, "'");
            ReplaceMultipleCharactersLSH(statement, " ", 1);
            text += trimSpaces(statement) + kReviewEntryCrLf;
        }
        // Every run of line breaks becomes one.
        const std::string pair = std::string(kReviewEntryCrLf) + kReviewEntryCrLf;
        // The search restarts at the same place after each erase, so three breaks in a row lose
        // two characters twice and become one.
        for (auto at = text.find(pair); at != std::string::npos; at = text.find(pair, at)) text.erase(at, 2);
        // An empty first statement, such as a line that was all comment, leaves a leading break,
        // which is removed here; the trailing break stays.
        if (text.rfind(kReviewEntryCrLf, 0) == 0) text.erase(0, 2);
    } catch (...) {
        reportCurrentException("RtbLineEditor", kReviewEntryModule, true);
    }
}

bool reviewLineNumbered(const std::string& line) {
    return StringContainsOnlyLSH(reviewLineLabel(line), "0123456789");
}

std::string reviewLengthRefusal(long count) {
    return "Only " + std::to_string(kReviewMaxLines) + " lines of code are permitted. You have entered " +
           std::to_string(count) + " lines!";
}

std::string reviewMethodFromBoxText(const std::string& text) {
    const std::optional<MethodRecordText> record = methodRecordFromText(text);
    // A text that is not a whole Method file gives no record and passes through unchanged.
    return record ? record->listing : text;
}

void ReviewMethodSetup(std::string& text, std::string& strMessage) {
    try {
        text = reviewMethodFromBoxText(text);
        // The stepper's refusal of an empty Method box says it here too.
        if (reviewEntryLines(text).empty()) {
            strMessage = reviewMethodRefusal(std::string());
            return;
        }
        RtbLineEditor(text);
        const std::vector<std::string> lines = reviewEntryLines(text);
        // Counted after the rewrite, so lines that were only comments are already gone and cannot
        // add to the count.
        const long numbered = std::count_if(lines.begin(), lines.end(), reviewLineNumbered);
        // A Method with no numbered line has nothing to step through.
        if (numbered == 0) strMessage = reviewMethodRefusal(std::string());
        // This check and the one above cannot both hold, so at most one refusal is set; otherwise
        // strMessage keeps what it held.
        if (numbered > kReviewMaxLines) strMessage = reviewLengthRefusal(numbered);
    } catch (...) {
        reportCurrentException("ReviewMethodSetup", kReviewEntryModule, true);
    }
}

std::string LinesOfCodeInReview(const std::string& text) {
    try {
        // The first line is skipped, and only lines whose label NumericLimitsVetLUVB accepts
        // within 1 to kReviewMaxLines count: labels 1, 2, 3 and Out give "3".
        const std::vector<std::string> lines = splitText(text, kReviewEntryCrLf);
        long count = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::string label = reviewLineLabel(lines[i]);
            if (NumericLimitsVetLUVB(label, 1, kReviewMaxLines)) ++count;
        }
        return std::to_string(count);
    } catch (...) {
        reportCurrentException("LinesOfCodeInReview", kReviewEntryModule, true);
        return "0";
    }
}

std::string rtbMessage(std::int32_t methodClass) {
    try {
        const std::string crLf = kReviewEntryCrLf;
        bool commentMark = true;
        bool blank = false;
        return "' Please paste a Class " + std::to_string(methodClass) +
               " Method here in Quovix Basic format eg:" + crLf + crLf + ReviewMethodAsStringPG(methodClass) +
               "' The Method MUST have Line Numbers but you can leave in or omit comments " +
               "ie anything after an apostrophe('). Methods written in Quovix C cannot " +
               "be used currently - maybe in the future." + crLf + crLf +
               "' At the moment, you can only use the following features: " + crLf + crLf +
               FKeysMessagePQ(commentMark, blank) + crLf +
               "' As you step through the program by using F8, you can  examine all of the " +
               "current values as shown in the frame below. Currently you CANNOT step into a " +
               "deeper level ie when a Method calls another Method. This feature may well be " +
               "available in later versions of QUOVIX." + crLf + crLf +
               "' The reason that some of these observations appear without a leading " +
               "apostrophe is that the text 'wraps round'" + crLf + crLf +
               "' If you place garbage here, QUOVIX should just log an error and continue " +
               "without crashing. On the other hand, it is a computer program ... " + crLf;
    } catch (...) {
        // A failure gives an empty help text rather than part of one.
        reportCurrentException("rtbMessage", kReviewEntryModule, true);
        return std::string();
    }
}

}  // namespace quovix
