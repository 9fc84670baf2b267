#pragma once

#include "data/field_reader.h"
#include "propagation/path_ends.h"

#include <string>

namespace zorcast {

inline constexpr const char* pathListFileName = "ZOR_PATH.DAT";

struct PathListReading {
    enum class Status {
        Record,     // a destination to forecast
        EndOfList,  // nothing but blanks left, or the record named EOF
        Cut,        // a record that ends early or holds a field that is no number
    } status = Status::EndOfList;
    NamedPlace record;
    std::string problem;  // for a cut record: what is wrong and on which line
};

// Reads the next record: a name (quoted or not), then latitude and
// longitude. A record named exactly EOF ends the list, with or without its
// two numbers.
PathListReading readPathListRecord(FieldReader& reader);

}  // namespace zorcast
