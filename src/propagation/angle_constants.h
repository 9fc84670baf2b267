#pragma once

namespace zorcast {

// The program's angle constants, 32-bit values like every number it holds,
// written as short as the model writes them and never made more precise:
// printed digits depend on them. The geometry and the quality divide by
// degreesPerRadian; the hourly model multiplies by radiansPerDegree. The two
// differ in the seventh digit and each is used only where it belongs.
inline constexpr float degreesPerRadian = 57.29578f;  // 180 / pi in single precision
inline constexpr float radiansPerDegree = 0.0174533f;  // pi / 180, short form
inline constexpr float piShort = 3.1416f;              // half a turn, short form
inline constexpr float twoPi = 6.2832f;                // a full turn, short form
inline constexpr float halfPi = 1.5708f;               // a right angle, short form

}  // namespace zorcast
