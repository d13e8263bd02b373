#pragma once

namespace manual_balancing {

class Vector2D;

// Rounds halves away from zero; negative decimals round to tens, hundreds, ...
double roundToDecimals(double value, int decimals);

// Brings an angle into 0 <= a < 360 degrees.
double normalizeAngle360(double degrees);

// Brings an angle into 0 <= a < 2 pi and converts it to degrees.
double radiansToDegreesNormalized(double radians);

// Brings an angle into 0 <= a < 360 degrees and converts it to radians.
double degreesToRadiansNormalized(double degrees);

// |b - a| / |a|: how much a measured vector changed relative to its old length.
double relativeChange(const Vector2D& a, const Vector2D& b);

// The angle between the directions of a and b in radians, the short way round (0 .. pi).
double angleDifference(const Vector2D& a, const Vector2D& b);

} // namespace manual_balancing
