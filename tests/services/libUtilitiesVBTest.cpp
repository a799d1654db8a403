/*
 * Checks the general helpers of libUtilitiesVB. These are questions with their titles and buttons,
 * the checks on numeric text, ordinal endings, rounding, random whole and real numbers, reading
 * the system seed, playing sounds, and screen and processor facts. The fixture resets the platform
 * fakes and hooks around each test, and restores running-as-exe, which one test turns off.
 * Platform answers come from the fakes that each test sets; question answers come from a sink
 * installed in the test itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <utility>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/GeneralRandom.h"
#include "engine/Random.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/SoundResources.h"
#include "services/libUtilitiesVB.h"

namespace quovix {
namespace {

class Utilities : public ::testing::Test {
protected:
    void SetUp() override {
        platform::reset();
        hooks::resetAll();
        clearRecordedErrors();
    }
    void TearDown() override {
        platform::reset();
        hooks::resetAll();
        // One test turns running-as-exe off, so it is set back to true here for later tests.
        setRunningAsExe(true);
    }
    platform::FakeServices& fakes() { return platform::fakes(); }
};

TEST_F(Utilities, QuestionsCarryTheirTitleAndButtons) {
    std::vector<QuestionRequest> asked;
    // The sink answers No to the first question and Cancel to every later one.
    hooks::setQuestionSink([&](const QuestionRequest& r) {
        asked.push_back(r);
        return asked.size() == 1 ? vbNo : vbCancel;
    });
    EXPECT_EQ(MBYesNoLUVB("Go on?"), vbNo);
    EXPECT_EQ(MBYesNoCancelLUVB("Associate?", "QUOVIX: Associations"), vbCancel);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].prompt, "Go on?");
    // A question asked without a title gets the program name with the registered sign.
    EXPECT_EQ(asked[0].title, "QUOVIX\u00AE") << "the name the windows' captions begin with";
    EXPECT_EQ(asked[0].buttons, vbYesNo);
    EXPECT_EQ(asked[1].title, "QUOVIX: Associations");
    EXPECT_EQ(asked[1].buttons, vbYesNoCancel);
}

// The table records NumericVetLUVB's rules as they stand. Outer blanks are trimmed but a tab is
// not, and only a capital E marks an exponent. A lone "-", "+" or "." passes, and "1E" passes.
// "1+2+3" and "-1E-5-" pass while "1+2" and "1E-5E-" fail.
TEST_F(Utilities, NumericTestFollowsItsRulesQuirksIncluded) {
    struct Case {
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        {"", false},    {"   ", false},    {" 12 ", true}, {"1.2.3", false}, {"1-2", false}, {"-1E-5", true},
        {"--1", false}, {"1e5", false},    {"E5", false},  {"1E", true},     {"-", true},    {"+", true},
        {".", true},    {"1+2+3", true},   {"12", true},   {"-3.5", true},   {".5", true},   {"+7", true},
        {"1E5", true},  {"2.5E+3", true},  {"1+2", false}, {"1,5", false},   {"1 2", false}, {"-1E-5-", true},
        {"1E-5", true}, {"1E-5E-", false}, {"\t1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NumericVetLUVB(c.text), c.passes) << "'" << c.text << "'";
    EXPECT_TRUE(recordedErrors().empty());
}

// The limits check also rejects texts that the plain check lets through but that are not numbers,
// such as "-", "1E" and "1+2+3". Both bounds count as inside, and the text is trimmed in place.
TEST_F(Utilities, NumericLimitsTrimTheTextAndIncludeTheBounds) {
    struct Case {
        const char* text;
        double low, high;
        bool passes;
    };
    const Case cases[] = {
        {"5", 5, 10, true},    {"10", 5, 10, true},  {"10.0001", 5, 10, false}, {"4.9", 5, 10, false},
        {"-", 0, 10, false},   {"1E", 0, 10, false}, {"1+2+3", 0, 10, false},   {"-1E-5", -1, 0, true},
        {"abc", 0, 10, false}, {"", 0, 10, false},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(NumericLimitsVetLUVB(text, c.low, c.high), c.passes) << "'" << c.text << "'";
    }
    std::string typed = " 7 ";
    EXPECT_TRUE(NumericLimitsVetLUVB(typed, 0, 10));
    EXPECT_EQ(typed, "7");
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(Utilities, OrdinalEndings) {
    // 11 to 13 and 111 to 112 take "th" despite their last digit; -1 takes "st" and 0 takes "th".
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "st"},  {2, "nd"},  {3, "rd"},   {4, "th"},   {11, "th"},  {12, "th"}, {13, "th"}, {21, "st"},
        {22, "nd"}, {23, "rd"}, {101, "st"}, {111, "th"}, {112, "th"}, {0, "th"},  {-1, "st"}, {-12, "th"},
    };
    for (const auto& [number, ending] : cases) EXPECT_EQ(NumericEndingLUVB(number), ending) << number;
}

TEST_F(Utilities, RoundingKeepsPlacesByMagnitude) {
    // Five significant digits are kept by size: 0.123456789 keeps five decimals, 12.34567 three,
    // and 12345.67 none. Exact halves go to even, so 12345.5 and 12346.5 both give 12346. The
    // negative cases shown give whole numbers: -2.5 gives -2, and -0.123456 gives 0.
    const std::pair<double, double> cases[] = {
        {0.123456789, 0.12346},
        {5.123456, 5.1235},
        {12.34567, 12.346},
        {123.4567, 123.46},
        {1234.567, 1234.6},
        {12345.67, 12346},
        {-0.123456, 0},
        {0.9999999995, 1},
        {12345.5, 12346},
        {12346.5, 12346},
        {9999.99999, 10000},
        {99.99999995, 100},
        {-2.5, -2},
        {0, 0},
    };
    for (const auto& [value, rounded] : cases) EXPECT_DOUBLE_EQ(RoundingLUVB(value), rounded) << value;
    // The rounded -0.123456 is positive zero, not negative zero.
    EXPECT_FALSE(std::signbit(RoundingLUVB(-0.123456)));
}

TEST_F(Utilities, RandomWholeNumbersReachBothBoundsAndNoMore) {
    // 2000 draws from a fixed seed reach every value from 1 to 6, and equal bounds always give
    // that bound.
    generalRandomSeed(20170220);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(RandomRange32BitWordLUVB(1, 1), 1);
        seen.insert(RandomRange32BitWordLUVB(1, 6));
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6}));

    // The span is never too large: the whole 32-bit range works.
    for (int i = 0; i < 200; ++i) {
        const std::int32_t r = RandomRange32BitWordLUVB(INT_MIN, INT_MAX);
        (void)r;  // any value is in range
    }
    // With the bounds the wrong way round the same formula gives high + 1 to low.
    for (int i = 0; i < 200; ++i) {
        const std::int32_t r = RandomRange32BitWordLUVB(6, 1);
        EXPECT_GE(r, 2);
        EXPECT_LE(r, 6);
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(Utilities, TheGeneralGeneratorRepeatsFromItsSeed) {
    // Seeding again with the same value repeats the same sequence, and every fraction lies in [0,
    // 1).
    generalRandomSeed(7);
    const float a = generalRandomFraction();
    const float b = generalRandomFraction();
    generalRandomSeed(7);
    EXPECT_EQ(generalRandomFraction(), a);
    EXPECT_EQ(generalRandomFraction(), b);
    for (int i = 0; i < 1000; ++i) {
        const float r = generalRandomFraction();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
}

TEST_F(Utilities, RandomRealNumbersComeInBillionthSteps) {
    engine::Random32BitWordSeed(1, 2, 3);
    for (int i = 0; i < 1000; ++i) {
        const double r = RandomRangeDoubleLUD(0, 1);
        EXPECT_GE(r, 0.0);
        EXPECT_LE(r, 1.0);
        // Each draw is a whole number of billionths, within 1e-4 of a billionth after scaling.
        EXPECT_NEAR(r * 1e9, std::round(r * 1e9), 1e-4);
    }
    // Equal limits return the limit itself, and reversed limits still give a value between them.
    EXPECT_DOUBLE_EQ(RandomRangeDoubleLUD(5, 5), 5);
    const double down = RandomRangeDoubleLUD(10, -10);
    EXPECT_GE(down, -10);
    EXPECT_LE(down, 10);
}

// Limits as far apart as the Library accepts, or as doubles go: high - low
// is beyond the largest double, yet every draw is a number between them.
TEST_F(Utilities, RandomRealNumbersStayBetweenLimitsAsFarApartAsDoublesGo) {
    constexpr double kLibraryLargest = 1.7976931348623E+308;
    constexpr double kLargest = std::numeric_limits<double>::max();
    const std::pair<double, double> ranges[] = {{-kLibraryLargest, kLibraryLargest},
                                                {kLibraryLargest, -kLibraryLargest},
                                                {-kLargest, kLargest},
                                                {kLargest, -kLargest},
                                                {-kLargest, 0},
                                                {0, kLargest},
                                                {-1, kLargest},
                                                {kLargest, kLargest}};
    engine::Random32BitWordSeed(4, 5, 6);
    for (const auto& [low, high] : ranges) {
        bool belowMiddle = false;
        bool aboveMiddle = false;
        for (int i = 0; i < 200; ++i) {
            const double r = RandomRangeDoubleLUD(low, high);
            ASSERT_TRUE(std::isfinite(r)) << low << " to " << high;
            EXPECT_GE(r, std::min(low, high));
            EXPECT_LE(r, std::max(low, high));
            // The middle is taken as low/2 + high/2 because low + high would overflow at these
            // limits.
            belowMiddle = belowMiddle || r < low / 2 + high / 2;
            aboveMiddle = aboveMiddle || r > low / 2 + high / 2;
        }
        if (low != high) {
            EXPECT_TRUE(belowMiddle && aboveMiddle) << "spread over the range, " << low << " to " << high;
        }
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(Utilities, SystemSeedIsReadWithoutTrace) {
    fakes().system.seed = 0xDEADBEEFu;
    // The unsigned seed is returned with the same 32 bits as a signed number.
    EXPECT_EQ(ReadCryptographyKeyLUVB(), static_cast<std::int32_t>(0xDEADBEEFu));
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(Utilities, MissingSystemSeedGivesZeroAndATrivialRecord) {
    // A missing system source gives 0 and one record: number 800, source 111, with its procedure
    // and module named.
    fakes().system.seed = std::nullopt;
    EXPECT_EQ(ReadCryptographyKeyLUVB(), 0);
    ASSERT_EQ(recordedErrors().size(), 1u);
    const ErrorInfo& e = recordedErrors().front();
    EXPECT_EQ(e.number, 800);
    EXPECT_EQ(e.source, "111");
    EXPECT_EQ(e.procedure, "ReadCryptographyKeyLUVB");
    EXPECT_EQ(e.module, "libUtilitiesVB");
}

TEST_F(Utilities, SuccessSoundPlaysWhenTheMachineCan) {
    EXPECT_EQ(PlayResSoundLUVB(kSuccessSoundResource), 1);
    ASSERT_EQ(fakes().sound.played.size(), 1u);
    // The bytes played are exactly the stored success sound.
    EXPECT_EQ(fakes().sound.played[0], *customSoundResource(kSuccessSoundResource));

    fakes().sound.isAvailable = false;
    // When no sound output is available, the call returns 0 and logs nothing.
    EXPECT_EQ(PlayResSoundLUVB(kSuccessSoundResource), 0);
    EXPECT_TRUE(recordedErrors().empty());  // no sound output is no error
}

TEST_F(Utilities, AnUnknownSoundResourceIsAnError) {
    // Resource 102 has no sound, so nothing is played and one error is logged under
    // PlayResSoundLUVB.
    EXPECT_EQ(PlayResSoundLUVB(102), 0);
    EXPECT_TRUE(fakes().sound.played.empty());
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors().front().procedure, "PlayResSoundLUVB");
}

// Builds the value from `size` bytes starting at `at`, with the lowest byte first; for example,
// bytes 01 02 give 0x0201.
std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// The standard 44-byte WAVE header is checked at its fixed offsets: the RIFF size is the length
// less 8, and the data size is the length less 44. Resource 1 has no sound, so it gives null.
TEST(SoundResources, SuccessSoundIsAMono8BitWaveAt11025) {
    const std::vector<std::uint8_t>& wave = *customSoundResource(kSuccessSoundResource);
    ASSERT_GT(wave.size(), 44u);
    EXPECT_EQ(std::memcmp(wave.data(), "RIFF", 4), 0);
    EXPECT_EQ(littleEndian(wave, 4, 4), wave.size() - 8);
    EXPECT_EQ(std::memcmp(wave.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(littleEndian(wave, 20, 2), 1u);      // PCM
    EXPECT_EQ(littleEndian(wave, 22, 2), 1u);      // mono
    EXPECT_EQ(littleEndian(wave, 24, 4), 11025u);  // samples per second
    EXPECT_EQ(littleEndian(wave, 34, 2), 8u);      // bits per sample
    EXPECT_EQ(std::memcmp(wave.data() + 36, "data", 4), 0);
    EXPECT_EQ(littleEndian(wave, 40, 4), wave.size() - 44);
    EXPECT_EQ(customSoundResource(1), nullptr);
}

TEST_F(Utilities, ProcessorCountComesFromTheSystem) {
    fakes().system.processors = 6;
    EXPECT_EQ(NumberOfProcessorCores(), 6);
}

TEST_F(Utilities, UsableScreenIsTheWorkAreasFarEdgeInTwips) {
    // The far edge is left 100 plus width 1820, giving 1920 pixels, and the bottom is 0 plus 1040;
    // each pixel counts as 15 twips.
    fakes().screen.work = platform::PixelRect{100, 0, 1820, 1040};
    EXPECT_EQ(ScreenWidthUseableLUVB(), 1920 * 15);
    EXPECT_EQ(ScreenHeightUseableLUVB(), 1040 * 15);

    fakes().screen.work = std::nullopt;  // falls back to the whole screen
    // Without a work area, the whole screen is used; its height here is 1080 pixels.
    EXPECT_EQ(ScreenHeightUseableLUVB(), 1080 * 15);

    fakes().screen.screen = std::nullopt;
    // With neither a work area nor a screen, the width is 0.
    EXPECT_EQ(ScreenWidthUseableLUVB(), 0);
}

TEST_F(Utilities, RunningAsExeIsTrueUnlessATestSaysOtherwise) {
    // True by default; setRunningAsExe(false) changes this until TearDown restores it.
    EXPECT_TRUE(RunningAsExeLUVB());
    setRunningAsExe(false);
    EXPECT_FALSE(RunningAsExeLUVB());
}

TEST_F(Utilities, FileEditingAdviceText) {
    // The text ends with a blank after "suffix", and the comparison needs it exactly.
    EXPECT_EQ(FileEditingAdvice(),
              "You can examine and edit this file in QUOVIX's own text window or by using a "
              "plain text editor. If you use a word processor it may introduce "
              "hidden formatting symbols which could cause errors.\r\n\r\n"
              "Before making alterations please take a little time to understand the file "
              "layout, which is intended to be simple and logical. \r\n\r\n"
              "Please also ensure that you save the file as a Text File ie with the correct suffix ");
}

}  // namespace
}  // namespace quovix
