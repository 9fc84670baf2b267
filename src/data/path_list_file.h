#pragma once

#include "data/field_reader.h"

#include <string>

namespace zorcast {

inline constexpr const char* pathListFileName = "ZOR_PATH.DAT";

// One destination of the path list. Degrees, north and west positive.
struct PathListRecord {
    std::string name;
    float latitude = 0;
    float longitude = 0;
};

struct PathListReading {
    enum class Status {
        Record,     // a destination to forecast
        EndOfList,  // nothing but blanks left, or the record named EOF
        Cut,        // a record that ends early or holds a field that is no number
    } status = Status::EndOfList;
    PathListRecord record;
    std::string problem;  // for a cut record: what is wrong and on which line
};

// Reads the next record: a name (quoted or not), then latitude and
// longitude. A record named exactly EOF ends the list, with or without its
// two numbers.
PathListReading readPathListRecord(FieldReader& reader);

}  // namespace zorcast
