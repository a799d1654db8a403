#pragma once
// The Method box of a review before Continue: the help text it starts with,
// the rewriting of a pasted Method into one clean statement a line, the
// checks that refuse a Method, and the count of its lines of real code.
// Texts only; the run window puts them into and takes them from its boxes.

#include <cstdint>
#include <string>

namespace quovix {

// The most numbered lines a reviewed Method may have.
inline constexpr long kReviewMaxLines = 32;

// Rewrites the Method box's text: comments (from the first apostrophe) cut
// off, runs of blanks made one, lines trimmed, empty lines dropped, a CR LF
// after each line. A text with nothing left becomes empty.
void RtbLineEditor(std::string& text);

// A line whose label (text before its first ":") is all digits.
bool reviewLineNumbered(const std::string& line);

// The Method the Method box's text holds: the listing of a whole Method file
// pasted in (its header between the dashed lines is no code), else the text
// as it stands.
std::string reviewMethodFromBoxText(const std::string& text);

// Checks the Method box's text and rewrites it (RtbLineEditor) when it holds
// a line. strMessage is left as it was when the Method may be reviewed and
// set to the refusal otherwise: no line, no numbered line, or more than 32.
// A whole Method file is first replaced by the Method it holds.
void ReviewMethodSetup(std::string& text, std::string& strMessage);

// The refusal for a Method of `count` numbered lines.
std::string reviewLengthRefusal(long count);

// The lines of real code after the first line: those labelled 1 to 32, as
// decimal text. The "Out" line only hands back the result, as a run's page of
// n lines has n lines of code and its Out line.
std::string LinesOfCodeInReview(const std::string& text);

// The help the Method box shows for a class: how to paste a Method, the
// class's example listing, and the function keys of the review.
std::string rtbMessage(std::int32_t methodClass);

}  // namespace quovix
