/*
 * Checks that ArcSinLMF and ArcCosLMF give radians over the closed range from -1 to 1, and that a
 * ratio outside that range, NaN included, records one error and gives 0. With no fixture, each
 * test clears the shared error record itself.
 */
#include "common/libMathsFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "common/ErrorReport.h"

namespace quovix {
namespace {

TEST(MathsFunctions, ArcFunctionsGiveRadiansOverTheClosedRange) {
    clearRecordedErrors();
    constexpr double pi = std::numbers::pi;
    EXPECT_NEAR(ArcSinLMF(0.5), pi / 6, 1e-15);
    EXPECT_NEAR(ArcCosLMF(0.5), pi / 3, 1e-15);
    EXPECT_NEAR(ArcCosLMF(0.0), pi / 2, 1e-15);
    EXPECT_NEAR(ArcSinLMF(-0.5), -pi / 6, 1e-15);
    // The ends of the range are exact angles, not errors.
    EXPECT_DOUBLE_EQ(ArcSinLMF(1.0), pi / 2);
    EXPECT_DOUBLE_EQ(ArcSinLMF(-1.0), -pi / 2);
    EXPECT_DOUBLE_EQ(ArcCosLMF(1.0), 0.0);
    EXPECT_DOUBLE_EQ(ArcCosLMF(-1.0), pi);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST(MathsFunctions, RatiosBeyondOneAreReportedAndGiveZero) {
    clearRecordedErrors();
    EXPECT_EQ(ArcSinLMF(1.0000001), 0.0);
    EXPECT_EQ(ArcCosLMF(-2.0), 0.0);
    // NaN is refused like a ratio beyond one instead of being passed through as NaN.
    EXPECT_EQ(ArcCosLMF(std::numeric_limits<double>::quiet_NaN()), 0.0);
    ASSERT_EQ(recordedErrors().size(), 3u);
    EXPECT_EQ(recordedErrors()[0].procedure, "ArcSinLMF");
    EXPECT_EQ(recordedErrors()[1].procedure, "ArcCosLMF");
    EXPECT_EQ(recordedErrors()[0].module, "libMathsFunctions");
    clearRecordedErrors();
}

}  // namespace
}  // namespace quovix
