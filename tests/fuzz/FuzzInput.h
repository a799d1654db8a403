/*
 * Builds fuzz inputs from one seeded Xoshiro256 generator: next either returns random bytes or
 * copies a seed file and runs it through one to four mutations, each picked by mutate from ten
 * kinds. Every choice, including positions, lengths and table picks, draws from the same generator
 * member, so the order of calls on an instance decides every later output. The range and bits
 * calls expose that generator to tests for extra choices, and any such call shifts the cases that
 * follow it.
 */
#pragma once
// Inputs for the fuzz tests: seeded mutations of real files (byte flips,
// truncations, inserted separators, huge and non-finite numbers, invalid
// bytes, very long lines, mixed line ends) and random bytes. The same seed
// gives the same inputs, so a failure names its case and can be run again.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"

namespace quovix::test {

// Cases each reader gets: counted, never timed.
inline constexpr int kFuzzCasesPerReader = 4000;

class FuzzInput {
public:
    explicit FuzzInput(std::uint64_t seed) : random_(seed) {}

    // Case `n` of a run over the seeds: every tenth is random bytes, the
    // others one to four mutations of a seed taken in turn.
    std::string next(const std::vector<std::string>& seeds, int n) {
        // Cases 9, 19, 29 and so on are random bytes; an empty seed list also lands here, which
        // keeps the modulo below from dividing by zero.
        if (n % 10 == 9 || seeds.empty()) return randomBytes();
        // Seeds are taken round-robin by case number: with three seeds, case 4 uses seed 1, and a
        // case that falls on a random-bytes slot skips its seed's turn.
        std::string text = seeds[static_cast<std::size_t>(n) % seeds.size()];
        const int mutations = random_.range(1, 4);
        for (int m = 0; m < mutations; ++m) mutate(text);
        return text;
    }

    std::int32_t range(std::int32_t low, std::int32_t high) { return random_.range(low, high); }
    std::uint64_t bits() { return random_.next(); }

private:
    void mutate(std::string& text) {
        // Draws cover 0 to 9 inclusive, so draw 9 reaches the default and inserts an extreme
        // number.
        switch (random_.range(0, 9)) {
            case 0:
                flipBit(text);
                break;
            case 1:
                invalidByte(text);
                break;
            case 2:
                text.resize(position(text));  // truncated
                break;
            case 3:
                text.insert(position(text), pick(kSeparators));
                break;
            case 4:
                replaceNumber(text);
                break;
            case 5:
                text.insert(position(text), longLine());
                break;
            case 6:
                mixLineEnds(text);
                break;
            case 7:
                repeatSlice(text);
                break;
            case 8:
                deleteSlice(text);
                break;
            default:
                text.insert(position(text), pick(kNumbers));
                break;
        }
    }

    // Returns 0 to size inclusive, so an insert may land at the end and a resize may keep the
    // whole text; callers that need an existing index take it modulo the size, e.g. size 10 with
    // draw 10 gives index 0.
    std::size_t position(const std::string& text) {
        return static_cast<std::size_t>(random_.range(0, static_cast<std::int32_t>(text.size())));
    }

    template <std::size_t N>
    std::string pick(const std::array<const char*, N>& choices) {
        return choices[static_cast<std::size_t>(random_.range(0, static_cast<std::int32_t>(N) - 1))];
    }

    void flipBit(std::string& text) {
        if (text.empty()) return;
        // Toggles one of the eight bits of a single byte.
        text[position(text) % text.size()] ^= static_cast<char>(1 << random_.range(0, 7));
    }

    // NUL, bytes of no character, and lone or overlong UTF-8 pieces.
    void invalidByte(std::string& text) {
        static constexpr std::array<unsigned char, 8> kBytes = {0x00, 0x80, 0xBF, 0xC0,
                                                                0xC3, 0xE2, 0xF5, 0xFF};
        text.insert(position(text), 1,
                    static_cast<char>(kBytes[static_cast<std::size_t>(random_.range(0, 7))]));
    }

    // The first run of digits from a random place becomes an extreme number.
    void replaceNumber(std::string& text) {
        // The start may be the size itself, in which case find_first_of finds nothing and the text
        // is left unchanged.
        const std::size_t from = text.find_first_of("0123456789", position(text));
        if (from == std::string::npos) return;
        // The run also covers dots, so for "a=12.5;" searched from 0 the four characters "12.5" at
        // index 2 are replaced as one.
        const std::size_t to = text.find_first_not_of("0123456789.", from);
        // A run that reaches the end of the text is replaced up to the end.
        text.replace(from, (to == std::string::npos ? text.size() : to) - from, pick(kNumbers));
    }

    std::string longLine() {
        const std::string unit = pick(kLongLineUnits);
        std::string line;
        // The repeat count is the drawn byte total divided by the unit's size, so a draw of 300
        // with the two-byte unit gives 150 repeats and 300 bytes.
        const int repeats = random_.range(100, 20000) / static_cast<int>(unit.size());
        for (int i = 0; i < repeats; ++i) line += unit;
        return line;
    }

    void mixLineEnds(std::string& text) {
        static constexpr std::array<const char*, 3> kEnds = {"\n", "\r", "\n\r"};
        // Only CRLF pairs are considered, each replaced with a chance of one in three by a lone or
        // reversed line end.
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1)) {
            if (random_.range(0, 2) == 0) text.replace(at, 2, pick(kEnds));
        }
    }

    void repeatSlice(std::string& text) {
        if (text.empty()) return;
        const std::size_t from = position(text) % text.size();
        // The slice is 1 to 400 bytes, cut short where the text ends.
        const std::size_t length = std::min<std::size_t>(text.size() - from, random_.range(1, 400));
        const std::string slice = text.substr(from, length);
        // Copies go in at the slice's own start, so 1 to 40 of them sit ahead of the original.
        for (int i = random_.range(1, 40); i > 0; --i) text.insert(from, slice);
    }

    void deleteSlice(std::string& text) {
        if (text.empty()) return;
        const std::size_t from = position(text) % text.size();
        // std::string::erase removes only what lies past from, so a long draw near the end simply
        // truncates.
        text.erase(from, static_cast<std::size_t>(random_.range(1, 200)));
    }

    std::string randomBytes() {
        // Length is 0 to 3000, so an empty input is possible.
        std::string text(static_cast<std::size_t>(random_.range(0, 3000)), '\0');
        // Each byte is the low eight bits of its own 64-bit draw.
        for (char& c : text) c = static_cast<char>(random_.next() & 0xFF);
        return text;
    }

    static constexpr std::array<const char*, 14> kSeparators = {
        ",", ":", "\r\n", "\n", "\r", "----------", "----------\r\n", " ", "'", "(", ")", "=", "\t", ",,,"};
    static constexpr std::array<const char*, 16> kNumbers = {"1e309",
                                                             "-1e309",
                                                             "NaN",
                                                             "nan",
                                                             "inf",
                                                             "-Infinity",
                                                             "1.#INF",
                                                             "99999999999999999999999999",
                                                             "-2147483649",
                                                             "2147483648",
                                                             "9223372036854775808",
                                                             "1e-400",
                                                             "4.9e-324",
                                                             "-0",
                                                             "&H7FFFFFFF",
                                                             "1E+"};
    static constexpr std::array<const char*, 5> kLongLineUnits = {"x", "9", ",", "1: ax = ax + 1 ",
                                                                  "\xC3\xA9"};

    engine::Xoshiro256 random_;
};

}  // namespace quovix::test
