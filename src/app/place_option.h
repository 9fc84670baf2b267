#pragma once

#include "app/request.h"
#include "app/failure.h"
#include "data/cty_file.h"
#include "data/home_station.h"
#include "propagation/path_ends.h"

#include <optional>
#include <string>

namespace zorcast {

// A PLACE of the command line where it lies, the name it brings (the
// prefix file's entity for a callsign or prefix, else none) and how it was read.
struct PlaceOption {
    GeoPoint point;
    std::optional<std::string> entityName;
    const char* readAs = "coordinates";
};

// What a sentence about the prefix file advises, after "; " or inside
// "(none at FILE; ...)": the way to name another, which only the command line has.
inline constexpr const char* unusableCtyAdvice = "give --cty FILE, a cty.dat of the CT format";
inline constexpr const char* missingCtyAdvice = "install hamradio-files or give --cty FILE";

// The prefix file, read when a place first needs it.
class CtyLookup {
public:
    explicit CtyLookup(const Request& line) : line_(line) {}
    // The table, or the failure of a file that --cty names and that cannot
    // be read; without --cty a missing default file is no failure (nothing
    // is then known of callsigns).
    const CtyTable* table(std::optional<Failure>& failure);
    std::string fileName() const { return line_.ctyFile.value_or(defaultCtyFile); }

private:
    const Request& line_;
    bool read_ = false;
    std::optional<CtyTable> table_;
    std::optional<Failure> failure_;
};

// A place read in this order: LAT,LON that names a place (latitude -90 to
// 90, longitude -360 to 360, north and west positive), or coordinates with
// their hemispheres' letters (35.7N,139.7E, N35.7 E139.7); an exact callsign
// of the prefix file; a Maidenhead locator of 4, 6, 8 or 10 characters taken
// at its centre; a callsign or prefix of the prefix file. A text that could
// be both a locator and a call is read as the locator, and a note says so;
// a prefix that is the start of a locator (JO0) is read as the prefix, with
// a note. A text with a control character, a station at sea or in the air
// (/MM, /AM), or a text that is none of them (a callsign has only letters,
// digits and /) is a usage error that names the option; a --cty file that
// cannot be read, a file error.
std::optional<Failure> readPlaceOption(const char* option, const char* example, const std::string& text,
                                       CtyLookup& cty, PlaceOption& place);

// The FROM end of --from (named by --from-name, else by its entity or as
// typed), or the home station when --from is not given.
std::optional<Failure> readFromEnd(const Request& line, const HomeStation& home, CtyLookup& cty, NamedPlace& end);

// The TO end of --to, named by --to-name, else by its entity or as typed.
std::optional<Failure> readToEnd(const Request& line, CtyLookup& cty, NamedPlace& end);

}  // namespace zorcast
