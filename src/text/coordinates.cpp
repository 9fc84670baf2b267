#include "text/coordinates.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace zorcast {
namespace {

constexpr std::string_view degreeSign = "\xc2\xb0";

void skipBlanks(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// A number without a sign at the start of the text, which it then leaves.
std::optional<double> takeNumber(std::string_view& text) {
    std::size_t length = 0;
    bool point = false;
    while (length < text.size() && (std::isdigit(static_cast<unsigned char>(text[length])) || (text[length] == '.' && !point))) {
        point = point || text[length] == '.';
        ++length;
    }
    if (length == 0 || (length == 1 && point)) return std::nullopt;
    const double value = std::strtod(std::string(text.substr(0, length)).c_str(), nullptr);
    text.remove_prefix(length);
    return value;
}

bool takeMark(std::string_view& text, std::string_view mark) {
    if (!text.starts_with(mark)) return false;
    text.remove_prefix(mark.size());
    return true;
}

// The hemisphere's letter at the start of the text, one of the two given,
// which it then leaves: +1 for the first, -1 for the second, 0 for none.
int takeHemisphere(std::string_view& text, char positive, char negative) {
    if (text.empty()) return 0;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (letter != positive && letter != negative) return 0;
    text.remove_prefix(1);
    return letter == positive ? 1 : -1;
}

// Degrees with a fraction, or with minutes and seconds.
std::optional<double> takeDegrees(std::string_view& text) {
    std::optional<double> value = takeNumber(text);
    if (!value) return std::nullopt;
    if (takeMark(text, degreeSign)) {
        skipBlanks(text);
        if (std::optional<double> minutes = takeNumber(text)) {
            if (!takeMark(text, "'") || *minutes >= 60) return std::nullopt;
            *value += *minutes / 60;
            skipBlanks(text);
            if (std::optional<double> seconds = takeNumber(text)) {
                if (!takeMark(text, "\"") || *seconds >= 60) return std::nullopt;
                *value += *seconds / 3600;
            }
        }
    }
    return value;
}

// One coordinate: its degrees and its hemisphere's letter, one of the two
// given, before the number (N51.5) or after it (51.5N); its value signed so
// that the first letter is positive.
std::optional<double> takeCoordinate(std::string_view& text, char positive, char negative) {
    skipBlanks(text);
    int sign = takeHemisphere(text, positive, negative);
    const bool letterFirst = sign != 0;
    if (letterFirst) skipBlanks(text);
    const std::optional<double> value = takeDegrees(text);
    if (!value) return std::nullopt;
    if (!letterFirst) {
        skipBlanks(text);
        sign = takeHemisphere(text, positive, negative);
        if (sign == 0) return std::nullopt;
    }
    return sign * *value;
}

}  // namespace

std::optional<GeoPoint> parseLetteredCoordinates(std::string_view text) {
    const std::optional<double> north = takeCoordinate(text, 'N', 'S');
    if (!north) return std::nullopt;
    skipBlanks(text);
    takeMark(text, ",");
    const std::optional<double> west = takeCoordinate(text, 'W', 'E');
    skipBlanks(text);
    if (!west || !text.empty() || *north > 90 || *north < -90 || *west > 180 || *west < -180) return std::nullopt;
    return GeoPoint{static_cast<float>(*north), static_cast<float>(*west)};
}

}  // namespace zorcast
