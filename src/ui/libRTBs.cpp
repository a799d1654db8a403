/*
 * Carries out the rich-text box operations by moving the box's selection over a range and setting
 * formats on it. Each exported function catches any exception and reports it under its own name
 * and the module's. Ranges come from the plain text, through boxLength, actualLineSelection and
 * phraseStarts, in the box's positions.
 */
#include "ui/libRTBs.h"

#include <QPointer>

#include "common/ErrorReport.h"
#include "common/libTime.h"
#include "ui/RichTextBox.h"

namespace quovix {

namespace {

const char* const kRtbModule = "libRTBs";
constexpr long kRtbYellow = 0x00FFFF;
constexpr long kRtbWhite = 0xFFFFFF;
constexpr long kRtbBlack = 0;

std::string rtbTextOf(const ui::RichTextBox& box) {
    return box.Text().toStdString();
}

void rtbSelect(ui::RichTextBox& box, long start, long length) {
    // The start is set first, so the length is measured from it.
    box.setSelStart(start);
    box.setSelLength(length);
}

void rtbSelectWholeText(ui::RichTextBox& box) {
    rtbSelect(box, 0, boxLength(rtbTextOf(box)));
}

// One look of the whole text: text colour, back colour and boldness.
void rtbColourWholeText(ui::RichTextBox& box, long length, long colour, long backColour, bool bold) {
    rtbSelect(box, 0, length);
    box.setSelBold(bold);
    box.setSelColor(colour);
    // The back colour goes through SelBackColorLRTB, so a failure there is reported and the
    // caller's remaining steps still run.
    SelBackColorLRTB(box, backColour);
}

}  // namespace

void SelBackColorLRTB(ui::RichTextBox& box, long colour) {
    try {
        box.setSelBackColor(colour);
    } catch (...) {
        reportCurrentException("SelBackColorLRTB", kRtbModule);
    }
}

void ChangeAllBackgroundColorLRTB(ui::RichTextBox& box, long colour) {
    try {
        const long length = boxLength(rtbTextOf(box));
        rtbSelect(box, 0, length);
        // Both are set, the box's own back colour and each character's, since characters may carry
        // their own from an earlier highlight.
        box.setBackColor(colour);
        SelBackColorLRTB(box, colour);
        // Collapses the selection at the end, leaving the caret after the last character.
        rtbSelect(box, length, 0);
    } catch (...) {
        reportCurrentException("ChangeAllBackgroundColorLRTB", kRtbModule);
    }
}

void ChangeAllForegroundColorLRTB(ui::RichTextBox& box, long colour, bool bold) {
    try {
        rtbSelectWholeText(box);
        box.setSelColor(colour);
        box.setSelBold(bold);
    } catch (...) {
        reportCurrentException("ChangeAllForegroundColorLRTB", kRtbModule);
    }
}

void HighlightActualLineLRTB(ui::RichTextBox& box, long lineNumber, long colour) {
    try {
        const BoxSelection line = actualLineSelection(rtbTextOf(box), lineNumber);
        rtbSelect(box, line.start, line.length);
        SelBackColorLRTB(box, colour);
    } catch (...) {
        reportCurrentException("HighlightActualLineLRTB", kRtbModule);
    }
}

void HighlightPhraseLRTB(ui::RichTextBox& box, const std::string& phrase, long textColour, long backColour,
                         bool bold) {
    try {
        const long phraseLength = boxLength(phrase);
        // Each occurrence is selected and formatted in turn; with none, the selection is left as
        // it was.
        for (long start : phraseStarts(rtbTextOf(box), phrase)) {
            rtbSelect(box, start, phraseLength);
            box.setSelBold(bold);
            box.setSelColor(textColour);
            SelBackColorLRTB(box, backColour);
        }
    } catch (...) {
        reportCurrentException("HighlightPhraseLRTB", kRtbModule);
    }
}

void RtbFlashesLRTB(ui::RichTextBox& box, long colour, long delay, long count) {
    try {
        // The waits let other handlers run: one of them may close the window.
        const QPointer<ui::RichTextBox> alive(&box);
        // Kept as plain text, so that setText can put it back at the end without any colouring.
        const QString text = box.Text();
        const long length = boxLength(text.toStdString());
        // alive becomes null if the box is destroyed during a wait, and then the box is never
        // touched again. A count of 2 gives four waits.
        for (long flash = 0; flash < count && alive; ++flash) {
            rtbColourWholeText(box, length, colour, kRtbYellow, true);
            TimeDelayLT(delay);
            if (!alive) return;
            rtbColourWholeText(box, length, kRtbBlack, kRtbWhite, false);
            TimeDelayLT(delay);
        }
        if (!alive) return;
        box.setText(text);
        rtbSelect(box, 0, 0);
    } catch (...) {
        reportCurrentException("RtbFlashesLRTB", kRtbModule);
    }
}

}  // namespace quovix
