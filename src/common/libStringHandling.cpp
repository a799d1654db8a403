/*
 * Text helpers that count in UTF-8 characters (a lead byte plus its continuation bytes): trimming,
 * padding, searching, splitting, numeric vetting and parsing, name abbreviation and random words.
 * The routines wrapped in try/catch send any error to the error report under kModuleLSH and return
 * an empty text, false or nothing. Numbers pass through passesNumericTest, which checks characters
 * and signs, and then numberFromText, which does the parsing. Names are abbreviated in stages:
 * tidy and split into words, capitalise, drop vowels, drop letters, mark with asterisks, then pad.
 */
#include "common/libStringHandling.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "common/ErrorReport.h"
#include "common/GeneralRandom.h"
#include "common/TextCodec.h"

namespace quovix {

namespace {

// The module name given to the error report by every routine here that catches.
constexpr std::string_view kModuleLSH = "libStringHandling";
// The trailing run RemoveOneLetterLSH never touches, so a number at the end of a name survives
// shortening.
constexpr std::string_view kTailCharacters = "0123456789.";

// Continuation bytes have the bit pattern 10xxxxxx; "é" is C3 A9, and A9 & C0 is 80.
bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Byte offset just past the character that begins at offset.
std::size_t characterEnd(std::string_view text, std::size_t offset) {
    // Expects offset < size; stray continuation bytes after any byte count as part of that
    // character.
    std::size_t end = offset + 1;
    while (end < text.size() && isContinuationByte(text[end])) ++end;
    return end;
}

// Byte offset at which the character that ends at offset begins.
std::size_t characterStart(std::string_view text, std::size_t offset) {
    // Expects offset > 0 and never goes below byte 0. For "aé" (3 bytes) and offset 3, the start
    // moves 2 → 1 and the result is 1.
    std::size_t start = offset - 1;
    while (start > 0 && isContinuationByte(text[start])) --start;
    return start;
}

std::string_view firstCharacter(std::string_view text) {
    return text.empty() ? text : text.substr(0, characterEnd(text, 0));
}

// The last count characters (all of them when there are fewer).
std::string_view lastCharacters(std::string_view text, std::size_t count) {
    std::size_t start = text.size();
    // Each turn steps back one whole character. For "abé" with count 2 the start moves 4 → 2 → 1,
    // giving "bé".
    for (; count > 0 && start > 0; --count) start = characterStart(text, start);
    return text.substr(start);
}

// Calls visit(character) for each character of text, in order.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = characterEnd(text, i);
        visit(text.substr(i, end - i));
        i = end;
    }
}

bool containsCharacter(std::string_view set, std::string_view character) {
    return set.find(character) != std::string_view::npos;
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string result;
    result.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) result += piece;
    return result;
}

// Checks shared by both pack routines; raises the fill error itself and
// answers whether the text is too long for the width.
bool textTooLongForColumn(std::string_view text, long width, std::string_view fill) {
    if (characterCount(fill) != 1) raiseError(800, "Must pack with SINGLE character only!", "114");
    // A negative width always counts as too long, and the || stops before the cast, so a negative
    // width is never cast to an unsigned value.
    return width < 0 || characterCount(text) > static_cast<std::size_t>(width);
}

// Expects width not negative and at least the text's length in characters; "ab" in width 5 needs 3
// fill characters.
std::size_t fillCount(std::string_view text, long width) {
    return static_cast<std::size_t>(width) - characterCount(text);
}

// Upper case of a word's first letter, for the letters a Windows-1252 name can hold.
void upperCaseFirstCharacter(std::string& word) {
    // Only the first character changes; other letters, digits and marks are left as they are.
    if (word.empty()) return;
    const auto byte0 = static_cast<unsigned char>(word[0]);
    if (byte0 >= 'a' && byte0 <= 'z') {
        word[0] = static_cast<char>(byte0 - 'a' + 'A');
        return;
    }
    if (word.size() < 2) return;
    const auto byte1 = static_cast<unsigned char>(word[1]);
    // Subtracting 0x20 from the second byte moves each listed small letter to its capital in the
    // same two-byte block.
    if (byte0 == 0xC3 && byte1 >= 0xA0 && byte1 <= 0xBE && byte1 != 0xB7) {  // à..þ, not ÷
        word[1] = static_cast<char>(byte1 - 0x20);
    } else if (byte0 == 0xC3 && byte1 == 0xBF) {  // ÿ -> Ÿ
        // This capital lies in another two-byte block, so both bytes are replaced; the length
        // stays the same.
        word.replace(0, 2, "\xC5\xB8");
    } else if (byte0 == 0xC5 && (byte1 == 0xA1 || byte1 == 0x93 || byte1 == 0xBE)) {  // š œ ž
        // In this block each capital sits one code point below its small letter.
        word[1] = static_cast<char>(byte1 - 1);
    }
}

// Splits on single spaces, so callers collapse runs of spaces and trim first; otherwise empty
// words appear. "Big Pool" gives {"Big", "Pool"}, and empty text gives no words.
std::vector<std::string> wordsOf(std::string_view tidied) {
    std::vector<std::string> words;
    if (tidied.empty()) return words;
    std::size_t start = 0;
    for (std::size_t space = tidied.find(' '); space != std::string_view::npos;
         space = tidied.find(' ', start)) {
        words.emplace_back(tidied.substr(start, space - start));
        start = space + 1;
    }
    words.emplace_back(tidied.substr(start));
    return words;
}

// Each control character as `replacement`, and each malformed byte too when asked.
std::string withControlCharactersAs(std::string_view text, std::string_view replacement, bool malformedToo) {
    std::string shown;
    shown.reserve(text.size());
    // Malformed bytes are kept as they are unless malformedToo is set; other code points are
    // replaced only when they are control characters.
    forEachCodePoint(text, [&](char32_t codePoint, std::string_view bytes) {
        const bool malformed = codePoint == kMalformedCodePoint;
        const bool replaced = malformed ? malformedToo : isControlCharacter(codePoint);
        shown += replaced ? replacement : bytes;
    });
    return shown;
}

// Expects limit ≥ 1 (NameAbbreviatorLSH returns early otherwise), so the cast cannot wrap.
bool fitsLimit(std::string_view text, long limit) {
    return characterCount(text) <= static_cast<std::size_t>(limit);
}

// The last resort when even the first character and the tail are too long:
// keep the first character and the end, marked with asterisks.
std::string markedShortName(std::string_view joined, long limit) {
    // Limit 5 on "Abcdefgh" gives "A**gh", limit 3 gives "A*h", limit 2 gives "Ah".
    const std::string_view first = firstCharacter(joined);
    switch (limit) {
        case 1:
            return std::string(first);
        case 2:
            return std::string(first) + std::string(lastCharacters(joined, 1));
        case 3:
            return std::string(first) + "*" + std::string(lastCharacters(joined, 1));
        default:
            return std::string(first) + "**" +
                   std::string(lastCharacters(joined, static_cast<std::size_t>(limit - 3)));
    }
}

// The stages that shorten the joined words; the result may still be too long.
std::string shortenedName(std::vector<std::string>& words, long limit) {
    // Stages run from the last word backwards, checking the length after each word. "Main Pool
    // Area" with limit 8: "MainPoolArea" (12) → "Area" loses its vowels to "Ar" (10) → "Pool"
    // becomes "Pl", and "MainPlAr" (8) fits.
    std::string joined = SumOfSectionsLSH(words);
    if (fitsLimit(joined, limit)) return joined;

    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        // Only lower-case vowels go, so a first letter capitalised earlier stays.
        for (const char* vowel : {"a", "e", "i", "o", "u", "y"}) *word = RemoveCharacterLSH(*word, vowel);
        joined = SumOfSectionsLSH(words);
        if (fitsLimit(joined, limit)) return joined;
    }

    // Each turn removes at most one letter, so the word's character count is enough turns;
    // RemoveOneLetterLSH stops at two head characters.
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        for (std::size_t turns = characterCount(*word); turns > 0; --turns) {
            RemoveOneLetterLSH(*word);
            joined = SumOfSectionsLSH(words);
            if (fitsLimit(joined, limit)) return joined;
        }
    }
    return joined;
}

}  // namespace

// Counts characters, not bytes: "é" is two bytes and one character.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    forEachCharacter(text, [&](std::string_view) { ++count; });
    return count;
}

// Only the space character is trimmed, not tabs. "  ab " gives "ab", and an all-space text gives
// "".
std::string trimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Keeps at most `most` characters and appends "..." when more follow. Bytes below 0x20 and 0x7F
// become \xHH; "a\tb" with most 2 gives "a\x09...".
std::string printableText(std::string_view text, std::size_t most) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string shown;
    std::size_t count = 0;
    bool cut = false;
    forEachCharacter(text, [&](std::string_view character) {
        if (cut || ++count > most) {
            cut = true;
            return;
        }
        // Only the lead byte is tested, so a multi-byte character is copied whole.
        const auto c = static_cast<unsigned char>(character.front());
        if (c < 0x20 || c == 0x7F) {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0x0F];
        } else {
            shown += character;
        }
    });
    if (cut) shown += "...";
    return shown;
}

std::string visibleText(std::string_view text) {
    return withControlCharactersAs(text, "?", true);
}

std::string oneLineText(std::string_view text) {
    return withControlCharactersAs(text, " ", false);
}

// Width is in characters; a longer text is returned uncut, not truncated.
std::string paddedOnRight(std::string_view text, std::size_t width) {
    const std::size_t length = characterCount(text);
    return length >= width ? std::string(text) : std::string(text) + std::string(width - length, ' ');
}

std::string paddedOnLeft(std::string_view text, std::size_t width) {
    const std::size_t length = characterCount(text);
    return length >= width ? std::string(text) : std::string(width - length, ' ') + std::string(text);
}

// Accepts only digits, '.', '-', '+' and upper-case 'E'. "-1.5E-3" passes (two minuses, one
// leading, one after E). "1-2" fails. A bare "-" passes, so callers must still handle a parse
// failure.
bool passesNumericTest(std::string_view text) {
    const std::string t = trimSpaces(text);
    if (!StringContainsOnlyLSH(t, "0123456789.-+E")) return false;  // also rejects the empty text

    const long minuses = StringCountLSH(t, "-");
    const long pluses = StringCountLSH(t, "+");
    const bool exponentMinusOnce = StringCountLSH(t, "E-") == 1;
    const bool exponentPlusOnce = StringCountLSH(t, "E+") == 1;
    // Two or more minuses are allowed only as a leading minus plus exactly one "E-".
    if (minuses > 1 && !(t.front() == '-' && exponentMinusOnce)) return false;
    if (minuses == 1 && !(t.front() == '-' || exponentMinusOnce)) return false;
    if (pluses == 1 && !(t.front() == '+' || exponentPlusOnce)) return false;
    if (StringCountLSH(t, ".") > 1) return false;

    // The first character must be a sign, a dot or a digit, so "E5" is refused.
    const char first = t.front();
    return first == '-' || first == '+' || first == '.' || (first >= '0' && first <= '9');
}

// 11, 12 and 13 (also 111, 212 and so on) take "th"; otherwise the last digit decides: 22 gives
// "nd", 103 gives "rd". A negative number is judged by its last digits too, so -1 gives "st".
std::string ordinalSuffix(std::int32_t number) {
    const std::string digits = std::to_string(number);
    const std::string lastTwo = digits.size() >= 2 ? digits.substr(digits.size() - 2) : digits;
    if (lastTwo == "11" || lastTwo == "12" || lastTwo == "13") return "th";
    switch (digits.back()) {
        case '1':
            return "st";
        case '2':
            return "nd";
        case '3':
            return "rd";
        default:
            return "th";
    }
}

// std::from_chars does not accept a leading '+', so one is dropped; a second one ("++1") is
// refused.
std::optional<double> numberFromText(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "1.5x" or a trailing space gives no value; an
    // out-of-range number also gives none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Trims, vets with passesNumericTest, parses, and refuses infinite or NaN results.
std::optional<double> numericTextValue(std::string_view text) {
    const std::string trimmed = trimSpaces(text);
    if (!passesNumericTest(trimmed)) return std::nullopt;
    const std::optional<double> value = numberFromText(trimmed);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// "3.0" gives 3 and "3.5" gives no value.
std::optional<std::int32_t> wholeNumericTextValue(std::string_view text) {
    const std::optional<double> value = numericTextValue(text);
    if (!value || std::trunc(*value) != *value) return std::nullopt;
    // Checked before the cast, since converting an out-of-range double to int32 is undefined.
    if (*value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// Later elements move down one place. Index 0 can be removed too; an index out of range is
// reported and the list is left unchanged.
void ArrayReductionLSH(std::vector<std::string>& texts, long index) {
    try {
        if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
            throw std::out_of_range("ArrayReductionLSH index");
        }
        texts.erase(texts.begin() + index);
    } catch (...) {
        reportCurrentException("ArrayReductionLSH", kModuleLSH);
    }
}

// Values go to index 1 to k; index 0 keeps what it held (0.0 for an empty vector). "1, 2,,3" is
// cleaned to "1,2,3" and gives 1, 2, 3. A text with no fields returns true and leaves `values`
// untouched. A refused field returns false with `values` reduced to {0.0}.
bool CSVToDoubleArrayLSH(std::string_view text, std::vector<double>& values) {
    try {
        std::string cleaned = RemoveCharacterLSH(text, " ");
        ReplaceMultipleCharactersLSH(cleaned, ",", 1);
        RemoveAllLeadingCharactersLSH(cleaned, ",");
        RemoveAllTrailingCharactersLSH(cleaned, ",");

        std::size_t k = 0;
        // Answers false when the token is refused; a vetted token without a
        // value (such as "-") throws and is reported below.
        auto store = [&](const std::string& token) {
            if (!passesNumericTest(token)) {
                values.assign(1, 0.0);
                return false;
            }
            ++k;
            // resize to k + 1 drops any older entries beyond the new field, so a longer vector
            // from an earlier call is cut back.
            values.resize(k + 1);
            const std::optional<double> value = numberFromText(token);
            if (!value) throw std::invalid_argument("'" + token + "' is not a number");
            values[k] = *value;
            return true;
        };

        std::string token;
        for (const char c : cleaned) {
            if (c != ',') {
                token += c;
                continue;
            }
            if (!token.empty() && !store(token)) return false;
            token.clear();
        }
        if (!token.empty() && !store(token)) return false;
        return true;
    } catch (...) {
        reportCurrentException("CSVToDoubleArrayLSH", kModuleLSH);
        return false;
    }
}

// Text after the last delimiter: "a/b/c" with "/" gives "c". A delimiter that is missing, empty or
// at the very end gives "".
std::string LastSliceLSH(std::string_view text, std::string_view delimiter) {
    const std::size_t at = text.rfind(delimiter);
    if (delimiter.empty() || at == std::string_view::npos) return {};
    return std::string(text.substr(at + delimiter.size()));
}

// Returns the index of the first exact match, 0 included, and -1 when nothing matches.
long PositionInOneDimensionaStringlArrayLSH(const std::vector<std::string>& texts, std::string_view text) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == text) return static_cast<long>(i);
    }
    return -1;
}

// Returns the 1-based byte position of the n-th occurrence. It gives -1 for an empty text or
// needle, -2 when the needle has more characters than the text, and 0 when there are fewer than n
// occurrences or n < 1.
long PositionOfStringLSH(std::string_view text, std::string_view needle, long n) {
    if (text.empty() || needle.empty()) return -1;
    if (characterCount(needle) > characterCount(text)) return -2;
    long found = 0;
    // The search resumes one byte after each hit, so overlapping hits count: "aaa", "aa", 2 gives
    // 2.
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1)) {
        if (++found == n) return static_cast<long>(at) + 1;
    }
    return 0;
}

// Modifies `text` and returns a copy of the result. Removes whole repeats of the prefix: "//a"
// with "/" gives "a".
std::string RemoveAllLeadingCharactersLSH(std::string& text, std::string_view prefix) {
    if (prefix.empty()) return text;
    std::size_t start = 0;
    while (std::string_view(text).substr(start).starts_with(prefix)) start += prefix.size();
    text.erase(0, start);
    return text;
}

// Keeps the text up to and including the first character of the last delimiter. "a.b.c" with "."
// gives "a.b.", and "x--y" with "--" gives "x-". With no delimiter the text is returned whole.
std::string RemoveAllToRightOfLSH(std::string_view text, std::string_view delimiter) {
    const std::size_t at = text.rfind(delimiter);
    if (delimiter.empty() || at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, at + firstCharacter(delimiter).size()));
}

// Mirrors RemoveAllLeadingCharactersLSH from the end: "a//" with "/" gives "a".
std::string RemoveAllTrailingCharactersLSH(std::string& text, std::string_view suffix) {
    if (suffix.empty()) return text;
    std::size_t end = text.size();
    while (std::string_view(text).substr(0, end).ends_with(suffix)) end -= suffix.size();
    text.erase(end);
    return text;
}

// Removes every copy of one character, case-sensitively. An argument that is not exactly one
// character leaves the text as it was.
std::string RemoveCharacterLSH(std::string_view text, std::string_view character) {
    if (characterCount(character) != 1) return std::string(text);
    std::string result;
    result.reserve(text.size());
    forEachCharacter(text, [&](std::string_view c) {
        if (c != character) result += c;
    });
    return result;
}

// Only the first occurrence goes; an empty or missing needle changes nothing.
std::string RemoveFirstAppearanceOfNeedleLSH(std::string_view text, std::string_view needle) {
    std::string result(text);
    const std::size_t at = result.find(needle);
    if (!needle.empty() && at != std::string::npos) result.erase(at, needle.size());
    return result;
}

// Keeps only characters found in `permitted`; an empty `permitted` gives "".
std::string RemoveUnlessPermittedLSH(std::string_view text, std::string_view permitted) {
    std::string result;
    forEachCharacter(text, [&](std::string_view c) {
        if (containsCharacter(permitted, c)) result += c;
    });
    return result;
}

// Each run of the character shrinks to at most n copies, in place, and a copy is returned. n = 0
// removes the character entirely. Only the first character of `character` is used. "a,,,b" with
// "," and 1 gives "a,b".
std::string ReplaceMultipleCharactersLSH(std::string& text, std::string_view character, long n) {
    if (text.empty() || character.empty() || n < 0) return text;
    const std::string_view c = firstCharacter(character);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, c.size(), c) != 0) {
            result += text[i++];
            continue;
        }
        std::size_t run = 0;
        // Near the end compare sees a shorter substring, which differs, so the run ends at the
        // text's end.
        for (; text.compare(i, c.size(), c) == 0; i += c.size()) {
            if (run++ < static_cast<std::size_t>(n)) result += c;
        }
    }
    text = std::move(result);
    return text;
}

// Text before the first delimiter; with no delimiter found, the whole text.
std::string SplitLeftLSH(std::string_view text, std::string_view delimiter) {
    if (StringIsNothingLSH(delimiter)) return std::string(text);
    return std::string(text.substr(0, text.find(delimiter)));
}

// Text after the first delimiter; "" when there is none. An empty delimiter returns the whole
// text.
std::string SplitRightLSH(std::string_view text, std::string_view delimiter) {
    if (StringIsNothingLSH(delimiter)) return std::string(text);
    const std::size_t at = text.find(delimiter);
    if (at == std::string_view::npos) return {};
    return std::string(text.substr(at + delimiter.size()));
}

// "[ab]" with "[" and "]" gives "ab". With the same marker for both, the second occurrence ends
// the span: "'x'" gives "x". The end is searched from the text's start, so "]a[b" gives "".
std::string StringBetweenCharactersLSH(std::string_view text, std::string_view startCharacter,
                                       std::string_view endCharacter) {
    const long start = PositionOfStringLSH(text, startCharacter, 1);
    const long end = PositionOfStringLSH(text, endCharacter, startCharacter == endCharacter ? 2 : 1);
    if (start <= 0 || end <= 0 || end < start) return {};
    // Positions are 1-based; only the first character of a multi-character start marker is
    // skipped, by its byte length.
    const std::size_t first = static_cast<std::size_t>(start - 1) + firstCharacter(startCharacter).size();
    const std::size_t stop = static_cast<std::size_t>(end - 1);
    if (stop <= first) return {};
    return std::string(text.substr(first, stop - first));
}

// An empty value is refused, so a caller never accepts "" as all-allowed.
bool StringContainsOnlyLSH(std::string_view value, std::string_view allowed) {
    if (value.empty()) return false;
    bool allAllowed = true;
    forEachCharacter(value,
                     [&](std::string_view c) { allAllowed = allAllowed && containsCharacter(allowed, c); });
    return allAllowed;
}

// Counts overlapping occurrences: "aaa" with "aa" gives 2. An empty needle gives 0.
long StringCountLSH(std::string_view text, std::string_view needle) {
    if (StringIsNothingLSH(needle)) return 0;
    long count = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

bool StringIsNothingLSH(std::string_view text) {
    return text.empty();
}

// Text before the last marker: "Pool.qtxt" with "." gives "Pool". The result is "" when the marker
// is missing or at the very start.
std::string StringMainPQBodyLSH(std::string_view text, std::string_view marker) {
    const std::size_t at = text.rfind(marker);
    if (marker.empty() || at == std::string_view::npos || at == 0) return {};
    return std::string(text.substr(0, at));
}

// Pads on the left to `width` characters: "7", 3, "0" gives "007". The fill must be one character,
// which may be multi-byte.
std::string StringPackOnLeftLSH(std::string_view text, long width, std::string_view fill) {
    try {
        if (textTooLongForColumn(text, width, fill)) {
            raiseError(800,
                       "The sample '" + std::string(text) + "' is longer than '" + std::to_string(width) +
                           "' allowed",
                       "114");
        }
        // Padding counts characters, so a multi-byte fill adds more bytes than characters.
        return repeated(fill, fillCount(text, width)) + std::string(text);
    } catch (...) {
        reportCurrentException("StringPackOnLeftLSH", kModuleLSH);
        return {};
    }
}

std::string StringPackOnRightLSH(std::string_view text, long width, std::string_view fill) {
    try {
        if (textTooLongForColumn(text, width, fill)) {
            raiseError(800,
                       " in StringPackOnRightLSH strSample = " + std::string(text) +
                           " lngLength = " + std::to_string(width),
                       "114");
        }
        return std::string(text) + repeated(fill, fillCount(text, width));
    } catch (...) {
        reportCurrentException("StringPackOnRightLSH", kModuleLSH);
        return {};
    }
}

// Returns the n-th field, 1-based: "a,b,c", ",", 2 gives "b"; the last field runs to the end. A
// field past the last, n < 1, or an empty delimiter with n > 1 is reported and gives "".
std::string StringSplitterLSH(std::string_view text, std::string_view delimiter, long n) {
    try {
        if (n < 1) throw std::out_of_range("StringSplitterLSH field");
        std::size_t start = 0;
        for (long field = 1; field < n; ++field) {
            const std::size_t at = delimiter.empty() ? std::string_view::npos : text.find(delimiter, start);
            if (at == std::string_view::npos) throw std::out_of_range("StringSplitterLSH field");
            start = at + delimiter.size();
        }
        const std::size_t end = delimiter.empty() ? std::string_view::npos : text.find(delimiter, start);
        // Passing npos as the length takes the rest of the text when no delimiter follows.
        return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
    } catch (...) {
        reportCurrentException("StringSplitterLSH", kModuleLSH);
        return {};
    }
}

// Joins with no separator; shortenedName depends on this to measure the abbreviated name.
std::string SumOfSectionsLSH(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text;
    return joined;
}

// Trims spaces only, element by element, including index 0.
void TrimAllArrayElementsLSH(std::vector<std::string>& texts) {
    for (std::string& text : texts) text = trimSpaces(text);
}

// Collapses and trims spaces, capitalises each word, then shortens. A name that fits is padded
// with spaces to exactly `limit` characters; "Main Pool Area" with limit 8 gives "MainPlAr". A
// limit below 1 gives "".
std::string NameAbbreviatorLSH(std::string_view name, long limit) {
    try {
        if (limit < 1) return {};
        std::string tidied = trimSpaces(name);
        ReplaceMultipleCharactersLSH(tidied, " ", 1);

        std::vector<std::string> words = wordsOf(tidied);
        for (std::string& word : words) upperCaseFirstCharacter(word);

        std::string joined = shortenedName(words, limit);
        // When the word stages are not enough, letters are cut from the joined text itself.
        // RemoveOneLetterLSH keeps two head characters and the trailing digits, so markedShortName
        // then sets the final length.
        if (!fitsLimit(joined, limit)) {
            for (std::size_t turns = characterCount(joined); turns > 0 && !fitsLimit(joined, limit);
                 --turns) {
                RemoveOneLetterLSH(joined);
            }
            joined = markedShortName(joined, limit);
        }
        return StringPackOnRightLSH(joined, limit, " ");
    } catch (...) {
        reportCurrentException("NameAbbreviatorLSH", kModuleLSH);
        return {};
    }
}

// Removes the last character before the trailing run of digits and dots: "Tank12" gives "Tan12".
// Text with fewer than two characters before that run is left unchanged. Modifies in place and
// returns a copy.
std::string RemoveOneLetterLSH(std::string& text) {
    std::size_t tailStart = text.size();
    while (tailStart > 0 && kTailCharacters.find(text[tailStart - 1]) != std::string_view::npos) --tailStart;
    const std::string_view head = std::string_view(text).substr(0, tailStart);
    if (characterCount(head) < 2) return text;
    // characterStart finds the lead byte, so a multi-byte last letter goes whole.
    const std::size_t letter = characterStart(head, head.size());
    text.erase(letter, tailStart - letter);
    return text;
}

// Builds six letters: a capital consonant, two weighted vowels, a small consonant, a vowel and an
// ending consonant. An error is reported and gives "".
std::string RandomPseudoWordLSH() {
    try {
        constexpr std::string_view kUpperConsonants = "BCDFGHJKLMNPRSTVWZ";
        constexpr std::string_view kLowerConsonants = "bcdfgkmnprtv";
        constexpr std::string_view kVowels = "aeou";
        constexpr std::string_view kEndings = "dgmnr";
        // Each vowel in ten of forty draws.
        auto drawnVowel = [&] {
            // (r - 1) / 10 maps 1–10 to index 0 and 31–40 to index 3; a draw outside that range
            // makes at() throw, which is reported.
            return kVowels.at(static_cast<std::size_t>((generalRandomRange(1, 40) - 1) / 10));
        };

        std::string word = RandomStringLSH(1, kUpperConsonants);
        word += drawnVowel();
        word += drawnVowel();
        word += RandomStringLSH(1, kLowerConsonants);
        word += RandomStringLSH(1, kVowels);
        word += RandomStringLSH(1, kEndings);
        return word;
    } catch (...) {
        reportCurrentException("RandomPseudoWordLSH", kModuleLSH);
        return {};
    }
}

// Draws `count` characters, each by UTF-8 character, so multi-byte letters stay whole and a
// repeated letter in the alphabet is drawn more often. An empty alphabet gives "".
std::string RandomStringLSH(long count, std::string_view alphabet) {
    try {
        // A count outside 0 to 256 returns this literal text, not an error.
        if (count < 0 || count > 256) return "OUTSIDE LIMITS";
        std::vector<std::string_view> characters;
        forEachCharacter(alphabet, [&](std::string_view c) { characters.push_back(c); });
        if (characters.empty()) return {};
        const auto last = static_cast<std::int32_t>(characters.size());
        std::string result;
        for (long i = 0; i < count; ++i) {
            result += characters.at(static_cast<std::size_t>(generalRandomRange(1, last) - 1));
        }
        return result;
    } catch (...) {
        reportCurrentException("RandomStringLSH", kModuleLSH);
        return {};
    }
}

// There is always at least one piece: "a,,b" gives {"a", "", "b"}, "" gives {""}. An empty
// delimiter gives the whole text as one piece.
std::vector<std::string> splitText(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    if (!delimiter.empty()) {
        for (std::size_t at = text.find(delimiter); at != std::string_view::npos;
             at = text.find(delimiter, start)) {
            pieces.emplace_back(text.substr(start, at - start));
            start = at + delimiter.size();
        }
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// A name that already holds a space is returned as it is; otherwise a space is inserted at each
// word boundary. "MainPoolArea2" gives "Main Pool Area 2", "ABCTank" gives "ABC Tank", "PH7" gives
// "PH 7".
std::string nameInWords(std::string_view name) {
    if (name.find(' ') != std::string_view::npos) return std::string(name);
    const auto small = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i > 0) {
            const char before = name[i - 1];
            // A capital after a capital starts a word only when a small letter follows, which ends
            // a run of capitals before the next word.
            const bool after = i + 1 < name.size() && small(name[i + 1]);
            if ((capital(c) && (small(before) || digit(before) || (capital(before) && after))) ||
                (digit(c) && !digit(before)))
                words += ' ';
        }
        words += c;
    }
    return words;
}

}  // namespace quovix
