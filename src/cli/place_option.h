#pragma once

#include "cli/command_line.h"
#include "cli/failure.h"
#include "data/cty_file.h"
#include "data/home_station.h"
#include "propagation/path_ends.h"

#include <optional>
#include <string>

namespace zorcast {

// A PLACE of the command line where it lies, and the name it brings: the
// DXCC entity's for a callsign or prefix, else none.
struct PlaceOption {
    GeoPoint point;
    std::optional<std::string> entityName;
};

// The prefix file, read when a place first needs it.
class CtyLookup {
public:
    explicit CtyLookup(const CommandLine& line) : line_(line) {}
    // The table, or the failure of a file that --cty names and that cannot
    // be read; without --cty a missing default file is no failure (nothing
    // is then known of callsigns).
    const CtyTable* table(std::optional<Failure>& failure);
    std::string fileName() const { return line_.ctyFile.value_or(defaultCtyFile); }

private:
    const CommandLine& line_;
    bool read_ = false;
    std::optional<CtyTable> table_;
    std::optional<Failure> failure_;
};

// LAT,LON that names a place (latitude -90 to 90, longitude -360 to 360), a
// Maidenhead locator taken at its centre, or a callsign or prefix of the
// prefix file. A text that is none of them is a usage error that names the
// option; a --cty file that cannot be read, a file error.
std::optional<Failure> readPlaceOption(const char* option, const char* example, const std::string& text,
                                       CtyLookup& cty, PlaceOption& place);

// The FROM end of --from (named by --from-name, else by its entity or as
// typed), or the home station when --from is not given.
std::optional<Failure> readFromEnd(const CommandLine& line, const HomeStation& home, CtyLookup& cty, NamedPlace& end);

// The TO end of --to, named by --to-name, else by its entity or as typed.
std::optional<Failure> readToEnd(const CommandLine& line, CtyLookup& cty, NamedPlace& end);

}  // namespace zorcast
