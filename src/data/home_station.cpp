/*
 * Reads the station's name as a whole line and then its numbers through one FieldReader, driven by
 * a table that pairs each field with the member it fills and the test it must pass. The first
 * thing wrong ends the reading with a sentence that names it. Members filled before that keep
 * their values, so the station is complete only when the problem is empty.
 */
#include "data/home_station.h"

#include "data/field_reader.h"
#include "text/maidenhead.h"
#include "text/printable_text.h"

#include <cmath>
#include <string_view>

namespace zorcast {
namespace {

// Tells a file that stops too early from a field that holds something else; only the second has a
// text and a line to quote.
std::string fieldProblem(const FieldReader::Number& number, const char* field) {
    if (number.status == FieldReader::Number::Status::EndOfFile) return std::string("it ends before the ") + field;
    return "line " + std::to_string(number.line) + " holds " + quotedExcerpt(number.text) + " where the " + field +
           " must stand as a number";
}

// What an editor may write in front of a UTF-8 file; no part of the name.
constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Four times the offset must be a whole number: 5.75 gives 23 and passes, 5.3 gives about 21.2 and
// does not.
bool isQuarterHours(float hours) {
    const double quarters = double{hours} * 4;
    return hours >= lowestOffsetHours && hours <= highestOffsetHours && quarters == std::floor(quarters);
}

HomeStationReading readHomeStation(std::istream& file) {
    HomeStationReading reading;
    FieldReader reader(file);
    const std::optional<std::string> name = reader.readWholeLine();
    // Asked after each read, before its result is used: the reader reports an overlong line as an
    // end of file, which would otherwise be described as a missing field.
    const auto overlong = [&] {
        if (reader.overlongLine() == 0) return false;
        reading.problem = tooLongLine(reader.overlongLine());
        return true;
    };
    // An overlong first line still comes back as a name, cut at the limit, so the name alone would
    // not show it.
    if (overlong()) return reading;
    if (!name) {
        reading.problem = "it is empty";
        return reading;
    }
    reading.station.name = *name;
    if (reading.station.name.starts_with(utf8ByteOrderMark)) reading.station.name.erase(0, utf8ByteOrderMark.size());

    struct NumberField {
        const char* field;
        float* value;
        bool hours;    // an offset in hours, else a coordinate
        float lowest;  // the range of a coordinate, in degrees
        float highest;
    };
    HomeStation& station = reading.station;
    // The pointers lead into the reading that is returned, so a value stored through them needs no
    // further copying. The range is left at 0 for the two offsets, which isQuarterHours tests
    // instead.
    const NumberField fields[] = {{"latitude", &station.latitude, false, -90, 90},
                                  {"longitude", &station.longitude, false, -360, 360},
                                  {"time-zone offset", &station.timeZoneOffset, true, 0, 0},
                                  {"daylight offset", &station.daylightOffset, true, 0, 0}};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const NumberField& field = fields[i];
        const FieldReader::Number number = reader.readNumber();
        if (overlong()) return reading;
        // The coordinates' line may hold a Maidenhead locator instead, taken at its centre.
        if (i == 0 && number.status != FieldReader::Number::Status::Read) {
            // A locator is no number, so readNumber() has refused it but kept its text. It is
            // tried only in the latitude's place; a text that is no locator either falls through
            // to the problem below.
            if (const std::optional<GeoPoint> centre = decodeLocator(number.text)) {
                reading.station.latitude = centre->latitude;
                reading.station.longitude = centre->longitude;
                // The locator has given the longitude too: with the loop's own step, i goes from 0
                // to 2, the time-zone offset.
                ++i;
                continue;
            }
        }
        if (number.status != FieldReader::Number::Status::Read) {
            reading.problem = fieldProblem(number, field.field);
            return reading;
        }
        *field.value = number.value;
        // Written as "not within" so that a value that compares with nothing (NaN) is refused as
        // well.
        if (!field.hours && !(number.value >= field.lowest && number.value <= field.highest)) {
            reading.problem = "line " + std::to_string(number.line) + " holds the " + field.field + " " +
                              excerpt(number.text) + ", which is not from " +
                              std::to_string(static_cast<int>(field.lowest)) + " to " +
                              std::to_string(static_cast<int>(field.highest)) + " degrees";
            return reading;
        }
        if (field.hours && !isQuarterHours(number.value)) {
            reading.problem = "line " + std::to_string(number.line) + " holds the " + field.field + " " +
                              excerpt(number.text) + ", which is not whole or quarter hours from " +
                              std::to_string(static_cast<int>(lowestOffsetHours)) + " to " +
                              std::to_string(static_cast<int>(highestOffsetHours));
            return reading;
        }
    }
    return reading;
}

}  // namespace zorcast
