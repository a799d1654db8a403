#pragma once
// Plane geometry for the display and the movement rules: distances, bearings
// and degrees. Screen units, y growing upwards for bearings.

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

}  // namespace quovix::engine
