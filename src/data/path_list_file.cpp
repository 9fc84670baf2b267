/*
 * Reads one record of a path list per call: a name, a latitude and a longitude. All three are read
 * before anything is judged, and the tests then go from the outside in: an overlong line, the end
 * of the list, a field that is no number, a position out of range. A failure gives the status Cut
 * with a problem that names the record; the coordinates are handed over only with the status
 * Record.
 */
#include "data/path_list_file.h"

#include "propagation/path_ends.h"
#include "text/printable_text.h"

namespace zorcast {
namespace {

constexpr const char* endRecordName = "EOF";

std::string numberProblem(const FieldReader::Number& number, const char* field, const std::string& name) {
    if (number.status == FieldReader::Number::Status::EndOfFile) {
        return "the file ends before the " + std::string(field) + " of " + excerpt(name);
    }
    return "line " + std::to_string(number.line) + " holds " + quotedExcerpt(number.text) + " where the " + field +
           " of " + excerpt(name) + " must stand as a number";
}

// A record whose numbers name no place stops the list as a cut one does.
std::string placeProblem(const FieldReader::Number& latitude, const FieldReader::Number& longitude,
                         const std::string& name) {
    // Called once the pair has been refused, so a latitude within its range leaves the longitude
    // to blame. When both are out of range, the latitude is named.
    const bool badLatitude = !(latitude.value >= -90 && latitude.value <= 90);
    const FieldReader::Number& bad = badLatitude ? latitude : longitude;
    return "line " + std::to_string(bad.line) + " holds the " + (badLatitude ? "latitude " : "longitude ") +
           excerpt(bad.text) + " of " + excerpt(name) + ", which is not from " +
           (badLatitude ? "-90 to 90" : "-360 to 360") + " degrees";
}

std::string overlongProblem(int line) {
    return tooLongLine(line) + ", which no record of a path list is";
}

}  // namespace

PathListReading readPathListRecord(FieldReader& reader) {
    PathListReading reading;
    const bool atEnd = reader.atEnd();
    if (!atEnd) {
        reading.record.name = reader.readName().value_or("");
    }
    // At the end of the list nothing more is read; a default Number stands in, whose status is
    // EndOfFile.
    const FieldReader::Number latitude = atEnd ? FieldReader::Number{} : reader.readNumber();
    const FieldReader::Number longitude = atEnd ? FieldReader::Number{} : reader.readNumber();
    // Must come before the test for the end: after an overlong line the reader reports end of
    // file, and the list would seem to finish normally.
    if (reader.overlongLine() != 0) {
        reading.status = PathListReading::Status::Cut;
        reading.problem = overlongProblem(reader.overlongLine());
        return reading;
    }
    // The end record's numbers have been read but not looked at, so they may be missing or
    // unreadable.
    if (atEnd || reading.record.name == endRecordName) return reading;

    using Status = FieldReader::Number::Status;
    // The first of the two that failed; with a good latitude it is the longitude, whose own status
    // then decides.
    const FieldReader::Number& bad = latitude.status != Status::Read ? latitude : longitude;
    if (bad.status != Status::Read) {
        reading.status = PathListReading::Status::Cut;
        reading.problem = numberProblem(bad, &bad == &latitude ? "latitude" : "longitude", reading.record.name);
        return reading;
    }
    if (!isPlace(latitude.value, longitude.value)) {
        reading.status = PathListReading::Status::Cut;
        reading.problem = placeProblem(latitude, longitude, reading.record.name);
        return reading;
    }
    reading.status = PathListReading::Status::Record;
    reading.record.latitude = latitude.value;
    reading.record.longitude = longitude.value;
    return reading;
}

}  // namespace zorcast
