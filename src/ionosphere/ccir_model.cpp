#include "ionosphere/ccir_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorcast {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
// The method's earth radius (km).
constexpr double earthRadiusKm = 6370;

// IONCAP's sample areas: the path's middle alone up to 2000 km; E and F1
// 1000 km from each end with F2 at the middle up to 4000 km; beyond, E
// and F1 1000 km and F2 2000 km from each end, and a third area at the
// middle.
constexpr double singleAreaLimitKm = 2000;
constexpr double twoAreaLimitKm = 4000;
constexpr double eAreaFromEndKm = 1000;
constexpr double f2AreaFromEndKm = 2000;
// E and F1 modes are considered up to this length (P.533 §3.5.1).
constexpr double eModeLimitKm = 4000;
// Each layer's modes: its lowest hop count and the next ones, this many in all.
constexpr int modesPerLayer = 3;
// The spread of the E and F1 MUF: the deciles 5 % either side of the
// median (P.533 §3.7).
constexpr double eLowerDecileFactor = 0.95;
constexpr double eUpperDecileFactor = 1.05;
// A normal spread's decile lies 1.2816 standard deviations from its median.
constexpr double decileDeviations = 1.2816;
// The F2 hop's mirror: the ray at the MUF turns above the layer's peak, so
// the mirror stands 15 % above hmF2 (the reference engine's virtual
// heights of the MUF ray lie 15 to 35 % above its hmF2), and at most at 600 km.
constexpr double f2MirrorOverPeak = 1.15;
constexpr double highestF2MirrorKm = 600;
// The gyrofrequency's share in the F2 MUF: P.533 §3.5.2 adds fH/2 falling
// to nothing at dmax; for long hops IONCAP's MUF rides on foF2 + fH/2, the
// extraordinary critical frequency. The hop lengths between which the one
// gives way to the other (km).
constexpr double gyroBlendStartKm = 1500;
constexpr double gyroBlendEndKm = 3000;

struct Direction {
    double latitudeRad, longitudeRad, azimuthRad;
};

ControlPoint pointAlong(const Direction& start, double distanceKm) {
    const double angle = distanceKm / earthRadiusKm;
    const double sinLatitude = std::sin(start.latitudeRad) * std::cos(angle) +
                               std::cos(start.latitudeRad) * std::sin(angle) * std::cos(start.azimuthRad);
    const double latitudeRad = std::asin(std::clamp(sinLatitude, -1.0, 1.0));
    const double longitudeRad =
        start.longitudeRad + std::atan2(std::sin(start.azimuthRad) * std::sin(angle) * std::cos(start.latitudeRad),
                                        std::cos(angle) - std::sin(start.latitudeRad) * sinLatitude);
    double longitudeDeg = std::remainder(longitudeRad / radiansPerDegree, 360.0);
    if (longitudeDeg == -180) longitudeDeg = 180;
    return {distanceKm, latitudeRad / radiansPerDegree, longitudeDeg};
}

// The elevation of a hop of a length over the ground by a mirror at a
// height (P.533 §5.1, flat mirror on a spherical earth).
double elevationDeg(double hopKm, double heightKm) {
    const double halfAngle = hopKm / (2 * earthRadiusKm);
    const double elevationRad =
        std::atan((std::cos(halfAngle) - earthRadiusKm / (earthRadiusKm + heightKm)) / std::sin(halfAngle));
    return elevationRad / radiansPerDegree;
}

// The secant of the angle at which a hop meets the mirror.
double incidenceSecant(double hopKm, double heightKm) {
    const double elevationRad = elevationDeg(hopKm, heightKm) * radiansPerDegree;
    const double sinIncidence = earthRadiusKm * std::cos(elevationRad) / (earthRadiusKm + heightKm);
    return 1 / std::sqrt(1 - sinIncidence * sinIncidence);
}

// The longest hop whose elevation is not below the least take-off angle.
double longestHopKm(double heightKm, double minimumTakeoffDeg) {
    const double elevationRad = minimumTakeoffDeg * radiansPerDegree;
    const double incidenceRad = std::asin(earthRadiusKm * std::cos(elevationRad) / (earthRadiusKm + heightKm));
    return 2 * earthRadiusKm * (std::numbers::pi / 2 - elevationRad - incidenceRad);
}

int lowestHopCount(double distanceKm, double heightKm, double minimumTakeoffDeg) {
    return std::max(1, int(std::ceil(distanceKm / longestHopKm(heightKm, minimumTakeoffDeg) - 1e-9)));
}

double f2MirrorKm(const PointIonosphere& point) {
    return std::min(f2MirrorOverPeak * point.hmF2Km, highestF2MirrorKm);
}

// P.533 §3.5.2: the F2 basic MUF of a hop from foF2, M(3000)F2, foE and
// the gyrofrequency at its control point.
double f2MufMhz(const PointIonosphere& point, double hopKm) {
    const double m = point.m3000F2;
    const double x = std::max(point.foF2Mhz / point.foEMhz, 2.0);
    const double b = m - 0.124 + (m * m - 4) * (0.0215 + 0.005 * std::sin(7.854 / x - 1.9635));
    const double x2 = x * x;
    const double longestKm =
        std::min(4780 + (12610 + 2140 / x2 - 49720 / (x2 * x2) + 688480 / (x2 * x2 * x2)) * (1 / b - 0.303), 4000.0);
    const auto distanceFactor = [longestKm](double d) {
        const double z = 1 - 2 * d / longestKm;
        return 0.74 - z * (0.591 + z * (0.424 + z * (0.090 - z * (0.088 + z * (0.181 + z * 0.096)))));
    };
    const double d = std::min(hopKm, longestKm);
    const double ratio = distanceFactor(d) / distanceFactor(3000);
    const double blend = std::clamp((d - gyroBlendStartKm) / (gyroBlendEndKm - gyroBlendStartKm), 0.0, 1.0);
    const double halfGyroMhz = point.gyrofrequencyMhz / 2;
    return (1 + ratio * (b - 1)) * (point.foF2Mhz + blend * halfGyroMhz) +
           (1 - blend) * halfGyroMhz * (1 - d / longestKm);
}

struct LayerAtArea {
    double mufMhz;
    double heightKm;
};

LayerAtArea layerAt(Layer layer, const PointIonosphere& ePoint, const PointIonosphere& f2Point, double hopKm) {
    switch (layer) {
    case Layer::E:  // P.533 §3.5.1: foE times the secant at 110 km
        return {ePoint.foEMhz * incidenceSecant(hopKm, ePoint.hmEKm), ePoint.hmEKm};
    case Layer::F1:  // the secant law at the F1 peak
        if (ePoint.foF1Mhz <= 0) return {0, 0};
        return {ePoint.foF1Mhz * incidenceSecant(hopKm, ePoint.hmF1Km), ePoint.hmF1Km};
    case Layer::F2:
        return {f2MufMhz(f2Point, hopKm), f2MirrorKm(f2Point)};
    }
    return {0, 0};
}

// The F2 MUF's deciles at a control point (the F2D table of the maps).
void f2Deciles(const CcirMonthCoefficients& month, const ControlPoint& point, double hourUtc, double sunspotNumber,
               double& lowerFactor, double& upperFactor) {
    const double absLatitude = std::abs(point.latitudeDeg);
    const int band = std::clamp(int(9.5 - absLatitude / 10), 1, 8) - 1;
    int block = int(localMeanTimeHours(point.longitudeDeg, hourUtc) / 4 + 1.55) - 1;
    if (block > 5) block = 0;
    int level = sunspotNumber <= 50 ? 0 : sunspotNumber <= 100 ? 1 : 2;
    if (point.latitudeDeg <= 0) level += 3;
    upperFactor = month.f2MufDecileFactor[block][level][band];
    lowerFactor = month.f2MufDecileFactor[block][level][band + 8];
}

double normalShare(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

}  // namespace

double mufDayOf(double frequencyMhz, double medianMufMhz, double lowerDecileFactor, double upperDecileFactor) {
    if (medianMufMhz <= 0) return 0;
    const double factor = frequencyMhz <= medianMufMhz ? 1 - lowerDecileFactor : upperDecileFactor - 1;
    const double deviationMhz = std::max(medianMufMhz * std::abs(factor) / decileDeviations, 0.001);
    return normalShare((medianMufMhz - frequencyMhz) / deviationMhz);
}

CcirPath ccirPathOf(const CcirPathRequest& request) {
    CcirPath path{};
    const double lat1 = request.fromLatitudeDeg * radiansPerDegree, lon1 = request.fromLongitudeDeg * radiansPerDegree;
    const double lat2 = request.toLatitudeDeg * radiansPerDegree, lon2 = request.toLongitudeDeg * radiansPerDegree;
    const double dLon = lon2 - lon1;
    const double haversine = std::pow(std::sin((lat2 - lat1) / 2), 2) +
                             std::cos(lat1) * std::cos(lat2) * std::pow(std::sin(dLon / 2), 2);
    const double angle = 2 * std::asin(std::min(1.0, std::sqrt(haversine)));
    double azimuthRad = std::atan2(std::sin(dLon) * std::cos(lat2),
                                   std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon));
    double distanceKm = angle * earthRadiusKm;
    if (request.path == PathKind::Long) {
        azimuthRad += std::numbers::pi;
        distanceKm = 2 * std::numbers::pi * earthRadiusKm - distanceKm;
    }
    distanceKm = std::max(distanceKm, 1.0);
    path.distanceKm = distanceKm;
    path.azimuthDeg = std::fmod(azimuthRad / radiansPerDegree + 360, 360.0);
    const Direction start{lat1, lon1, azimuthRad};
    auto& points = path.controlPoints;
    if (distanceKm <= singleAreaLimitKm) {
        points[0] = pointAlong(start, distanceKm / 2);
        path.controlPointCount = 1;
        path.areas[0] = {0, 0};
        path.areaCount = 1;
    } else if (distanceKm <= twoAreaLimitKm) {
        points[0] = pointAlong(start, eAreaFromEndKm);
        points[1] = pointAlong(start, distanceKm / 2);
        points[2] = pointAlong(start, distanceKm - eAreaFromEndKm);
        path.controlPointCount = 3;
        path.areas[0] = {0, 1};
        path.areas[1] = {2, 1};
        path.areaCount = 2;
    } else {
        points[0] = pointAlong(start, eAreaFromEndKm);
        points[1] = pointAlong(start, f2AreaFromEndKm);
        points[2] = pointAlong(start, distanceKm / 2);
        points[3] = pointAlong(start, distanceKm - f2AreaFromEndKm);
        points[4] = pointAlong(start, distanceKm - eAreaFromEndKm);
        path.controlPointCount = 5;
        path.areas[0] = {0, 1};
        path.areas[1] = {2, 2};
        path.areas[2] = {4, 3};
        path.areaCount = 3;
    }
    return path;
}

namespace {

// A mode's MUF is the lowest of its sample areas'; the area that sets it
// gives the deciles. Of three areas the method takes the two near the ends
// to control the MUF, the middle one only for the signal.
CcirMode modeOf(Layer layer, int hopCount, const CcirPath& path, const CcirHour& hour,
                const CcirMonthCoefficients& month, const CcirPathRequest& request) {
    CcirMode mode{layer, hopCount, path.distanceKm / hopCount, 0, 0, 0, eLowerDecileFactor, eUpperDecileFactor};
    double heightSumKm = 0;
    int heightCount = 0;
    int settingArea = -1;
    for (int a = 0; a < path.areaCount; ++a) {
        if (path.areaCount == 3 && a == 1) continue;
        const SampleArea area = path.areas[a];
        const LayerAtArea at =
            layerAt(layer, hour.ionosphere[area.eControlPoint], hour.ionosphere[area.f2ControlPoint], mode.hopKm);
        if (at.mufMhz <= 0) return {layer, hopCount, mode.hopKm, 0, 0, 0, 1, 1};
        heightSumKm += at.heightKm;
        ++heightCount;
        if (settingArea < 0 || at.mufMhz < mode.mufMhz) {
            mode.mufMhz = at.mufMhz;
            settingArea = a;
        }
    }
    mode.reflectionHeightKm = heightSumKm / heightCount;
    mode.takeoffDeg = elevationDeg(mode.hopKm, mode.reflectionHeightKm);
    if (layer == Layer::F2)
        f2Deciles(month, path.controlPoints[path.areas[settingArea].f2ControlPoint], hour.hourUtc,
                  request.sunspotNumber, mode.lowerDecileFactor, mode.upperDecileFactor);
    return mode;
}

void addLayerModes(Layer layer, const CcirPath& path, CcirHour& hour, const CcirMonthCoefficients& month,
                   const CcirPathRequest& request, double& bestMufMhz) {
    // The hop count follows from the mirror's height at the path's middle.
    const SampleArea middleArea = path.areas[path.areaCount / 2];
    const PointIonosphere& middleE = hour.ionosphere[middleArea.eControlPoint];
    const double heightKm = layer == Layer::E    ? middleE.hmEKm
                            : layer == Layer::F1 ? std::max(middleE.hmF1Km, middleE.hmEKm)
                                                 : f2MirrorKm(hour.ionosphere[middleArea.f2ControlPoint]);
    const int lowest = lowestHopCount(path.distanceKm, heightKm, request.minimumTakeoffDeg);
    for (int hops = lowest; hops < lowest + modesPerLayer; ++hops) {
        const CcirMode mode = modeOf(layer, hops, path, hour, month, request);
        if (mode.mufMhz <= 0) return;
        // The lowest-order mode has the layer's MUF.
        if (hops == lowest && mode.mufMhz > bestMufMhz) {
            bestMufMhz = mode.mufMhz;
            hour.mufLayer = layer;
            hour.fotMhz = mode.mufMhz * mode.lowerDecileFactor;
            hour.hpfMhz = mode.mufMhz * mode.upperDecileFactor;
        }
        hour.modes[hour.modeCount++] = mode;
    }
}

// The most likely mode at a frequency: the one open on most days; of
// modes open alike, the one of fewest hops; above every mode's MUF, the
// mode whose MUF comes nearest.
int likeliestMode(const CcirHour& hour, double frequencyMhz) {
    int best = -1;
    double bestShare = -1;
    for (int i = 0; i < hour.modeCount; ++i) {
        const CcirMode& mode = hour.modes[i];
        const double share = std::round(100 * mufDayOf(frequencyMhz, mode.mufMhz, mode.lowerDecileFactor,
                                                       mode.upperDecileFactor)) / 100;
        const bool better = best < 0 || share > bestShare ||
                            (share == bestShare && (share > 0 ? mode.hopCount < hour.modes[best].hopCount
                                                              : mode.mufMhz > hour.modes[best].mufMhz));
        if (better) {
            best = i;
            bestShare = share;
        }
    }
    return best;
}

}  // namespace

CcirForecast computeCcirForecast(const CcirPathRequest& request, std::span<const double> frequenciesMhz) {
    CcirForecast forecast{};
    forecast.path = ccirPathOf(request);
    const CcirPath& path = forecast.path;
    const CcirMonthCoefficients& month = ccirMonthCoefficients(request.month);
    for (int h = 0; h < 24; ++h) {
        CcirHour& hour = forecast.hours[h];
        hour.hourUtc = h;
        for (int p = 0; p < path.controlPointCount; ++p)
            hour.ionosphere[p] = ionosphereAt(month, request.map, path.controlPoints[p].latitudeDeg,
                                              path.controlPoints[p].longitudeDeg, h, request.sunspotNumber);
        double mufMhz = 0;
        if (path.distanceKm <= eModeLimitKm) {
            addLayerModes(Layer::E, path, hour, month, request, mufMhz);
            addLayerModes(Layer::F1, path, hour, month, request, mufMhz);
        }
        addLayerModes(Layer::F2, path, hour, month, request, mufMhz);
        hour.mufMhz = mufMhz;
        // Sporadic E: one hop by a thin layer at the E height (P.533 §3.5.1's secant law).
        if (path.distanceKm <= longestHopKm(110, request.minimumTakeoffDeg)) {
            const PointIonosphere& middle = hour.ionosphere[path.areas[path.areaCount / 2].eControlPoint];
            hour.sporadicEMufMhz = middle.foEsMedianMhz * incidenceSecant(path.distanceKm, middle.hmEKm);
        }
        const CcirMode* setting = nullptr;
        for (int i = 0; i < hour.modeCount; ++i)
            if (hour.modes[i].layer == hour.mufLayer && (!setting || hour.modes[i].hopCount < setting->hopCount))
                setting = &hour.modes[i];
        hour.frequencies.reserve(frequenciesMhz.size());
        for (const double f : frequenciesMhz) {
            const double share =
                setting ? mufDayOf(f, hour.mufMhz, setting->lowerDecileFactor, setting->upperDecileFactor) : 0;
            hour.frequencies.push_back({f, share, likeliestMode(hour, f)});
        }
    }
    return forecast;
}

}  // namespace zorcast
