#include "data/path_list_file.h"

namespace zorcast {
namespace {

constexpr const char* endRecordName = "EOF";

std::string numberProblem(const FieldReader::Number& number, const char* field, const std::string& name) {
    if (number.status == FieldReader::Number::Status::EndOfFile) {
        return "the file ends before the " + std::string(field) + " of " + name;
    }
    return "line " + std::to_string(number.line) + " holds \"" + number.text + "\" where the " + field + " of " +
           name + " must stand as a number";
}

}  // namespace

PathListReading readPathListRecord(FieldReader& reader) {
    PathListReading reading;
    if (reader.atEnd()) return reading;
    reading.record.name = reader.readName().value_or("");
    const FieldReader::Number latitude = reader.readNumber();
    const FieldReader::Number longitude = reader.readNumber();
    if (reading.record.name == endRecordName) return reading;

    using Status = FieldReader::Number::Status;
    const FieldReader::Number& bad = latitude.status != Status::Read ? latitude : longitude;
    if (bad.status != Status::Read) {
        reading.status = PathListReading::Status::Cut;
        reading.problem = numberProblem(bad, &bad == &latitude ? "latitude" : "longitude", reading.record.name);
        return reading;
    }
    reading.status = PathListReading::Status::Record;
    reading.record.latitude = latitude.value;
    reading.record.longitude = longitude.value;
    return reading;
}

}  // namespace zorcast
