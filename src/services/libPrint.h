#pragma once
// Printing a plain text as word-wrapped lines between two edges, and the
// width of the printer's paper in whole inches.
//
// Positions and widths are in the print job's twips (1440 to the inch) from
// the top left of the printable area. Line breaks are the text's own: CR LF
// (or a bare LF); a word that reads "EOF" is printed like any other.

#include <string>

namespace quovix {

namespace platform {
class PrintJob;
}

// Trims blanks off both ends of text, then cuts its first word off: the word
// is everything before the first blank, and text keeps what follows, trimmed
// again. Without a blank the word is the whole text and text becomes empty.
std::string GetWordLP(std::string& text);

// Turns every character that prints nothing (control characters, tab, lone
// CR or LF, DEL, the C1 controls, the Unicode line and paragraph separators)
// into one blank, in text and in the result. Every printable character
// stays, letters beyond ASCII included.
std::string NonPrintToSpaceLP(std::string& text);

// Whole inches of the paper that has the classic paper-size number: the
// width rounded, halves to the even neighbour (Letter 8.5 in gives 8); -1
// for the C, D and E size sheets; 0 for a number outside 1 to 41.
long PaperWidth(long paperSizeCode);

// Prints text word-wrapped between the left and right edges from the top
// down, on as many pages as it takes; every page starts at the top given. A
// word wider than the space stands alone and runs past the right edge. With
// box, the text sits inside an outline drawn on each page. Errors are logged.
void WrapTextLP(platform::PrintJob& printer, const std::string& text, double left, double right, double top,
                bool box);

}  // namespace quovix
