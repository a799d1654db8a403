#include "common/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace quovix {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252. The five bytes the code page leaves
// undefined stand for the C1 code points of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the UTF-8 sequence at `pos` and moves past it. A malformed
// sequence gives kMalformedCodePoint and moves past its first byte only.
char32_t nextCodePoint(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    }
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return kMalformedCodePoint;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kMalformedCodePoint;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kMalformedCodePoint;
    }
    pos += length;
    return cp;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the sequence a byte of 0x80 or above leads; 0 when it leads none.
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// True when every byte from `from` on is a continuation byte of UTF-8.
bool continuesToTheEnd(std::string_view bytes, size_t from) {
    for (size_t i = from; i < bytes.size(); ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

// How far a look at UTF-8 bytes got: to the end, to a malformed sequence, or
// to a sequence cut by the end, left unlooked at.
struct Utf8Look {
    size_t wellFormed = 0;  // the bytes before the place it stopped
    bool highByte = false;  // a whole sequence of two bytes or more among them
    bool malformed = false;
};

// Files are mostly ASCII: eight bytes are passed at a time while they are.
Utf8Look lookAtUtf8(std::string_view bytes) {
    Utf8Look look;
    size_t pos = 0;
    const size_t size = bytes.size();
    while (pos < size) {
        if (pos + 8 <= size) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, bytes.data() + pos, sizeof eight);
            if ((eight & 0x8080808080808080ULL) == 0) {
                pos += 8;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        if (lead < 0x80) {
            ++pos;
            continue;
        }
        const size_t length = sequenceLength(lead);
        if (length != 0 && pos + length > size && continuesToTheEnd(bytes, pos + 1)) break;
        size_t next = pos;
        if (nextCodePoint(bytes, next) == kMalformedCodePoint) {
            look.malformed = true;
            break;
        }
        look.highByte = true;
        pos = next;
    }
    look.wellFormed = pos;
    return look;
}

// UTF-8 to itself, each malformed byte as the character it stands for in
// Windows-1252, so that the result is well-formed and nothing is dropped.
std::string wellFormedUtf8(std::string_view utf8) {
    if (isValidUtf8(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 4);
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        const char32_t cp = nextCodePoint(utf8, pos);
        if (cp == kMalformedCodePoint) {
            appendUtf8(out, codePointFromWindows1252(static_cast<unsigned char>(utf8[start])));
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

}  // namespace

char32_t codePointFromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

int windows1252FromCodePoint(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) return static_cast<int>(0x80 + i);
    }
    return -1;
}

void forEachCodePoint(std::string_view utf8,
                      const std::function<void(char32_t codePoint, std::string_view bytes)>& visit) {
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        const char32_t cp = nextCodePoint(utf8, pos);
        visit(cp, utf8.substr(start, pos - start));
    }
}

std::size_t characterBoundaryAtOrBefore(std::string_view utf8, std::size_t position) {
    position = std::min(position, utf8.size());
    while (position > 0 && position < utf8.size() &&
           (static_cast<unsigned char>(utf8[position]) & 0xC0) == 0x80)
        --position;
    return position;
}

bool isControlCharacter(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 ||
           codePoint == 0x2029;
}

std::string utf8FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    size_t pos = 0;
    while (pos < bytes.size()) {
        // Runs of ASCII are copied as they stand: a whole log is mostly ASCII.
        size_t run = pos;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
        out.append(bytes.substr(pos, run - pos));
        if (run == bytes.size()) break;
        appendUtf8(out, codePointFromWindows1252(static_cast<unsigned char>(bytes[run])));
        pos = run + 1;
    }
    return out;
}

std::string windows1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = nextCodePoint(utf8, pos);
        const int byte = cp == kMalformedCodePoint ? -1 : windows1252FromCodePoint(cp);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    const Utf8Look look = lookAtUtf8(bytes);
    return !look.malformed && look.wellFormed == bytes.size();
}

bool fitsWindows1252(std::string_view utf8) {
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = nextCodePoint(utf8, pos);
        if (cp == kMalformedCodePoint || windows1252FromCodePoint(cp) < 0) return false;
    }
    return true;
}

void FileTextReadingScan::add(std::string_view bytes) {
    if (opening_.size() < kByteOrderMark.size()) {
        opening_.append(bytes.substr(0, kByteOrderMark.size() - opening_.size()));
        marked_ = opening_ == kByteOrderMark;
    }
    if (settled()) return;
    std::string joined;
    if (!unfinished_.empty()) {
        joined = unfinished_;
        joined.append(bytes);
        bytes = joined;
    }
    const Utf8Look look = lookAtUtf8(bytes);
    highByte_ = highByte_ || look.highByte;
    malformed_ = look.malformed;
    unfinished_.assign(malformed_ ? std::string_view() : bytes.substr(look.wellFormed));
}

FileTextReading FileTextReadingScan::reading() const {
    if (marked_) return FileTextReading::markedUtf8;
    // A sequence the file ends inside is malformed.
    if (malformed_ || !unfinished_.empty()) return FileTextReading::windows1252;
    return highByte_ ? FileTextReading::utf8 : FileTextReading::ascii;
}

FileTextReading fileTextReading(std::string_view bytes) {
    FileTextReadingScan scan;
    scan.add(bytes);
    return scan.reading();
}

bool readsAsUtf8(FileTextReading reading) {
    return reading == FileTextReading::utf8 || reading == FileTextReading::markedUtf8;
}

std::string decodeFileText(std::string_view bytes) {
    if (!readsAsUtf8(fileTextReading(bytes))) return utf8FromWindows1252(bytes);
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return wellFormedUtf8(bytes);
}

std::string storedText(std::string_view utf8) {
    return wellFormedUtf8(utf8);
}

std::optional<std::string> appendedBytesFromUtf8(std::string_view utf8, FileTextReading fileReads,
                                                 bool fileIsEmpty) {
    if (fileReads == FileTextReading::markedUtf8) return wellFormedUtf8(utf8);
    if (fitsWindows1252(utf8)) {
        std::string bytes = windows1252FromUtf8(utf8);
        if (fileReads == FileTextReading::windows1252) return bytes;
        // ASCII keeps 1252 unless the entry's 1252 bytes would make the file read as UTF-8.
        if (fileReads == FileTextReading::ascii && !readsAsUtf8(fileTextReading(bytes))) return bytes;
        // So does a file of UTF-8 for an entry of ASCII.
        if (fileReads == FileTextReading::utf8 && fileTextReading(bytes) == FileTextReading::ascii)
            return bytes;
    }
    if (!fileIsEmpty) return std::nullopt;
    return std::string(kByteOrderMark) + wellFormedUtf8(utf8);
}

std::string fileBytesFromUtf8(std::string_view utf8) {
    return *appendedBytesFromUtf8(utf8, FileTextReading::ascii, true);
}

std::string utf8FileBytes(std::string_view fileBytes) {
    return std::string(kByteOrderMark) + decodeFileText(fileBytes);
}

std::string normaliseLineEndsToCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace quovix
