/*
 * Maps run result codes to report text. A whole number is looked up in the top-level table. Any
 * other value is turned into a line-level number c and looked up in the line-level table.
 * runCodeReport builds the one-line message from whichever table applies. Both tables are fixed
 * arrays scanned from the start, and a number absent from its table falls back to a generic text.
 */
#include "engine/RunCodes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quovix::engine {

namespace {

// Shared by many line-level entries, so every object range error reports the same text.
constexpr std::string_view kRunObjectRangeText = "OBJECT number outside Range of 1 to 7. ";
// Used both for entry 111 and as the fallback for any number missing from the line-level table.
constexpr std::string_view kRunUnknownText = "Unknown Error. ";

// Top-level numbers 2 to 7, none with a trace hint; 2, 4 and 5 share one message.
constexpr std::array<RunCodeText, 6> kTopLevelRunTexts = {{
    {2, "Solution must NOT be Zero. ", false},
    {3, "Object number outside Range of 1 to 7. ", false},
    {4, "Solution must NOT be Zero. ", false},
    {5, "Solution must NOT be Zero. ", false},
    {6, "This error cannot happen! ", false},
    {7, "This error cannot happen! ", false},
}};

// Line-level numbers in ascending order. 159 has an empty message, and 159 to 162 carry no trace
// hint, so their report ends right after the number and message.
constexpr std::array<RunCodeText, 67> kLineLevelRunTexts = {{
    {101, "Top Level Method called itself. ", true},
    {102, "Environmental Property outside Range. ", true},
    {103, "Classes 1, 2 or 3 must not call Class 11 or higher. ", true},
    {104, kRunObjectRangeText, true},
    {105, kRunObjectRangeText, true},
    {106, "Class 11 must not call Classes 21 or over. ", true},
    {107, kRunObjectRangeText, true},
    {108, kRunObjectRangeText, true},
    {109, "Class 11 must not call Classes 21 or over. ", true},
    {110, kRunObjectRangeText, true},
    {111, kRunUnknownText, true},
    {112, kRunObjectRangeText, true},
    {113, "Class 12 must not call Classes 21 or over. ", true},
    {114, kRunObjectRangeText, true},
    {115, kRunObjectRangeText, true},
    {116, "Class 12 must not call Classes 21 or over. ", true},
    {117, kRunObjectRangeText, true},
    {118, kRunObjectRangeText, true},
    {119, "Class 13 must not call Classes 21 or over. ", true},
    {120, kRunObjectRangeText, true},
    {121, kRunObjectRangeText, true},
    {122, "Class 13 must not call Classes 21 or over. ", true},
    {123, kRunObjectRangeText, true},
    {124, kRunObjectRangeText, true},
    {125, kRunObjectRangeText, true},
    {126, kRunObjectRangeText, true},
    {127, "Class 14 must not call Classes 21 or over. ", true},
    {128, kRunObjectRangeText, true},
    {129, kRunObjectRangeText, true},
    {130, kRunObjectRangeText, true},
    {131, kRunObjectRangeText, true},
    {132, "Class 14 must not call Classes 21 or over. ", true},
    {133, "Simulation (34) can ONLY call classes 21 and 22. ", true},
    {134, "Current Method has Unknown Class. ", true},
    {135, "FIRST Parameter outside limits for ADDITION. ", true},
    {136, "FIRST Parameter outside limits for ADDITION. ", true},
    {137, "SECOND Parameter outside limits for ADDITION. ", true},
    {138, "SECOND Parameter outside limits for ADDITION. ", true},
    {139, "FIRST Parameter outside limits for SUBTRACTION. ", true},
    {140, "FIRST Parameter outside limits for SUBTRACTION. ", true},
    {141, "SECOND Parameter outside limits for SUBTRACTION. ", true},
    {142, "SECOND Parameter outside limits for SUBTRACTION. ", true},
    {143, "FIRST Parameter outside limits for MULTIPLICATION. ", true},
    {144, "FIRST Parameter outside limits for MULTIPLICATION. ", true},
    {145, "SECOND Parameter outside limits for MULTIPLICATION. ", true},
    {146, "SECOND Parameter outside limits for MULTIPLICATION. ", true},
    {147, "SECOND Parameter outside limits for DIVISION. ", true},
    {148, "FIRST Parameter outside limits for DIVISION. ", true},
    {149, "FIRST Parameter outside limits for DIVISION. ", true},
    {150, "SECOND Parameter outside limits for DIVISION. ", true},
    {151, "'If test' is sending itself to its own line. ", true},
    {152, "'If test' is sending itself to its own line. ", true},
    {153, "'If test' is sending itself to its own line. ", true},
    {154, kRunObjectRangeText, true},
    {155, "PROPERTY number outside Range of 1 to 32. ", true},
    {156, "Non Integer Object Number found. ", true},
    {157, kRunObjectRangeText, true},
    {158, "PROPERTY number outside Range of 1 to 32. ", true},
    {159, "", false},
    {160, "Method ran for more than 500 lines. ", false},
    {161, "Total lines run in all trials exceeded limit of 50000 lines. ", false},
    {162, "Total lines run in this Simulation exceeded limit of 1000000 lines. ", false},
    {163, "A Method of this Class must not call a Method of that Class. ", true},
    {164, "This Parameter is not allowed in a call of this Method. ", true},
    {165, "The number of steps is outside Range of 1 to 100. ", true},
    {1022, "'ObjectNumber' case 6. ", true},
    {1023, "'ObjectNumber' case 7. ", true},
}};

}  // namespace

bool isTopLevelRunCode(double code) {
    // nearbyint returns the value unchanged only when it is already whole, so 3.0 passes and 1.118
    // does not; 0 passes as well.
    return std::isfinite(code) && std::fabs(code) <= kLargestRunCode && code == std::nearbyint(code);
}

std::int64_t lineLevelRunNumber(double code) {
    // Example: 1.118 − 1 times 1000 lands a hair off 118, and rounding brings it back to 118,
    // absorbing the binary error of the decimal literal.
    const double c = std::nearbyint((code - 1.0) * 1000.0);  // the default rounding: halves to even
    // The negated test also rejects NaN, since every comparison with NaN is false. Magnitudes of
    // 1e15 and beyond return -1, which no table entry holds, so they get the unknown text.
    if (!(std::fabs(c) < kLargestRunCode)) return -1;        // NaN and out-of-range numbers name no code
    return static_cast<std::int64_t>(c);
}

std::string_view topLevelRunMessage(std::int64_t n) {
    for (const RunCodeText& e : kTopLevelRunTexts)
        if (e.number == n) return e.message;
    // Any n outside 2 to 7, including 0 and negatives, gets this generic text.
    return "Error. ";
}

RunCodeText lineLevelRunText(std::int64_t c) {
    const auto* it = std::find_if(kLineLevelRunTexts.begin(), kLineLevelRunTexts.end(),
                                  [c](const RunCodeText& e) { return e.number == c; });
    if (it != kLineLevelRunTexts.end()) return *it;
    // An unknown number keeps its own value, clamped into 32 bits so that a larger int64 cannot
    // wrap, and comes with the unknown text and a trace hint.
    return RunCodeText{static_cast<std::int32_t>(std::clamp<std::int64_t>(c, INT32_MIN, INT32_MAX)),
                       kRunUnknownText, true};
}

// Both spans view the same static arrays, so they stay valid for the whole run of the program.
std::span<const RunCodeText> topLevelRunTexts() {
    return kTopLevelRunTexts;
}

std::span<const RunCodeText> lineLevelRunTexts() {
    return kLineLevelRunTexts;
}

std::string runCodeReport(double code) {
    if (isTopLevelRunCode(code)) {
        // The cast is exact because the code is whole and at most 1e15 in magnitude.
        const auto n = static_cast<std::int64_t>(code);
        const std::string number = std::to_string(n);
        return "Error " + number + ". Top Level Error " + number + " : " + std::string(topLevelRunMessage(n));
    }
    const std::int64_t c = lineLevelRunNumber(code);
    const RunCodeText text = lineLevelRunText(c);
    // The report prints c from lineLevelRunNumber, so an out-of-range value shows as Error -1.
    std::string report = "Error " + std::to_string(c) + ". " + std::string(text.message);
    // Example: 1.118 gives "Error 118. OBJECT number outside Range of 1 to 7. Trace with F7 or
    // F8.", the hint following the message's trailing space; 1.160 ends after its message.
    if (text.traceHint) report += kRunTraceHint;
    return report;
}

}  // namespace quovix::engine
