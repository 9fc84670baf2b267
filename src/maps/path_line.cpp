#include "maps/path_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorcast {
namespace {

constexpr double degree = std::numbers::pi / 180;
using Vector = std::array<double, 3>;

Vector unitVector(const NamedPlace& place) {
    const double latitude = place.latitude * degree;
    const double east = -place.longitude * degree;
    return {std::cos(latitude) * std::cos(east), std::cos(latitude) * std::sin(east), std::sin(latitude)};
}

GeoPoint placeOf(const Vector& v) {
    const double latitude = std::atan2(v[2], std::hypot(v[0], v[1])) / degree;
    const double east = std::atan2(v[1], v[0]) / degree;
    return GeoPoint{static_cast<float>(latitude), static_cast<float>(east == 0 ? 0.0 : -east)};
}

// The points of the arc of the great circle through both ends, from FROM.
std::vector<GeoPoint> arcPoints(const NamedPlace& from, const NamedPlace& to, bool longWay) {
    const Vector a = unitVector(from);
    const Vector b = unitVector(to);
    const double dot = std::clamp(a[0] * b[0] + a[1] * b[1] + a[2] * b[2], -1.0, 1.0);
    const double angle = std::acos(dot);
    // The direction at FROM towards TO, at right angles to FROM.
    Vector towards{b[0] - dot * a[0], b[1] - dot * a[1], b[2] - dot * a[2]};
    const double length = std::sqrt(towards[0] * towards[0] + towards[1] * towards[1] + towards[2] * towards[2]);
    std::vector<GeoPoint> points;
    if (length < 1e-9) return {placeOf(a), placeOf(b)};  // the same place, or its antipode: no one circle
    for (double& c : towards) c /= length;
    // The short way turns through the angle towards TO, the long way the rest of the turn the other way.
    const double last = longWay ? angle - 2 * std::numbers::pi : angle;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(last) / degree)));
    for (int i = 0; i <= steps; ++i) {
        const double t = last * i / steps;
        points.push_back(placeOf({std::cos(t) * a[0] + std::sin(t) * towards[0], std::cos(t) * a[1] + std::sin(t) * towards[1],
                                  std::cos(t) * a[2] + std::sin(t) * towards[2]}));
    }
    return points;
}

}  // namespace

std::vector<GeoPoint> shortPathPoints(const NamedPlace& from, const NamedPlace& to) { return arcPoints(from, to, false); }

std::vector<GeoPoint> longPathPoints(const NamedPlace& from, const NamedPlace& to) { return arcPoints(from, to, true); }

}  // namespace zorcast
