#pragma once
// Text at the file boundary. In memory every text is UTF-8; files are written in
// Windows-1252, as the program always wrote them.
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
