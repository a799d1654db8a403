#include "engine/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quovix::engine {
namespace {

TEST(Geometry, DistanceIsStraightLine) {
    EXPECT_DOUBLE_EQ(DistanceBetweenTwoPoints(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(DistanceBetweenTwoPoints(3, 4, 0, 0), 5.0);
    EXPECT_DOUBLE_EQ(DistanceBetweenTwoPoints(-1, -1, -1, -1), 0.0);
    EXPECT_DOUBLE_EQ(DistanceBetweenTwoPoints(10, 20, 10, 20.5), 0.5);
}

// The display paints a disk as the pixels of its square strictly closer to the
// centre than the radius, distances taken in single precision.
TEST(Geometry, DiskOfRadiusTenHas305Pixels) {
    const double cx = 50, cy = 40;
    const float radius = 10.0f;
    int painted = 0, calls = 0;
    for (int x = 40; x <= 60; ++x)
        for (int y = 30; y <= 50; ++y) {
            ++calls;
            if (static_cast<float>(DistanceBetweenTwoPoints(x, y, cx, cy)) < radius) ++painted;
        }
    EXPECT_EQ(calls, 441);
    EXPECT_EQ(painted, 305);  // 317 lattice points within 10, less the 12 exactly on the rim
}

struct BearingCase {
    double dx, dy, degrees;
};

TEST(Geometry, BearingFromPlusYClockwiseInZeroTo360) {
    const BearingCase cases[] = {{0, 1, 0},     {1, 1, 45},   {1, 0, 90},   {1, -1, 135}, {0, -1, 180},
                                 {-1, -1, 225}, {-1, 0, 270}, {-1, 1, 315}, {0, 0, 0},    {-1e-300, 1, 0}};
    for (const BearingCase& c : cases) {
        const double b = AngleAbsolute(5, 7, 5 + c.dx, 7 + c.dy);
        EXPECT_NEAR(b, c.degrees, 1e-9) << c.dx << "," << c.dy;
        EXPECT_GE(b, 0.0);
        EXPECT_LT(b, 360.0);
    }
}

TEST(Geometry, MovingAlongTheBearingReachesTheTarget) {
    const double x1 = 3, y1 = -2, x2 = -7, y2 = 11;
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

}  // namespace
}  // namespace quovix::engine
