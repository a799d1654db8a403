#pragma once
// Random texts over the whole Windows-1252 repertoire, for round trips
// through the program's writers: every character of the code page but the C0
// controls and DEL (the five bytes it leaves undefined among them, as the C1
// controls they read as), and often the pairs whose 1252 bytes happen to be
// UTF-8: an accented capital (C0 to DF) followed by one of – — ’ “ ” £ © ° ² …
// Half the texts hold no other character above ASCII, so that their 1252
// bytes are UTF-8 as they stand.

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "common/TextCodec.h"

namespace quovix::test {

// The five characters Windows-1252 leaves undefined (U+0081, U+008D, U+008F, U+0090, U+009D).
inline constexpr std::array<std::string_view, 5> kUndefinedIn1252 = {"\xC2\x81", "\xC2\x8D", "\xC2\x8F",
                                                                     "\xC2\x90", "\xC2\x9D"};

// A text of 1 to maxCharacters characters; none of `leaveOut` (ASCII characters) among them.
inline std::string randomWindows1252Text(std::mt19937& random, int maxCharacters,
                                         std::string_view leaveOut = {}) {
    // – — ’ “ ” £ © ° ² … as 1252 bytes: each a continuation byte of UTF-8.
    static constexpr std::string_view kAfterCapital = "\x96\x97\x92\x93\x94\xA3\xA9\xB0\xB2\x85";
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string bytes;
    const int characters = draw(1, maxCharacters);
    const bool pairsAlone = draw(0, 1) == 0;
    while (static_cast<int>(bytes.size()) < characters) {
        if (draw(0, 3) == 0) {
            bytes += static_cast<char>(draw(0xC0, 0xDF));
            bytes += kAfterCapital[static_cast<std::size_t>(draw(0, kAfterCapital.size() - 1))];
            continue;
        }
        const int byte = draw(0x20, pairsAlone ? 0x7E : 0xFF);
        if (byte == 0x7F || leaveOut.find(static_cast<char>(byte)) != std::string_view::npos) continue;
        bytes += static_cast<char>(byte);
    }
    return utf8FromWindows1252(bytes);
}

}  // namespace quovix::test
