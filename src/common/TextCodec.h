#pragma once
// Text at the file boundary. In memory every text is UTF-8; files are written in
// Windows-1252, as the program always wrote them, unless that would not read
// back as written (below).
//
// Encoding (UTF-8 -> 1252): each character becomes its 1252 byte; a character
// with no 1252 byte becomes "?". Malformed UTF-8 bytes also become "?".
// Decoding (1252 -> UTF-8): every byte has a character. The five bytes 1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 code points of
// the same value, so any byte string survives a decode and re-encode unchanged.
//
// Reading a file: a file that is valid UTF-8 and holds at least one byte of
// 0x80 or above is read as UTF-8 (a leading byte-order mark is dropped); any
// other file is read as Windows-1252. Pure ASCII reads the same either way.
//
// Writing a file: a text whose 1252 bytes hold a byte of 0x80 or above and
// are valid UTF-8 as they stand would read back as other characters ("CAFÉ–BAR"
// is C9 96 in 1252, which UTF-8 reads as one letter). Such a file is written in
// UTF-8 after a byte-order mark instead, with the same characters (those 1252
// can hold). Every other file is written in 1252, as before, so that files
// written so far read as they always did. An entry appended to a file keeps
// the file reading as it did: UTF-8 bytes for a file that reads as UTF-8, 1252
// bytes for one that reads as 1252; a file of ASCII alone takes 1252 bytes
// unless those would make it read as UTF-8, and then UTF-8 bytes (after a
// byte-order mark when the entry is the file's first).
//
// Line ends: the codec converts the encoding only. Texts keep CR LF where the
// program put them; normaliseLineEndsToCrLf helps readers that split on CR LF
// accept files written with bare LF.

#include <functional>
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

// A file's bytes to UTF-8, by the reading rule above.
std::string decodeFileText(std::string_view bytes);

// What a text reads back as from any file the program writes: each character
// 1252 cannot hold (and each malformed byte) a "?".
std::string storedText(std::string_view utf8);

// The bytes of a whole file holding the text, by the writing rule above;
// decodeFileText reads them back as storedText(utf8).
std::string fileBytesFromUtf8(std::string_view utf8);

// How a file's bytes read by the reading rule: ASCII alone (either way), as
// Windows-1252, or as UTF-8.
enum class FileTextReading { ascii, windows1252, utf8 };
FileTextReading fileTextReading(std::string_view bytes);

// The same for a file read in pieces, first to last. Once a malformed
// sequence is met the file reads as 1252 whatever follows (settled()).
class FileTextReadingScan {
public:
    void add(std::string_view bytes);
    bool settled() const { return malformed_; }
    FileTextReading reading() const;

private:
    std::string unfinished_;  // a sequence cut by the end of the last piece
    bool highByte_ = false;
    bool malformed_ = false;
};

// The bytes of an entry appended to a file that reads as `fileReads` and ends
// at a line end (or is empty), by the appending rule above: the file then
// reads as it did and the entry reads back as storedText(utf8).
std::string appendedBytesFromUtf8(std::string_view utf8, FileTextReading fileReads, bool fileIsEmpty);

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

// True for a character that no line of text shows as itself: a C0 control (a
// TAB, a NUL byte, a backspace ...), DEL, a C1 control, or the Unicode line
// and paragraph separators, which an editor or a text box takes as a line end.
bool isControlCharacter(char32_t codePoint);

}  // namespace quovix
