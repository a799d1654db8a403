/*
 * Tests the degree-based geometry helpers: straight-line distance, bearings measured clockwise
 * from +y into [0, 360), degree-to-radian conversion, and sine, cosine and arc tangent taken in
 * degrees. Quarter turns must come out exact and never as -0. Other angles must land within a few
 * units in the last place, checked with ulpsApart. The last test checks that a DegreesSineCosine
 * object returns, bit for bit, what sinDegrees and cosDegrees return, whatever order its two
 * methods are called in.
 */
#include "engine/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace quovix::engine {
namespace {

TEST(Geometry, DistanceIsStraightLine) {
    // A 3-4-5 right triangle, measured both ways round, so the distance is the same from either
    // end.
    EXPECT_DOUBLE_EQ(DistanceBetweenTwoPoints(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(DistanceBetweenTwoPoints(3, 4, 0, 0), 5.0);
    // Coinciding points with negative coordinates must give exactly 0, not a tiny residue.
    EXPECT_DOUBLE_EQ(DistanceBetweenTwoPoints(-1, -1, -1, -1), 0.0);
    EXPECT_DOUBLE_EQ(DistanceBetweenTwoPoints(10, 20, 10, 20.5), 0.5);
}

// The display paints a disk as the pixels of its square strictly closer to the
// centre than the radius, distances taken in single precision.
TEST(Geometry, DiskOfRadiusTenHas305Pixels) {
    // The scanned square runs from 40 to 60 in x and 30 to 50 in y, which is 21 by 21 = 441 pixels
    // around the centre.
    const double cx = 50, cy = 40;
    const float radius = 10.0f;
    int painted = 0, calls = 0;
    for (int x = 40; x <= 60; ++x)
        for (int y = 30; y <= 50; ++y) {
            ++calls;
            // The strict < after narrowing to float drops the rim: at (60, 40) the distance is
            // exactly 10, so that pixel is not painted.
            if (static_cast<float>(DistanceBetweenTwoPoints(x, y, cx, cy)) < radius) ++painted;
        }
    EXPECT_EQ(calls, 441);
    EXPECT_EQ(painted, 305);  // 317 lattice points within 10, less the 12 exactly on the rim
}

// One expected bearing, in degrees, for a step of (dx, dy) from a fixed start point.
struct BearingCase {
    double dx, dy, degrees;
};

TEST(Geometry, BearingFromPlusYClockwiseInZeroTo360) {
    // {0, 0} pins the bearing of a zero step to 0, and a tiny negative dx, which lies just short
    // of a full turn, must still come out as 0 within 1e-9 and stay below 360.
    const BearingCase cases[] = {{0, 1, 0},     {1, 1, 45},   {1, 0, 90},   {1, -1, 135}, {0, -1, 180},
                                 {-1, -1, 225}, {-1, 0, 270}, {-1, 1, 315}, {0, 0, 0},    {-1e-300, 1, 0}};
    for (const BearingCase& c : cases) {
        // The start point is (5, 7) rather than the origin, so only the difference of the two
        // points may matter.
        const double b = AngleAbsolute(5, 7, 5 + c.dx, 7 + c.dy);
        EXPECT_NEAR(b, c.degrees, 1e-9) << c.dx << "," << c.dy;
        EXPECT_GE(b, 0.0);
        EXPECT_LT(b, 360.0);
    }
}

TEST(Geometry, MovingAlongTheBearingReachesTheTarget) {
    const double x1 = 3, y1 = -2, x2 = -7, y2 = 11;
    // The bearing is measured clockwise from +y, so x moves by sin and y by cos; a bearing of 90
    // gives sin 1 and cos 0, a pure +x step.
    const double b = DegreesToRadians(AngleAbsolute(x1, y1, x2, y2));
    const double g = DistanceBetweenTwoPoints(x1, y1, x2, y2);
    EXPECT_NEAR(x1 + g * std::sin(b), x2, 1e-12);
    EXPECT_NEAR(y1 + g * std::cos(b), y2, 1e-12);
}

TEST(Geometry, DegreesToRadians) {
    EXPECT_DOUBLE_EQ(DegreesToRadians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(DegreesToRadians(-90), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(DegreesToRadians(0), 0.0);
}

// Units in the last place between two doubles of the same sign (0 for equal values).
std::int64_t ulpsApart(double a, double b) {
    // Equality comes first, so -0.0 and 0.0 count as 0 apart even though their bit patterns
    // differ.
    if (a == b) return 0;
    // Opposite signs return INT64_MAX, so any tolerance check on such a pair fails.
    if ((a < 0) != (b < 0)) return INT64_MAX;
    std::int64_t ia = 0;
    std::int64_t ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    // For doubles of one sign, the IEEE bit patterns read as integers are ordered like the values,
    // so their difference counts the representable doubles between them.
    return ia > ib ? ia - ib : ib - ia;
}

TEST(Geometry, SineAndCosineInDegreesAreExactAtQuarterTurns) {
    struct Case {
        double degrees, sine, cosine;
    };
    // The large angles reduce exactly: 9e7 is 250000 turns, 1e15 leaves 280 degrees so 1e15 + 170
    // is 90, and 1e15 + 80 is a whole turn.
    const Case cases[] = {{0, 0, 1},    {90, 1, 0},         {180, 0, -1},     {270, -1, 0},
                          {360, 0, 1},  {-90, -1, 0},       {-180, 0, -1},    {-270, 1, 0},
                          {450, 1, 0},  {720, 0, 1},        {-3600, 0, 1},    {1e6 * 90, 0, 1},
                          {-0.0, 0, 1}, {1e15 + 170, 1, 0}, {1e15 + 80, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(sinDegrees(c.degrees), c.sine) << c.degrees;
        EXPECT_EQ(cosDegrees(c.degrees), c.cosine) << c.degrees;
        // Angles such as -180 or -0.0 could naturally produce -0; the test requires +0 instead.
        for (const double v : {sinDegrees(c.degrees), cosDegrees(c.degrees)})
            EXPECT_FALSE(v == 0.0 && std::signbit(v)) << c.degrees << ": never -0";
    }
}

TEST(Geometry, SineCosineAndArcTangentInDegreesElsewhereWithinAFewUlps) {
    const double half = 0.5;
    const double rootHalf = std::sqrt(0.5);
    const double rootThreeHalves = std::sqrt(3.0) / 2;
    struct Case {
        double degrees, sine, cosine;
    };
    const Case cases[] = {{30, half, rootThreeHalves},
                          {45, rootHalf, rootHalf},
                          {60, rootThreeHalves, half},
                          {-30, -half, rootThreeHalves},
                          {-45, -rootHalf, rootHalf},
                          {120, rootThreeHalves, -half},
                          {135, rootHalf, -rootHalf},
                          {210, -half, -rootThreeHalves},
                          {225, -rootHalf, -rootHalf},
                          {300, -rootThreeHalves, half},
                          {-315, rootHalf, rootHalf},
                          {390, half, rootThreeHalves},
                          {37, std::sin(37 * std::numbers::pi / 180), std::cos(37 * std::numbers::pi / 180)}};
    for (const Case& c : cases) {
        EXPECT_LE(ulpsApart(sinDegrees(c.degrees), c.sine), 4) << c.degrees;
        EXPECT_LE(ulpsApart(cosDegrees(c.degrees), c.cosine), 4) << c.degrees;
    }
    struct Tangent {
        double value, degrees;
    };
    // 1e300 must reach 90 and an infinite negative tangent exactly -90, still within 4 ulps.
    const Tangent tangents[] = {{0, 0},
                                {1, 45},
                                {-1, -45},
                                {std::sqrt(3.0), 60},
                                {1e300, 90},
                                {-HUGE_VAL, -90},
                                {1 / std::sqrt(3.0), 30}};
    for (const Tangent& t : tangents) EXPECT_LE(ulpsApart(atanDegrees(t.value), t.degrees), 4) << t.value;
    // An infinite angle and a NaN angle must both give NaN rather than some wrapped value.
    EXPECT_TRUE(std::isnan(sinDegrees(HUGE_VAL)));
    EXPECT_TRUE(std::isnan(cosDegrees(std::nan(""))));
}

// What the kept angle gives is bit for bit what the functions give, whichever is asked first, when the
// same angle comes again, and when it changes (a sign of zero, a quarter turn, an angle one ulp away).
TEST(Geometry, TheKeptSineAndCosineAreTheFunctionsOwn) {
    // Repeats check what comes back when the same angle is asked again. -0.0 then 0.0 differ only
    // in sign, and nextafter(90, 100) lies one ulp past a quarter turn. Infinity and NaN end the
    // list.
    const double angles[] = {37,          37,  37,    -0.0,  0.0,   0.0, 90, 90, std::nextafter(90.0, 100.0),
                             720,         1e9, 1e300, -1e-7, -1e-7, 225, 30, 30, HUGE_VAL,
                             std::nan("")};
    DegreesSineCosine kept;
    // Bits are compared with memcmp because == would wrongly fail on NaN and wrongly pass -0.0
    // against 0.0.
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (int order = 0; order < 3; ++order) {
        for (const double degrees : angles) {
            // Order 0 asks for the sine first every time and order 1 never does. Order 2
            // alternates by angle; NaN fails > 50, so it takes the cosine first.
            const bool sineFirst = order == 0 || (order == 2 && degrees > 50);
            const double sine = sineFirst ? kept.sine(degrees) : 0.0;
            const double cosine = kept.cosine(degrees);
            // When the sine was not asked first, it is asked here, after the cosine for the same
            // angle has already been kept.
            EXPECT_TRUE(same(sineFirst ? sine : kept.sine(degrees), sinDegrees(degrees))) << degrees;
            EXPECT_TRUE(same(cosine, cosDegrees(degrees))) << degrees;
        }
    }
}

}  // namespace
}  // namespace quovix::engine
