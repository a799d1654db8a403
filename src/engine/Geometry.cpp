#include "engine/Geometry.h"

#include <cmath>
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

}  // namespace quovix::engine
