#include "engine/Geometry.h"

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace quovix::engine {

double DistanceBetweenTwoPoints(double x1, double y1, double x2, double y2) {
    // Called once per pixel when a disk is drawn: plain square root, not hypot.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double AngleAbsolute(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0.0 && dy == 0.0) return 0.0;
    // x and y swapped against the usual atan2 so that 0 points along +y.
    double degrees = std::atan2(dx, dy) * (180.0 / std::numbers::pi);
    if (degrees < 0.0) degrees += 360.0;
    // A tiny negative angle rounds up to exactly 360 when shifted.
    if (degrees >= 360.0) degrees = 0.0;
    return degrees;
}

double DegreesToRadians(double degrees) {
    return degrees * (std::numbers::pi / 180.0);
}

namespace {

// x rounded to the nearest whole number, halves to even, as nearbyint rounds in the default rounding mode,
// for |x| up to 2^51: adding and taking off 1.5·2^52 leaves no bits below the units. Without a call into
// the library, which the angles of every Sin and Cos would pay.
double geometryNearestWhole(double x) {
    constexpr double kShift = 0x1.8p52;
    return std::copysign((std::fabs(x) + kShift) - kShift, x);
}

// The angle as q quarter turns plus a remainder of at most 45 degrees either way, in radians. fmod is exact
// (an angle within a turn is its own remainder) and so is taking 90·q off the reduced angle (the two are
// within a factor of two of each other).
double geometryQuarterTurns(double degrees, int& quarter) {
    quarter = 0;
    if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
    const double reduced = std::fabs(degrees) < 360.0 ? degrees : std::fmod(degrees, 360.0);
    const double q = geometryNearestWhole(reduced / 90.0);
    quarter = static_cast<int>(q);  // -4..4 quarter turns
    return DegreesToRadians(reduced - 90.0 * q);
}

// sin(quarter quarter-turns + r radians), never -0.
double geometrySineOfQuarters(int quarter, double r) {
    double value = 0.0;
    switch (quarter & 3) {
        case 0:
            value = std::sin(r);
            break;
        case 1:
            value = std::cos(r);
            break;
        case 2:
            value = -std::sin(r);
            break;
        default:
            value = -std::cos(r);
            break;
    }
    return value + 0.0;  // -0 becomes 0
}

}  // namespace

double sinDegrees(double degrees) {
    int quarter = 0;
    const double r = geometryQuarterTurns(degrees, quarter);
    return geometrySineOfQuarters(quarter, r);
}

double cosDegrees(double degrees) {
    int quarter = 0;
    const double r = geometryQuarterTurns(degrees, quarter);
    return geometrySineOfQuarters(quarter + 1, r);  // the cosine is the sine a quarter turn on
}

double atanDegrees(double value) {
    return std::atan(value) * (180.0 / std::numbers::pi);
}

// A new angle replaces the one kept; one with the same bits (so never -0 for 0) keeps what was worked out.
void DegreesSineCosine::take(double degrees) {
    const auto bits = std::bit_cast<std::uint64_t>(degrees);
    if (have_ && bits == angle_) return;
    have_ = true;
    angle_ = bits;
    radians_ = geometryQuarterTurns(degrees, quarter_);
    haveSine_ = false;
    haveCosine_ = false;
}

double DegreesSineCosine::sine(double degrees) {
    take(degrees);
    if (!haveSine_) {
        sine_ = geometrySineOfQuarters(quarter_, radians_);
        haveSine_ = true;
    }
    return sine_;
}

double DegreesSineCosine::cosine(double degrees) {
    take(degrees);
    if (!haveCosine_) {
        cosine_ = geometrySineOfQuarters(quarter_ + 1, radians_);
        haveCosine_ = true;
    }
    return cosine_;
}

}  // namespace quovix::engine
