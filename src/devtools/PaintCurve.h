#pragma once
// The drawing test's curve: from the middle of the top edge down the box in
// steps of 100 twips, each step bending the line by the angle whose cosine
// is (0.03·y − 100) / 200.

#include <cstdint>
#include <vector>

namespace quovix {

inline constexpr double kPaintPi = 3.14159265358979;

// The arc cosine, 0 to π, as arctan(−x / √(1 − x·x)) + 2·arctan(1); defined
// for |x| < 1.
double ArcCos(double x);

// The angle whose cosine is v / (2·r), with 2·r a 32-bit whole number.
double AngleFromRatio(std::int32_t r, double v);

struct CurvePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// The curve's points in twips for a box of width × height twips: (x₀, 0),
// then one point for each y = 100, 200, ... up to the height, each joined
// to the one before. It stops before a y whose angle is not defined
// (|c / 200| of 1 or more).
std::vector<CurvePoint> paintCurve(double width, double height);

}  // namespace quovix
