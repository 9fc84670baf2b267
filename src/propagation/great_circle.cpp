#include "propagation/great_circle.h"

#include "propagation/angle_constants.h"
#include "propagation/double_math.h"
#include "propagation/hundredths.h"

#include <cmath>

namespace zorcast {
namespace {

// Written as the classic model writes them; the printed azimuth and distance
// depend on these 32-bit values, so changing one moves every golden file.
// Added to the root of the arc cosine, so that coincident or opposite ends
// divide by no zero.
constexpr float arcCosGuard = 0.000001f;
// Statute miles in a degree of a great circle: the earth's mean circumference,
// 24,855 miles, over 360 (the model's own figure, not a more precise one).
constexpr float milesPerDegreeOfArc = 69.041f;

}  // namespace

double guardedArcCos(double x) {
    return halfPi - dp::atan(x / (dp::sqrt(1 - x * x) + arcCosGuard));
}

PathGeometry computePathGeometry(const PathEnds& ends) {
    const float fromLatitudeRad = static_cast<float>(ends.from.latitude / double{degreesPerRadian});
    const float toLatitudeRad = static_cast<float>(ends.to.latitude / double{degreesPerRadian});
    // FROM minus TO: positive when the TO end lies east, west being positive.
    const float longitudeDifferenceRad =
        static_cast<float>((double{ends.from.longitude} - ends.to.longitude) / degreesPerRadian);

    const float cosCentralAngle =
        static_cast<float>(dp::sin(fromLatitudeRad) * dp::sin(toLatitudeRad) +
                           dp::cos(fromLatitudeRad) * dp::cos(toLatitudeRad) * dp::cos(longitudeDifferenceRad));
    PathGeometry geometry;
    geometry.centralAngleRad = static_cast<float>(guardedArcCos(cosCentralAngle));

    // Cosine of the initial direction, from the spherical law of cosines.
    float azimuthRatio =
        static_cast<float>((dp::sin(toLatitudeRad) - dp::sin(fromLatitudeRad) * cosCentralAngle) /
                           (dp::sin(geometry.centralAngleRad) * dp::cos(fromLatitudeRad)));
    if (dp::fabs(azimuthRatio) > 1) azimuthRatio = azimuthRatio > 0 ? 1.0f : -1.0f;

    float azimuthDeg = static_cast<float>(guardedArcCos(azimuthRatio));
    azimuthDeg = static_cast<float>(azimuthDeg * double{degreesPerRadian});
    // A TO end to the west lies in the half from 180 to 360 degrees.
    if (dp::sin(longitudeDifferenceRad) < 0) azimuthDeg = static_cast<float>(360 - double{azimuthDeg});
    azimuthDeg = floorToHundredths(azimuthDeg);

    const float distanceMiles =
        floorToHundredths(double{milesPerDegreeOfArc} * geometry.centralAngleRad * degreesPerRadian);

    geometry.azimuthDeg = std::trunc(azimuthDeg);
    geometry.distanceMiles = std::trunc(distanceMiles);
    return geometry;
}

PathGeometry longPathGeometry(const PathGeometry& shortPath) {
    PathGeometry geometry;
    geometry.centralAngleRad = static_cast<float>(double{twoPi} - shortPath.centralAngleRad);
    const double turned = double{shortPath.azimuthDeg} + 180;
    geometry.azimuthDeg = static_cast<float>(turned >= 360 ? turned - 360 : turned);
    const double circumferenceMiles = double{milesPerDegreeOfArc} * 360;
    geometry.distanceMiles = std::trunc(static_cast<float>(circumferenceMiles - shortPath.distanceMiles));
    return geometry;
}

PathGeometry computePathGeometry(const PathEnds& ends, PathKind kind) {
    const PathGeometry shortPath = computePathGeometry(ends);
    return kind == PathKind::Long ? longPathGeometry(shortPath) : shortPath;
}

}  // namespace zorcast
