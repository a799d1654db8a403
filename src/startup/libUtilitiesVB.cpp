/*
 * Gathers small helpers used across the program. They put yes/no questions through
 * hooks::question, test whether typed text is a number within limits, give ordinal endings, round
 * with fewer places as the magnitude grows, and draw whole and fractional random ranges. They also
 * ask the platform services for the random seed, sound, processor count and usable screen size.
 * Each routine wraps its work in a try block; on any exception it reports under kUtilitiesModule
 * and returns a neutral value. The running-as-executable flag is the only state: setRunningAsExe
 * sets it and RunningAsExeLUVB reads it.
 */
#include "startup/libUtilitiesVB.h"

#include <cmath>
#include <optional>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "engine/Random.h"
#include "platform/PlatformServices.h"
#include "platform/ScreenInfo.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemInfo.h"
#include "startup/GeneralRandom.h"
#include "startup/SoundResources.h"

namespace quovix {

namespace {

constexpr const char* kUtilitiesModule = "libUtilitiesVB";
// Fixed conversion from pixels to twips, the unit the screen sizes are returned in.
constexpr std::int32_t kUtilitiesTwipsPerPixel = 15;

// Starts true; only setRunningAsExe changes it.
bool runningAsExeFlag = true;

int askQuestion(const std::string& prompt, const std::string& title, MessageBoxButtons buttons) {
    QuestionRequest request;
    request.prompt = prompt;
    request.title = title;
    request.buttons = buttons;
    return hooks::question(request);
}

// The work area's far edge (bottom or right) in twips, else the screen's.
template <typename Edge>
std::int32_t usableScreenEdgeInTwips(Edge edge) {
    platform::ScreenInfo& screen = *platform::services().screen;
    std::optional<platform::PixelRect> area = screen.workArea();
    if (!area) area = screen.screenArea();
    // Example: a work area whose bottom edge is at 1040 pixels gives 1040 * 15 = 15600 twips; when
    // neither area can be had, the edge is 0.
    return area ? edge(*area) * kUtilitiesTwipsPerPixel : 0;
}

}  // namespace

int MBYesNoCancelLUVB(const std::string& prompt, const std::string& title) {
    try {
        return askQuestion(prompt, title, vbYesNoCancel);
    } catch (...) {
        reportCurrentException("MBYesNoCancelLUVB", kUtilitiesModule);
        return 0;
    }
}

int MBYesNoLUVB(const std::string& prompt) {
    try {
        return askQuestion(prompt, kProgramTitle, vbYesNo);
    } catch (...) {
        reportCurrentException("MBYesNoLUVB", kUtilitiesModule);
        return 0;
    }
}

bool NumericVetLUVB(const std::string& text) {
    try {
        if (text.empty()) return false;
        const std::string t = trimSpaces(text);
        if (!StringContainsOnlyLSH(t, "0123456789.-+E")) return false;  // also rejects the empty text

        // Signs are allowed only at the front or right after E. Two or more minuses need a leading
        // minus and exactly one E-, as in -1E-5. A single minus needs one of the two, so 1-2
        // fails. A single plus follows the same rule, so 1E+5 passes; two or more pluses are not
        // tested here.
        const long minuses = StringCountLSH(t, "-");
        const long pluses = StringCountLSH(t, "+");
        const bool exponentMinusOnce = StringCountLSH(t, "E-") == 1;
        const bool exponentPlusOnce = StringCountLSH(t, "E+") == 1;
        if (minuses > 1 && !(t.front() == '-' && exponentMinusOnce)) return false;
        if (minuses == 1 && !(t.front() == '-' || exponentMinusOnce)) return false;
        if (pluses == 1 && !(t.front() == '+' || exponentPlusOnce)) return false;
        if (StringCountLSH(t, ".") > 1) return false;

        // A text that starts with E, such as E5, fails here even though each of its characters
        // passed.
        const char first = t.front();
        return first == '-' || first == '+' || first == '.' || (first >= '0' && first <= '9');
    } catch (...) {
        reportCurrentException("NumericVetLUVB", kUtilitiesModule);
        return false;
    }
}

bool NumericLimitsVetLUVB(std::string& text, double low, double high) {
    try {
        // The trim is written back, so the caller's text is trimmed even when the test then fails.
        text = trimSpaces(text);
        if (!NumericVetLUVB(text)) return false;
        const std::optional<double> value = numberFromText(text);
        // Both limits are inclusive: with low 1 and high 10, the text 10 passes and 10.5 fails; a
        // text that passed the vet but has no value, such as -, fails.
        return value && low <= *value && *value <= high;
    } catch (...) {
        reportCurrentException("NumericLimitsVetLUVB", kUtilitiesModule);
        return false;
    }
}

std::string NumericEndingLUVB(std::int32_t number) {
    try {
        const std::string digits = std::to_string(number);
        // The last two characters settle the teens: 112 gives th and 22 gives nd. For a negative
        // number the sign takes part, so -1 has the last two -1 and gives st.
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
    } catch (...) {
        reportCurrentException("NumericEndingLUVB", kUtilitiesModule);
        return {};
    }
}

double RoundingLUVB(double value) {
    try {
        // Each band keeps both bounds; a value in a gap between bands (such as
        // 0.9999999995) and every negative value keeps no decimal places.
        struct Band {
            double low;
            double high;
            int places;
        };
        static constexpr Band kBands[] = {
            {0, 0.999999999, 5},  {1, 9.99999999, 4},    {10, 99.9999999, 3},
            {100, 999.999999, 2}, {1000, 9999.99999, 1},
        };
        // Example: 12.345678 falls in the band from 10, gets 3 places and becomes 12346 / 1000 =
        // 12.346; 12345.6 lies above every band and becomes 12346.
        int places = 0;
        for (const Band& band : kBands) {
            if (band.low <= value && value <= band.high) {
                places = band.places;
                break;
            }
        }
        const double scale = std::pow(10.0, places);
        // nearbyint rounds halves to even in the default rounding mode; adding
        // 0.0 turns a negative zero into 0.
        return std::nearbyint(value * scale) / scale + 0.0;
    } catch (...) {
        reportCurrentException("RoundingLUVB", kUtilitiesModule);
        return 0;
    }
}

std::int32_t RandomRange32BitWordLUVB(std::int32_t low, std::int32_t high) {
    try {
        // The span is taken in double precision, so no range overflows; with
        // r below 1 the result always lies between the bounds.
        const double r = generalRandomFraction();
        // Example: low 1 and high 6 give a span of 6; r = 0.999 gives floor(5.994 + 1) = 6, and r
        // = 0 gives 1.
        const double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
        return static_cast<std::int32_t>(std::floor(r * span + static_cast<double>(low)));
    } catch (...) {
        reportCurrentException("RandomRange32BitWordLUVB", kUtilitiesModule);
        return 0;
    }
}

double RandomRangeDoubleLUD(double low, double high) {
    try {
        // Example: low 2, high 4 and a draw of 500000000 give 2 + 0.5 * 2 = 3.
        const double r = engine::Random32BitWordRange(0, 1000000000);
        return low + (r / 1000000000.0) * (high - low);
    } catch (...) {
        reportCurrentException("RandomRangeDoubleLUD", kUtilitiesModule);
        return 0;
    }
}

std::int32_t ReadCryptographyKeyLUVB() {
    try {
        const std::optional<std::uint32_t> seed = platform::services().system->systemRandomSeed();
        // The error raised here is caught below, reported, and turned into the return of 0.
        if (!seed) {
            raiseError(800,
                       "Cannot open key - this can happen in Windows 8 and we have used other methods so "
                       "this can be ignored!",
                       "111");
        }
        // The unsigned seed is reinterpreted as a signed 32-bit value, so a seed above 2147483647
        // comes back negative.
        return static_cast<std::int32_t>(*seed);
    } catch (...) {
        reportCurrentException("ReadCryptographyKeyLUVB", kUtilitiesModule);
        return 0;
    }
}

std::int32_t PlayResSoundLUVB(std::int32_t resourceNumber) {
    try {
        const std::vector<std::uint8_t>* wave = customSoundResource(resourceNumber);
        // A number with no custom resource is reported through the same catch and returns 0.
        if (!wave) {
            raiseError(326, "Resource with identifier '" + std::to_string(resourceNumber) + "' not found");
        }
        platform::SoundPlayer& player = *platform::services().sound;
        // A machine without sound output gives 0 without any report, and so does a wave the player
        // does not start.
        return player.available() && player.playWave(*wave) ? 1 : 0;
    } catch (...) {
        reportCurrentException("PlayResSoundLUVB", kUtilitiesModule);
        return 0;
    }
}

std::int32_t NumberOfProcessorCores() {
    try {
        return platform::services().system->processorCount();
    } catch (...) {
        reportCurrentException("NumberOfProcessorCores", kUtilitiesModule);
        return 0;
    }
}

std::int32_t ScreenHeightUseableLUVB() {
    try {
        return usableScreenEdgeInTwips([](const platform::PixelRect& r) { return r.bottom(); });
    } catch (...) {
        reportCurrentException("ScreenHeightUseableLUVB", kUtilitiesModule);
        return 0;
    }
}

std::int32_t ScreenWidthUseableLUVB() {
    try {
        return usableScreenEdgeInTwips([](const platform::PixelRect& r) { return r.right(); });
    } catch (...) {
        reportCurrentException("ScreenWidthUseableLUVB", kUtilitiesModule);
        return 0;
    }
}

bool RunningAsExeLUVB() {
    return runningAsExeFlag;
}

void setRunningAsExe(bool value) {
    runningAsExeFlag = value;
}

std::string FileEditingAdvice() {
    // The paragraphs are separated by blank lines made of CRLF pairs.
    const std::string crlf = "\r\n";
    return std::string("You can examine and edit this file by using a simple text editor such ") +
           "as WordPad or Notepad. If you use a more complex editor it may introduce " +
           "hidden formatting symbols which could cause errors." + crlf + crlf +
           "Before making alterations please take a little time to understand the file " +
           "layout, which is intended to be simple and logical. " + crlf + crlf +
           "Please also ensure that you save the file as a Text File ie with the correct suffix ";
}

// Empty: calling it changes nothing.
void ClearDebugWindowLUVB() {}

}  // namespace quovix
