#pragma once
// Random texts from a user's alphabet, for round trips through the program's
// writers: half of them over the whole Windows-1252 repertoire (Windows1252Texts.h),
// half mixing those characters with what the code page cannot hold: CJK,
// Hangul, Cyrillic, Greek, Polish, Arabic, emoji (with a skin tone and a joined
// family), letters with combining accents, a zero-width no-break space
// (U+FEFF, the byte-order mark's character) and a character of each UTF-8
// length.

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>

#include "support/Windows1252Texts.h"

namespace quovix::test {

// Pieces of text 1252 cannot hold, each a character or a run a user types as one.
inline constexpr std::array<std::string_view, 24> kBeyondWindows1252 = {
    "日本",
    "語",
    "中文",
    "한국어",
    "Łódź",
    "ż",
    "ą",
    "ę",
    "Привет",
    "Ж",
    "Ωmega",
    "λ",
    "مرحبا",
    "😀",
    "🎉",
    "👍🏽",
    "\U0001F468\u200D\U0001F469\u200D\U0001F467",
    "✓",
    "e\u0301",
    "n\u0303",
    "\uFEFF",
    "\u0100",
    "\u4E00",
    "\U0010FFFD"};

// A text of 1 to about maxCharacters characters; none of `leaveOut` (ASCII characters) among them.
inline std::string randomUserText(std::mt19937& random, int maxCharacters, std::string_view leaveOut = {}) {
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    if (draw(0, 1) == 0) return randomWindows1252Text(random, maxCharacters, leaveOut);
    std::string text;
    const int pieces = draw(1, std::max(1, maxCharacters / 2));
    for (int piece = 0; piece < pieces; ++piece) {
        if (draw(0, 1) == 0) {
            text += kBeyondWindows1252[static_cast<std::size_t>(draw(0, kBeyondWindows1252.size() - 1))];
        } else {
            text += randomWindows1252Text(random, 3, leaveOut);
        }
    }
    return text;
}

}  // namespace quovix::test
