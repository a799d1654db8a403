/*
 * Builds the drawing test's curve point by point. Each point's x comes from the one before, so the
 * points must be made in order from the top.
 */
#include "devtools/PaintCurve.h"

#include <cmath>

#include "common/libTime.h"

namespace quovix {

double ArcCos(double x) {
    // 2·arctan(1) is π/2. For example, x = 0 gives arctan(0) + π/2 = π/2.
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

double AngleFromRatio(std::int32_t r, double v) {
    const std::int32_t diameter = 2 * r;
    if (v > 0) return ArcCos(v / diameter);
    // When v ≤ 0, π − ArcCos(−v/d) gives the same angle. For v = 0 it gives π − π/2 = π/2.
    return kPaintPi - ArcCos(-v / diameter);
}

std::vector<CurvePoint> paintCurve(double width, double height) {
    constexpr std::int32_t kRadius = 100;
    constexpr double kStep = 100;
    std::vector<CurvePoint> points;
    double x = roundHalfEven(width / 2, 0);
    points.push_back({x, 0});
    for (double y = kStep; y <= height; y += kStep) {
        const double c = 0.03 * y - 100;
        // c = 0.03·y − 100 is −97 at y = 100 and reaches 200 at y = 10000. The loop therefore
        // stops there; c never goes down to −200.
        if (std::abs(c / (2 * kRadius)) >= 1) break;
        const double theta = AngleFromRatio(kRadius, c);
        const double s = std::sin(kPaintPi - 2 * theta);
        // When c > 0 the line bends left, and otherwise right, by 100·s twips rounded to a whole
        // twip.
        x = roundHalfEven(c > 0 ? x - 100 * s : x + 100 * s, 0);
        points.push_back({x, y});
    }
    return points;
}

}  // namespace quovix
