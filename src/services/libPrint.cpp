#include "services/libPrint.h"

#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "common/ErrorReport.h"
#include "common/RichTextModel.h"
#include "common/TextCodec.h"
#include "common/libStringHandling.h"
#include "platform/Printing.h"

namespace quovix {

namespace {

const char* const kPrintModule = "libPrint";
constexpr double kPrintTwipsPerPoint = 20.0;

constexpr double paperMillimetres(double millimetres) {
    return millimetres / 25.4;
}

// Widths in inches by paper-size number from 1; -1 for sheets without one.
// clang-format off
constexpr double kPaperWidthInches[] = {
    8.5, 8.5, 11, 17, 8.5, 5.5, 7.5,                                                  // 1 to 7
    paperMillimetres(297), paperMillimetres(210), paperMillimetres(210),              // 8 to 10
    paperMillimetres(148), paperMillimetres(250), paperMillimetres(182), 8.5,         // 11 to 14
    paperMillimetres(215), 10, 11, 8.5, 3 + 7.0 / 8, 4 + 1.0 / 8, 4.5, 4.5, 5,        // 15 to 23
    -1, -1, -1,                                                                       // 24 to 26
    paperMillimetres(110), paperMillimetres(162), paperMillimetres(324),              // 27 to 29
    paperMillimetres(229), paperMillimetres(114), paperMillimetres(114),              // 30 to 32
    paperMillimetres(250), paperMillimetres(176), paperMillimetres(176),              // 33 to 35
    paperMillimetres(110), 3 + 7.0 / 8, 3 + 5.0 / 8, 14 + 7.0 / 8, 8.5, 8.5};         // 36 to 41
// clang-format on
static_assert(std::size(kPaperWidthInches) == 41);

// One run of WrapTextLP: the edges, the space between them and, with a box,
// the insets that keep the text off the outline.
class PrintWrapper {
public:
    PrintWrapper(platform::PrintJob& printer, double left, double right, double top, bool box)
        : printer_(printer), box_(box) {
        if (box_) {
            insetX_ = printer_.textWidth("x") / 2;
            insetY_ = printer_.fontPoints() * kPrintTwipsPerPoint / 2;
        }
        left_ = left + insetX_;
        right_ = right - insetX_;
        top_ = top + insetY_;
        available_ = right_ - left_;
        printer_.setCurrentX(left_);
        printer_.setCurrentY(top_);
    }

    // One line of the text, wrapped word by word.
    void printParagraph(std::string rest) {
        NonPrintToSpaceLP(rest);
        std::string line = GetWordLP(rest);
        for (std::string word = GetWordLP(rest); !word.empty(); word = GetWordLP(rest)) {
            std::string candidate = line + " " + word;
            if (fits(candidate)) {
                line = std::move(candidate);
            } else {
                printOne(line);
                line = std::move(word);
            }
        }
        printOne(line);
    }

    // The last page's outline.
    void finish() {
        if (box_) closeBox();
    }

private:
    bool fits(const std::string& candidate) {
        return available_ >= std::nearbyint(printer_.textWidth(candidate));
    }

    // A line whose foot would pass the printable bottom starts a new page,
    // unless it is the first line of its page.
    void printOne(const std::string& line) {
        const double y = printer_.currentY();
        if (y > top_ && y + printer_.textHeight() > printer_.pageHeight()) {
            if (box_) closeBox();
            printer_.newPage();
            printer_.setCurrentY(top_);
        }
        printer_.setCurrentX(left_);
        printer_.printLine(line);
    }

    // The outline round the lines of the page.
    void closeBox() {
        printer_.drawRectangle(left_ - insetX_, top_ - insetY_, right_ + insetX_,
                               printer_.currentY() + insetY_);
    }

    platform::PrintJob& printer_;
    bool box_;
    double insetX_ = 0;
    double insetY_ = 0;
    double left_ = 0;
    double right_ = 0;
    double top_ = 0;
    double available_ = 0;
};

}  // namespace

std::string GetWordLP(std::string& text) {
    try {
        text = trimSpaces(text);
        const std::size_t blank = text.find(' ');
        if (blank == std::string::npos) return std::exchange(text, std::string());
        std::string word = text.substr(0, blank);
        text = trimSpaces(std::string_view(text).substr(blank + 1));
        return word;
    } catch (...) {
        reportCurrentException("GetWordLP", kPrintModule);
        return {};
    }
}

std::string NonPrintToSpaceLP(std::string& text) {
    try {
        text = oneLineText(text);
        return text;
    } catch (...) {
        reportCurrentException("NonPrintToSpaceLP", kPrintModule);
        return text;
    }
}

long PaperWidth(long paperSizeCode) {
    if (paperSizeCode < 1 || paperSizeCode > static_cast<long>(std::size(kPaperWidthInches))) return 0;
    const double inches = kPaperWidthInches[paperSizeCode - 1];
    if (inches < 0) return -1;
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<long>(std::nearbyint(inches));
}

void WrapTextLP(platform::PrintJob& printer, const std::string& text, double left, double right, double top,
                bool box) {
    try {
        PrintWrapper wrapper(printer, left, right, top, box);
        // A bare LF breaks a line too; a lone CR prints as a blank.
        for (const std::string& line : crLfPieces(normaliseLineEndsToCrLf(text)))
            wrapper.printParagraph(line);
        wrapper.finish();
    } catch (...) {
        reportCurrentException("WrapTextLP", kPrintModule);
    }
}

}  // namespace quovix
