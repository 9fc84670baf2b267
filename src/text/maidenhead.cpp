#include "text/maidenhead.h"

#include <cctype>

namespace zorcast {
namespace {

constexpr double fieldLongitudeDeg = 20;  // a field is 20 by 10 degrees
constexpr double fieldLatitudeDeg = 10;
constexpr double squareLongitudeDeg = 2;  // a square 2 by 1 degrees
constexpr double squareLatitudeDeg = 1;
constexpr double subsquareLongitudeDeg = 5.0 / 60;  // a subsquare 5 by 2.5 minutes
constexpr double subsquareLatitudeDeg = 2.5 / 60;
constexpr double extendedLongitudeDeg = subsquareLongitudeDeg / 10;  // an extended square a tenth of those
constexpr double extendedLatitudeDeg = subsquareLatitudeDeg / 10;
constexpr double fineLongitudeDeg = extendedLongitudeDeg / 24;  // a fine square a 24th of those
constexpr double fineLatitudeDeg = extendedLatitudeDeg / 24;

// The index of a letter within 'A' .. 'A' + count - 1, either case, or -1.
int letterIndex(char c, int count) {
    const int index = std::toupper(static_cast<unsigned char>(c)) - 'A';
    return index >= 0 && index < count ? index : -1;
}

int digitIndex(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// Whether the character stands where a locator has its kind: field letters,
// then by pairs digits and letters A-X.
bool fitsLocatorAt(std::size_t at, char c) {
    if (at < 2) return letterIndex(c, 18) >= 0;
    return (at / 2) % 2 == 1 ? digitIndex(c) >= 0 : letterIndex(c, 24) >= 0;
}

}  // namespace

bool hasLocatorShape(std::string_view text) {
    if (text.empty() || text.size() > 10) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!fitsLocatorAt(i, text[i])) return false;
    }
    return true;
}

bool isBrokenLocator(std::string_view text) {
    const bool oddLength = text.size() == 5 || text.size() == 7 || text.size() == 9 || text.size() == 11;
    return oddLength && hasLocatorShape(text.substr(0, 10)) && std::isalnum(static_cast<unsigned char>(text.back()));
}

std::optional<GeoPoint> decodeLocator(std::string_view locator) {
    if (locator.size() != 4 && locator.size() != 6 && locator.size() != 8 && locator.size() != 10) return std::nullopt;
    const int fieldLon = letterIndex(locator[0], 18);
    const int fieldLat = letterIndex(locator[1], 18);
    const int squareLon = digitIndex(locator[2]);
    const int squareLat = digitIndex(locator[3]);
    if (fieldLon < 0 || fieldLat < 0 || squareLon < 0 || squareLat < 0) return std::nullopt;

    // Locators count east from the antimeridian and north from the South Pole.
    double eastDeg = -180 + fieldLon * fieldLongitudeDeg + squareLon * squareLongitudeDeg;
    double northDeg = -90 + fieldLat * fieldLatitudeDeg + squareLat * squareLatitudeDeg;
    if (locator.size() == 10) {
        const int subLon = letterIndex(locator[4], 24);
        const int subLat = letterIndex(locator[5], 24);
        const int extendedLon = digitIndex(locator[6]);
        const int extendedLat = digitIndex(locator[7]);
        const int fineLon = letterIndex(locator[8], 24);
        const int fineLat = letterIndex(locator[9], 24);
        if (subLon < 0 || subLat < 0 || extendedLon < 0 || extendedLat < 0 || fineLon < 0 || fineLat < 0) {
            return std::nullopt;
        }
        eastDeg += subLon * subsquareLongitudeDeg + extendedLon * extendedLongitudeDeg + (fineLon + 0.5) * fineLongitudeDeg;
        northDeg += subLat * subsquareLatitudeDeg + extendedLat * extendedLatitudeDeg + (fineLat + 0.5) * fineLatitudeDeg;
    } else if (locator.size() == 8) {
        const int subLon = letterIndex(locator[4], 24);
        const int subLat = letterIndex(locator[5], 24);
        const int extendedLon = digitIndex(locator[6]);
        const int extendedLat = digitIndex(locator[7]);
        if (subLon < 0 || subLat < 0 || extendedLon < 0 || extendedLat < 0) return std::nullopt;
        eastDeg += subLon * subsquareLongitudeDeg + (extendedLon + 0.5) * extendedLongitudeDeg;
        northDeg += subLat * subsquareLatitudeDeg + (extendedLat + 0.5) * extendedLatitudeDeg;
    } else if (locator.size() == 6) {
        const int subLon = letterIndex(locator[4], 24);
        const int subLat = letterIndex(locator[5], 24);
        if (subLon < 0 || subLat < 0) return std::nullopt;
        eastDeg += (subLon + 0.5) * subsquareLongitudeDeg;
        northDeg += (subLat + 0.5) * subsquareLatitudeDeg;
    } else {
        eastDeg += squareLongitudeDeg / 2;
        northDeg += squareLatitudeDeg / 2;
    }
    // The program counts longitude west positive.
    return GeoPoint{static_cast<float>(northDeg), static_cast<float>(-eastDeg)};
}

}  // namespace zorcast
