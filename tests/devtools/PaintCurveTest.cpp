/*
 * Checks paintCurve, which turns a box's width and height in twips into the points of a curve, and
 * the ArcCos and AngleFromRatio helpers it rests on. Points are 100 twips apart in y, starting at
 * y = 0 with x at half the width, rounded: 9015 / 2 = 4507.5 gives 4508. In a box 8775 high the
 * last point is at y = 8700, so there are 88 points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "devtools/PaintCurve.h"

namespace quovix::test {
namespace {

TEST(PaintCurveTest, TheCurveOfTheDrawingTestsBox) {
    const std::vector<CurvePoint> curve = paintCurve(9015, 8775);
    ASSERT_EQ(curve.size(), 88u);  // 87 segments
    const std::vector<CurvePoint> start(curve.begin(), curve.begin() + 4);
    EXPECT_EQ(start, (std::vector<CurvePoint>{{4508, 0}, {4423, 100}, {4340, 200}, {4259, 300}}));
    EXPECT_EQ(curve.back(), (CurvePoint{-575, 8700}));
    // Almost straight down near y = 3300.
    EXPECT_EQ(curve[33].y, 3300);
    EXPECT_NEAR(curve[33].x, 2990, 1);
    EXPECT_LE(std::abs(curve[34].x - curve[32].x), 4);  // against 85 on the first step
    EXPECT_EQ(curve[1].x - curve[0].x, -85);
    // Each x is a whole number of twips.
    for (const CurvePoint& point : curve) EXPECT_EQ(point.x, std::round(point.x));
}

TEST(PaintCurveTest, ArcCosMatchesTheLibrarysAndAnglesFollowTheSign) {
    // The bound 0.9001 keeps 0.9 in the loop even after repeated additions of 0.1 have drifted.
    for (double x = -0.9; x <= 0.9001; x += 0.1) EXPECT_NEAR(ArcCos(x), std::acos(x), 1e-12) << x;
    // AngleFromRatio(a, c) equals acos(c / (2a)), so 97 against 100 gives acos(0.485), and a zero
    // second argument gives a right angle.
    EXPECT_NEAR(AngleFromRatio(100, 97), std::acos(97.0 / 200), 1e-12);
    EXPECT_NEAR(AngleFromRatio(100, -97), std::acos(-97.0 / 200), 1e-12);
    EXPECT_NEAR(AngleFromRatio(100, 0), kPaintPi / 2, 1e-12);
}

TEST(PaintCurveTest, ATallBoxStopsBeforeTheAngleIsUndefined) {
    // c / 200 reaches 1 at y = 10000.
    const std::vector<CurvePoint> curve = paintCurve(9015, 20000);
    // The box reaches 20000, but no point is made at y = 10000 or below, so every x stays a
    // number.
    EXPECT_EQ(curve.back().y, 9900);
    for (const CurvePoint& point : curve) EXPECT_FALSE(std::isnan(point.x));
    EXPECT_EQ(paintCurve(9015, 50).size(), 1u);  // too short for a segment
}

}  // namespace
}  // namespace quovix::test
