#pragma once
// Text at the file boundary. In memory every text is UTF-8; files are written in
// Windows-1252, as the program always wrote them, where that reads back as
// written, and otherwise in UTF-8 after a byte-order mark (this platform's code
// page). No character is ever turned into "?".
//
// Encoding (UTF-8 -> 1252): each character becomes its 1252 byte; a character
// with no 1252 byte becomes "?". Malformed UTF-8 bytes also become "?". The
// writers below use it only for texts that fit the code page.
// Decoding (1252 -> UTF-8): every byte has a character. The five bytes 1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 code points of
// the same value, so any byte string survives a decode and re-encode unchanged.
//
// Reading a file: a file that begins with a byte-order mark is UTF-8, whatever
// follows; a byte in it that begins no well-formed sequence (an append cut
// inside a character, a byte from elsewhere) reads as its 1252 character, and
// the rest as written. A file without the mark is UTF-8 when it is valid UTF-8
// holding a byte of 0x80 or above, and otherwise Windows-1252, as the program
// always read it. Pure ASCII reads the same either way.
//
// Writing a file: a text that 1252 holds whole is written in 1252, unless its
// 1252 bytes would read as UTF-8 ("CAFÉ–BAR" is C9 96 in 1252, which UTF-8
// reads as one letter). Such a text, and any text holding a character 1252
// cannot hold (日本, Łódź, Ω, an emoji), is written in UTF-8 after a byte-order
// mark. So files written so far read as they always did.
//
// Appending: every file the program puts UTF-8 into begins with the mark, so
// that an append cut inside a character changes nothing of how the rest reads.
// An entry appended to a marked file goes in as UTF-8. A file of 1252 (or of
// ASCII alone) takes the entry's 1252 bytes when 1252 holds the entry and the
// file then reads as before; an unmarked file of UTF-8 (written before files
// were marked) takes an entry of ASCII as it is. Any other entry needs the file
// rewritten first, whole, as UTF-8 after the mark (utf8FileBytes), reading as
// the same text; an empty file simply takes the mark before the entry.
//
// Line ends: the codec converts the encoding only. Texts keep CR LF where the
// program put them; normaliseLineEndsToCrLf helps readers that split on CR LF
// accept files written with bare LF.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quovix {

// Windows-1252 bytes to UTF-8.
std::string utf8FromWindows1252(std::string_view bytes);

// UTF-8 to Windows-1252 bytes ("?" for what 1252 cannot hold).
std::string windows1252FromUtf8(std::string_view utf8);

// True when `bytes` is well-formed UTF-8 (no overlongs, no surrogates, at most
// U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// True when Windows-1252 holds every character of the text (and it has no
// malformed byte).
bool fitsWindows1252(std::string_view utf8);

// A file's bytes to UTF-8, by the reading rule above.
std::string decodeFileText(std::string_view bytes);

// What a text reads back as from any file the program writes: the text
// itself, each malformed byte as its 1252 character.
std::string storedText(std::string_view utf8);

// The bytes of a whole file holding the text, by the writing rule above;
// decodeFileText reads them back as storedText(utf8).
std::string fileBytesFromUtf8(std::string_view utf8);

// How a file's bytes read by the reading rule: ASCII alone (either way), as
// Windows-1252, as UTF-8 without a byte-order mark, or after one.
enum class FileTextReading { ascii, windows1252, utf8, markedUtf8 };
bool readsAsUtf8(FileTextReading reading);
FileTextReading fileTextReading(std::string_view bytes);

// The same for a file read in pieces, first to last. A byte-order mark or a
// malformed sequence settles it: what follows cannot change it.
class FileTextReadingScan {
public:
    void add(std::string_view bytes);
    bool settled() const { return marked_ || malformed_; }
    FileTextReading reading() const;

private:
    std::string opening_;     // the first bytes, up to a byte-order mark's length
    std::string unfinished_;  // a sequence cut by the end of the last piece
    bool marked_ = false;
    bool highByte_ = false;
    bool malformed_ = false;
};

// The bytes of an entry appended to a file that reads as `fileReads` and ends
// at a line end (or is empty), by the appending rule above: the file then
// reads as it did and the entry reads back as storedText(utf8). Nothing when
// the file must first be rewritten by utf8FileBytes (the appending rule).
std::optional<std::string> appendedBytesFromUtf8(std::string_view utf8, FileTextReading fileReads,
                                                 bool fileIsEmpty);

// A file's bytes rewritten in UTF-8 after a byte-order mark: they read as the
// same text, and take any entry.
std::string utf8FileBytes(std::string_view fileBytes);

// Every bare LF becomes CR LF; CR LF pairs and lone CRs are left alone.
std::string normaliseLineEndsToCrLf(std::string_view text);

// The character a 1252 byte stands for (every byte has one).
char32_t codePointFromWindows1252(unsigned char byte);

// The 1252 byte for a character, or -1 when 1252 has none.
int windows1252FromCodePoint(char32_t codePoint);

// What forEachCodePoint gives for a byte that does not begin a well-formed
// UTF-8 sequence.
inline constexpr char32_t kMalformedCodePoint = 0xFFFFFFFF;

// Calls visit(code point, its bytes) for each character of the UTF-8 text, in
// order; a malformed byte is one character of its own, kMalformedCodePoint.
void forEachCodePoint(std::string_view utf8,
                      const std::function<void(char32_t codePoint, std::string_view bytes)>& visit);

// The byte position at or before `position` (at most the text's length) at
// which a character begins, so that a cut there never falls inside one.
std::size_t characterBoundaryAtOrBefore(std::string_view utf8, std::size_t position);

// True for a character that no line of text shows as itself: a C0 control (a
// TAB, a NUL byte, a backspace ...), DEL, a C1 control, or the Unicode line
// and paragraph separators, which an editor or a text box takes as a line end.
bool isControlCharacter(char32_t codePoint);

}  // namespace quovix
