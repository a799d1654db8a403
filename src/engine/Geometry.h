#pragma once
// Plane geometry for the display and the movement rules: distances, bearings
// and degrees. Screen units, y growing upwards for bearings.

#include <cstdint>

namespace quovix::engine {

// The straight-line distance between (x1, y1) and (x2, y2).
double DistanceBetweenTwoPoints(double x1, double y1, double x2, double y2);

// The bearing in degrees from point 1 to point 2: 0 along +y, 90 along +x,
// always in [0, 360). Coincident points give 0. Moving by (g * sin(b), g * cos(b))
// with b in radians goes straight towards point 2.
double AngleAbsolute(double x1, double y1, double x2, double y2);

// deg * pi / 180.
double DegreesToRadians(double degrees);

// The sine and cosine of an angle in degrees. The angle is reduced in degrees first (to within 45 degrees
// of a multiple of 90), so every multiple of 90 degrees gives exactly 0, 1 or -1, and never -0.
double sinDegrees(double degrees);
double cosDegrees(double degrees);
// The arc tangent in degrees, -90 to 90.
double atanDegrees(double value);

// sinDegrees and cosDegrees of the angle asked for last, kept: a Method that turns by a fixed angle asks for
// it at every step of every object, and one that follows a bearing takes its sine and then its cosine.
// The very same numbers as the two functions give.
class DegreesSineCosine {
public:
    double sine(double degrees);
    double cosine(double degrees);

private:
    void take(double degrees);

    bool have_ = false;
    std::uint64_t angle_ = 0;  // the bits of the angle kept
    int quarter_ = 0;          // the angle as quarter turns and a remainder in radians
    double radians_ = 0.0;
    bool haveSine_ = false;
    bool haveCosine_ = false;
    double sine_ = 0.0;
    double cosine_ = 0.0;
};

}  // namespace quovix::engine
