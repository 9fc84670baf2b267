#include "data/home_station.h"

#include "data/field_reader.h"
#include "text/maidenhead.h"
#include "text/printable_text.h"

#include <cmath>
#include <limits>

namespace zorcast {
namespace {

std::string fieldProblem(const FieldReader::Number& number, const char* field) {
    if (number.status == FieldReader::Number::Status::EndOfFile) return std::string("it ends before the ") + field;
    return "line " + std::to_string(number.line) + " holds " + quotedExcerpt(number.text) + " where the " + field +
           " must stand as a number";
}

// Whole hours, as a 16-bit number; a fraction is rounded to the nearest hour.
bool wholeHours(float value, std::int16_t& hours) {
    const float rounded = std::round(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max()) {
        return false;
    }
    hours = static_cast<std::int16_t>(rounded);
    return true;
}

}  // namespace

HomeStationReading readHomeStation(std::istream& file) {
    HomeStationReading reading;
    FieldReader reader(file);
    const std::optional<std::string> name = reader.readWholeLine();
    const auto overlong = [&] {
        if (reader.overlongLine() == 0) return false;
        reading.problem = tooLongLine(reader.overlongLine());
        return true;
    };
    if (overlong()) return reading;
    if (!name) {
        reading.problem = "it is empty";
        return reading;
    }
    reading.station.name = *name;

    struct NumberField {
        const char* field;
        float* value;
        std::int16_t* hours;
        float lowest;  // the range of a coordinate, in degrees
        float highest;
    };
    float timeZone = 0;
    float daylight = 0;
    const NumberField fields[] = {{"latitude", &reading.station.latitude, nullptr, -90, 90},
                                  {"longitude", &reading.station.longitude, nullptr, -360, 360},
                                  {"time-zone offset", &timeZone, &reading.station.timeZoneOffset, 0, 0},
                                  {"daylight offset", &daylight, &reading.station.daylightOffset, 0, 0}};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const NumberField& field = fields[i];
        const FieldReader::Number number = reader.readNumber();
        if (overlong()) return reading;
        // The coordinates' line may hold a Maidenhead locator instead, taken at its centre.
        if (i == 0 && number.status != FieldReader::Number::Status::Read) {
            if (const std::optional<GeoPoint> centre = decodeLocator(number.text)) {
                reading.station.latitude = centre->latitude;
                reading.station.longitude = centre->longitude;
                ++i;
                continue;
            }
        }
        if (number.status != FieldReader::Number::Status::Read) {
            reading.problem = fieldProblem(number, field.field);
            return reading;
        }
        *field.value = number.value;
        if (field.hours == nullptr && !(number.value >= field.lowest && number.value <= field.highest)) {
            reading.problem = "line " + std::to_string(number.line) + " holds the " + field.field + " " +
                              excerpt(number.text) + ", which is not from " +
                              std::to_string(static_cast<int>(field.lowest)) + " to " +
                              std::to_string(static_cast<int>(field.highest)) + " degrees";
            return reading;
        }
        if (field.hours != nullptr && !wholeHours(number.value, *field.hours)) {
            reading.problem = "line " + std::to_string(number.line) + " holds the " + field.field + " " +
                              excerpt(number.text) + ", which is not a whole number of hours from -32768 to 32767";
            return reading;
        }
    }
    return reading;
}

}  // namespace zorcast
