// Any bytes as a path list: the reader always gets to the end of the list or
// to a cut record, taking at least one byte a record.
#include "data/path_list_file.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    zorcast::FieldReader reader(file);
    for (std::size_t records = 0;; ++records) {
        if (records > size) std::abort();  // a record that took no byte would loop for ever
        const zorcast::PathListReading reading = zorcast::readPathListRecord(reader);
        if (reading.status != zorcast::PathListReading::Status::Record) break;
        if (!std::isfinite(reading.record.latitude) || !std::isfinite(reading.record.longitude)) std::abort();
    }
    return 0;
}
