#pragma once
// The Laboratory's hand-worked page: three class-1 lines and their words.

#include <cstdint>
#include <string>

#include "language/PageListingWriter.h"

namespace quovix::test {

inline constexpr std::int64_t kLabWord1 = 17609365913600;       // ax = R + R
inline constexpr std::int64_t kLabWord2 = 288511881193193472;   // bx = ax * 2
inline constexpr std::int64_t kLabWord3 = 4900057157837258752;  // if bx < ax - 1 then goto 1

inline Page laboratoryExamplePage() {
    Page page{};
    page[1] = kLabWord1;
    page[2] = kLabWord2;
    page[3] = kLabWord3;
    return page;
}

inline const char* const kLabBasicLines = "ax = R + R\r\nbx = ax * 2\r\nif bx < ax - 1 then goto 1\r\n";

// The views of the example page that need no environment, as a box shows them.
inline const char* const kLabCurrencyText =
    "1760936591.36\r\n28851188119319.3472\r\n490005715783725.8752\r\n";
inline const char* const kLabHexText = "&H0000100400000000\r\n&H0401000700000000\r\n&H4400800600000000\r\n";
inline const char* const kLabBinaryText =
    "0000000000000000000100000000010000000000000000000000000000000000\r\n"
    "0000010000000001000000000000011100000000000000000000000000000000\r\n"
    "0100010000000000100000000000011000000000000000000000000000000000\r\n";
inline const char* const kLabBinaryFieldsText =
    "000  00  00000  00  100  00000  100  00000  0000  0000000  0000000\r\n"
    "000  01  00000  10  000  00000  111  00000  0000  0000000  0000000\r\n"
    "010  01  00000  01  000  00000  110  00000  0000  0000000  0000000\r\n";
inline const char* const kLabDecimalFieldsText =
    "0     0     0     0     4     0     4     0     0     0     0     \r\n"
    "0     1     0     2     0     0     7     0     0     0     0     \r\n"
    "2     1     0     1     0     0     6     0     0     0     0     \r\n";

}  // namespace quovix::test
