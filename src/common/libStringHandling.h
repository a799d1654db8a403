#pragma once
// The general text routines, the short names of Library records and the
// random pseudo-words.
//
// Texts are UTF-8 std::strings. Searches, comparisons and cuts are exact and
// case-sensitive and work on the bytes, which for UTF-8 finds a whole
// character exactly where it occurs. A position that a routine returns counts
// bytes from 1, so it can be used on the std::string directly; for ASCII it is
// the character position. Where a routine counts or picks characters (fill
// widths, "one character" arguments, allowed and permitted sets, short names,
// random strings) a character is a UTF-8 sequence: a lead byte and its
// continuation bytes.
//
// Arrays run from index 0; an empty vector is the array with upper bound -1.
// To trim is to remove spaces (code 32) only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// Removes the element at index; later elements move down one place.
void ArrayReductionLSH(std::vector<std::string>& texts, long index);

// Reads comma-separated numbers into elements 1 to n of values (element 0
// keeps what it held). False, with values reset to the single element 0, when
// a token is not numeric.
bool CSVToDoubleArrayLSH(std::string_view text, std::vector<double>& values);

// The part after the last delimiter; empty when there is none or it ends the text.
std::string LastSliceLSH(std::string_view text, std::string_view delimiter);

// Index of the first element equal to text, -1 when none is.
long PositionInOneDimensionaStringlArrayLSH(const std::vector<std::string>& texts, std::string_view text);

// Position of the n-th (overlapping) occurrence of needle: -1 when text or
// needle is empty, -2 when the needle is longer than the text, 0 when there
// are fewer than n occurrences.
long PositionOfStringLSH(std::string_view text, std::string_view needle, long n);

// Removes the prefix from the start as often as it stands there; writes the
// result back and returns it. An empty prefix changes nothing.
std::string RemoveAllLeadingCharactersLSH(std::string& text, std::string_view prefix);
inline std::string RemoveAllLeadingCharactersLSH(std::string&& text, std::string_view prefix) {
    return RemoveAllLeadingCharactersLSH(text, prefix);
}

// The text up to and including the first character of the last occurrence of
// the delimiter; the whole text when it does not occur.
std::string RemoveAllToRightOfLSH(std::string_view text, std::string_view delimiter);

// Removes the suffix from the end as often as it stands there; writes the
// result back and returns it. An empty suffix changes nothing.
std::string RemoveAllTrailingCharactersLSH(std::string& text, std::string_view suffix);
inline std::string RemoveAllTrailingCharactersLSH(std::string&& text, std::string_view suffix) {
    return RemoveAllTrailingCharactersLSH(text, suffix);
}

// The text without every occurrence of the character; an argument that is not
// exactly one character removes nothing.
std::string RemoveCharacterLSH(std::string_view text, std::string_view character);

// The text with its first occurrence of needle cut out.
std::string RemoveFirstAppearanceOfNeedleLSH(std::string_view text, std::string_view needle);

// Only the characters of text that occur in permitted, in order.
std::string RemoveUnlessPermittedLSH(std::string_view text, std::string_view permitted);

// Cuts every run of the (first) character longer than n down to n; n of 0
// removes it. Writes the result back and returns it. Unchanged when the text
// or the character is empty or n is negative.
std::string ReplaceMultipleCharactersLSH(std::string& text, std::string_view character, long n);
inline std::string ReplaceMultipleCharactersLSH(std::string&& text, std::string_view character, long n) {
    return ReplaceMultipleCharactersLSH(text, character, n);
}

// The part before the first delimiter; the whole text when the delimiter is
// empty or does not occur.
std::string SplitLeftLSH(std::string_view text, std::string_view delimiter);

// The part after the first delimiter; empty when it does not occur, the whole
// text when the delimiter is empty.
std::string SplitRightLSH(std::string_view text, std::string_view delimiter);

// The text strictly between the first start character and the first end
// character (its second occurrence when both are the same); empty when either
// is missing or the end lies before the start.
std::string StringBetweenCharactersLSH(std::string_view text, std::string_view startCharacter,
                                       std::string_view endCharacter);

// True when value is not empty and each of its characters occurs in allowed.
bool StringContainsOnlyLSH(std::string_view value, std::string_view allowed);

// Number of positions at which needle occurs, overlaps counted; 0 for an empty needle.
long StringCountLSH(std::string_view text, std::string_view needle);

// True only for the empty text.
bool StringIsNothingLSH(std::string_view text);

// The text before the last marker; empty when the marker does not occur or
// occurs only at the start.
std::string StringMainPQBodyLSH(std::string_view text, std::string_view marker);

// Right-aligns (fills on the left) or left-aligns (fills on the right) text in
// width characters. Reports a fatal error and returns the empty text when the
// fill is not one character or the text is longer than width: a column is
// never cut silently.
std::string StringPackOnLeftLSH(std::string_view text, long width, std::string_view fill);
std::string StringPackOnRightLSH(std::string_view text, long width, std::string_view fill);

// The n-th field (from 1) of text cut at every delimiter; reports a subscript
// error and returns the empty text when there is no such field.
std::string StringSplitterLSH(std::string_view text, std::string_view delimiter, long n);

// The elements joined with no separator.
std::string SumOfSectionsLSH(const std::vector<std::string>& texts);

// Trims every element in place.
void TrimAllArrayElementsLSH(std::vector<std::string>& texts);

// The short name of a Library record: exactly limit characters, blank-filled
// on the right. Empty for a limit below 1.
std::string NameAbbreviatorLSH(std::string_view name, long limit);

// Removes the last character before the tail of digits and points, unless
// fewer than two characters stand before the tail. Writes back and returns.
std::string RemoveOneLetterLSH(std::string& text);

// A random pronounceable six-letter word such as "Baomet".
std::string RandomPseudoWordLSH();

// count characters drawn at random from alphabet; "OUTSIDE LIMITS" for a
// count outside 0 to 256.
std::string RandomStringLSH(long count, std::string_view alphabet);

// --- helpers of our own ---

// Number of UTF-8 characters in text.
std::size_t characterCount(std::string_view text);

// The text without leading and trailing spaces (tabs and line ends stay).
std::string trimSpaces(std::string_view text);

// The text for a message: control characters shown as "\x" and two hex
// digits, and a text of more than `most` characters cut to them and "...".
std::string printableText(std::string_view text, std::size_t most = std::string_view::npos);

// The text as a message shows a line the user wrote: each control character
// (a TAB, a NUL byte, a backspace, a Unicode line separator ...) and each
// malformed byte as "?", so that the line stands whole on one line.
std::string visibleText(std::string_view text);

// The text as one line of a file holds it: each control character (a TAB, a
// line break, a Unicode line separator ...) as a blank, so that nothing in it
// begins a new line in an editor or a text box; every other character stays.
std::string oneLineText(std::string_view text);

// The text in at least `width` characters, blanks after it (paddedOnRight) or
// before it (paddedOnLeft); a longer text stays whole. For columns that may
// grow, where StringPackOnRightLSH and StringPackOnLeftLSH refuse a long text.
std::string paddedOnRight(std::string_view text, std::size_t width);
std::string paddedOnLeft(std::string_view text, std::size_t width);

// The program's numeric test of a typed number (NumericVetLUVB): after
// trimming blanks, only digits, ".", "-", "+" and "E"; a sign only in front or
// after the one "E"; one point at most; a sign, point or digit first. It also
// admits a few texts that have no value, such as "-", "." and "1E".
bool passesNumericTest(std::string_view text);

// "st", "nd", "rd" or "th" for the number (NumericEndingLUVB).
std::string ordinalSuffix(std::int32_t number);

// The value of a decimal number text such as "12", "-3.5", ".5", "+7" or
// "2.5E+3" (point as decimal separator); nothing unless the whole text reads
// as one number.
std::optional<double> numberFromText(std::string_view text);

// The one reading of a typed or stored number: the number a text means when,
// trimmed of blanks, it passes the numeric test and reads whole as one finite
// number, so ".5E1" is 5, "2E1" is 20 and "9.99E2" is 999. None for any other
// text, among them those the test admits without a value ("-", "1E", "1+2")
// and those the conversion cannot take ("1E400").
std::optional<double> numericTextValue(std::string_view text);

// The same when the number is whole and within 32 bits: "2E1" is 20, ".5E1"
// is 5; "2.5" and "3E9" are none.
std::optional<std::int32_t> wholeNumericTextValue(std::string_view text);

// The pieces of text between occurrences of a non-empty delimiter, empty pieces
// included: "a,,b" at "," gives "a", "", "b"; a text without it gives itself.
std::vector<std::string> splitText(std::string_view text, std::string_view delimiter);

// A name written as one word in capitals, read as words: a blank before each
// capital that follows a small letter or a digit, before the last capital of
// a run that a small letter follows, and before a digit that follows a letter.
// "PropertyAssociations" gives "Property Associations", "BMPViewer" "BMP
// Viewer", "MarkData1" "Mark Data 1"; a name with blanks stays as it is.
std::string nameInWords(std::string_view name);

}  // namespace quovix
