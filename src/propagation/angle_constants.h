#pragma once

namespace zorcast {

// The program's angle constants, 32-bit values like every number it holds.
// The geometry and the quality divide by degreesPerRadian; the hourly model
// multiplies by radiansPerDegree. The two differ in the seventh digit and
// each is used only where it belongs.
inline constexpr float degreesPerRadian = 57.29578f;  // 180 / pi in single precision
inline constexpr float radiansPerDegree = 0.0174533f;  // pi / 180, short form
inline constexpr float twoPi = 6.2832f;                // a full turn, short form
inline constexpr float halfPi = 1.5708f;               // a right angle, short form

}  // namespace zorcast
