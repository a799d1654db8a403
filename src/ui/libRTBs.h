#pragma once
// Operations on rich-text boxes: colour the whole text, highlight a line or
// every occurrence of a phrase, flash the box to draw the eye, and split a
// text into its non-blank lines (RtbTextSplitterLRTB, in RichTextModel.h so
// that code without windows can use it too).
//
// Colours are 0x00BBGGRR numbers; positions follow the box's rule, a line
// break counting two characters. Every operation logs its own errors.

#include <string>

#include "common/RichTextModel.h"

namespace quovix {

namespace ui {
class RichTextBox;
}

// Gives the selected text that back colour (with nothing selected, the text
// typed next).
void SelBackColorLRTB(ui::RichTextBox& box, long colour);

// The box and all its text get that back colour; the caret ends after the
// last character with nothing selected.
void ChangeAllBackgroundColorLRTB(ui::RichTextBox& box, long colour);

// All the text gets that colour and is made bold or not; it stays selected.
void ChangeAllForegroundColorLRTB(ui::RichTextBox& box, long colour, bool bold);

// Gives line n (from 0) that back colour, from its first to its last
// character that is not a blank; the selection stays there. A line the text
// does not have is logged and nothing is highlighted.
void HighlightActualLineLRTB(ui::RichTextBox& box, long lineNumber, long colour);

// Every occurrence of the phrase (case-sensitive, overlapping ones too) gets
// the text colour, the back colour and bold or not; the last stays selected.
void HighlightPhraseLRTB(ui::RichTextBox& box, const std::string& phrase, long textColour, long backColour,
                         bool bold);

// count times: the whole text bold in colour on yellow, a wait of delay ms,
// then plain black on white and another wait; then the text goes back without
// any colouring, caret at the start. Window events run during the waits.
void RtbFlashesLRTB(ui::RichTextBox& box, long colour, long delay, long count);

}  // namespace quovix
