#pragma once

#include "propagation/path_ends.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorcast {

inline constexpr const char* defaultCtyFile = "/usr/share/hamradio-files/cty.dat";

// A DXCC entity of the prefix file that operators keep (cty.dat, the CT
// format): its name and position, degrees with longitude west positive as
// the file gives it and as the program counts it.
struct CtyEntity {
    std::string name;
    float latitude = 0;
    float longitude = 0;
};

// One prefix of the file, or an exact callsign (written "=CALL"), with the
// position of its own it may carry ("<lat/lon>").
struct CtyPrefix {
    std::string text;
    bool exactCall = false;
    std::size_t entity = 0;
    bool ownPosition = false;
    float latitude = 0;
    float longitude = 0;
};

struct CtyTable {
    std::vector<CtyEntity> entities;
    std::vector<CtyPrefix> prefixes;
};

struct CtyReading {
    CtyTable table;
    std::string problem;  // what is wrong and on which line; empty when the file was read
};

// Reads the whole file: entity lines "Name: CQ: ITU: Continent: Lat: Lon:
// UTC offset: Prefix:", each followed by its prefixes, separated by commas,
// over as many lines as they take, up to a semicolon.
CtyReading readCtyFile(std::istream& file);

// Where a callsign or prefix belongs: an exact callsign entry first, then
// the longest prefix it begins with. A portable call (EA8/DL1ABC,
// DL1ABC/EA8) belongs where its shorter part says; /P, /M, /MM, /AM, /QRP
// and the like are left aside. A text without a digit must be a whole
// prefix. The place is named by its entity; nothing for a call no prefix fits.
std::optional<NamedPlace> placeOfCall(const CtyTable& table, std::string_view call);

}  // namespace zorcast
