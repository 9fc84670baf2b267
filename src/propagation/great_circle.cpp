#include "propagation/great_circle.h"

#include "propagation/angle_constants.h"
#include "propagation/double_math.h"

#include <cmath>

namespace zorcast {
namespace {

constexpr float arcCosGuard = 0.000001f;
constexpr float milesPerDegreeOfArc = 69.041f;

float floorToHundredths(double value) { return static_cast<float>(dp::floor(value * 100) / 100); }

}  // namespace

double guardedArcCos(double x) {
    return halfPi - dp::atan(x / (dp::sqrt(1 - x * x) + arcCosGuard));
}

void computePathGeometry(RadioPath& path) {
    const float fromLatitudeRad = static_cast<float>(path.fromLatitude / double{degreesPerRadian});
    const float toLatitudeRad = static_cast<float>(path.toLatitude / double{degreesPerRadian});
    // FROM minus TO: positive when the TO end lies east, west being positive.
    const float longitudeDifferenceRad =
        static_cast<float>((double{path.fromLongitude} - path.toLongitude) / degreesPerRadian);

    const float cosCentralAngle =
        static_cast<float>(dp::sin(fromLatitudeRad) * dp::sin(toLatitudeRad) +
                           dp::cos(fromLatitudeRad) * dp::cos(toLatitudeRad) * dp::cos(longitudeDifferenceRad));
    path.centralAngle = static_cast<float>(guardedArcCos(cosCentralAngle));

    // Cosine of the initial direction, from the spherical law of cosines.
    float azimuthRatio = static_cast<float>((dp::sin(toLatitudeRad) - dp::sin(fromLatitudeRad) * cosCentralAngle) /
                                            (dp::sin(path.centralAngle) * dp::cos(fromLatitudeRad)));
    if (dp::fabs(azimuthRatio) > 1) azimuthRatio = azimuthRatio > 0 ? 1.0f : -1.0f;

    float azimuthDeg = static_cast<float>(guardedArcCos(azimuthRatio));
    azimuthDeg = static_cast<float>(azimuthDeg * double{degreesPerRadian});
    // A TO end to the west lies in the half from 180 to 360 degrees.
    if (dp::sin(longitudeDifferenceRad) < 0) azimuthDeg = static_cast<float>(360 - double{azimuthDeg});
    azimuthDeg = floorToHundredths(azimuthDeg);

    const float distanceMiles =
        floorToHundredths(double{milesPerDegreeOfArc} * path.centralAngle * degreesPerRadian);

    path.azimuth = std::trunc(azimuthDeg);
    path.distance = std::trunc(distanceMiles);

    path.fromLatitudeRad = static_cast<float>(double{path.fromLatitude} * radiansPerDegree);
    path.fromLongitudeRad = static_cast<float>(double{path.fromLongitude} * radiansPerDegree);
}

}  // namespace zorcast
