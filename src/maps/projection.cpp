#include "maps/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorcast {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

double wrappedDegrees(double degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

}  // namespace

MapProjection::MapProjection(Projection kind, GeoPoint centre)
    : kind_(kind),
      centreLatitudeRad_(centre.latitude * radiansPerDegree),
      centreEastLongitudeRad_(-centre.longitude * radiansPerDegree) {}

MapPoint MapProjection::forward(double latitude, double westLongitude) const {
    if (kind_ == Projection::Equirectangular) return {wrappedDegrees(-westLongitude) / 180, latitude / 90};
    // Azimuthal equidistant: the angle from the centre becomes the radius,
    // the initial bearing the direction, north up.
    const double phi = latitude * radiansPerDegree;
    const double deltaLambda = -westLongitude * radiansPerDegree - centreEastLongitudeRad_;
    const double cosDistance = std::sin(centreLatitudeRad_) * std::sin(phi) +
                               std::cos(centreLatitudeRad_) * std::cos(phi) * std::cos(deltaLambda);
    const double distance = std::acos(std::clamp(cosDistance, -1.0, 1.0));
    const double bearing = std::atan2(std::sin(deltaLambda) * std::cos(phi),
                                      std::cos(centreLatitudeRad_) * std::sin(phi) -
                                          std::sin(centreLatitudeRad_) * std::cos(phi) * std::cos(deltaLambda));
    const double radius = distance / std::numbers::pi;
    return {radius * std::sin(bearing), radius * std::cos(bearing)};
}

std::optional<GeoPoint> MapProjection::inverse(MapPoint point) const {
    if (kind_ == Projection::Equirectangular) {
        if (std::fabs(point.x) > 1 || std::fabs(point.y) > 1) return std::nullopt;
        return GeoPoint{static_cast<float>(point.y * 90), static_cast<float>(-point.x * 180)};
    }
    const double radius = std::hypot(point.x, point.y);
    if (radius > 1) return std::nullopt;
    const double distance = radius * std::numbers::pi;
    const double bearing = std::atan2(point.x, point.y);
    // The destination from the centre along the bearing.
    const double sinPhi = std::sin(centreLatitudeRad_) * std::cos(distance) +
                          std::cos(centreLatitudeRad_) * std::sin(distance) * std::cos(bearing);
    const double phi = std::asin(std::clamp(sinPhi, -1.0, 1.0));
    const double lambda =
        centreEastLongitudeRad_ + std::atan2(std::sin(bearing) * std::sin(distance) * std::cos(centreLatitudeRad_),
                                             std::cos(distance) - std::sin(centreLatitudeRad_) * sinPhi);
    return GeoPoint{static_cast<float>(phi / radiansPerDegree),
                    static_cast<float>(-wrappedDegrees(lambda / radiansPerDegree))};
}

}  // namespace zorcast
