#pragma once

#include "propagation/path_ends.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorcast {

inline constexpr const char* defaultCtyFile = "/usr/share/hamradio-files/cty.dat";
// A prefix file of that name in the current folder or the configuration folder comes before Debian's.
inline constexpr const char* ctyFileName = "cty.dat";

// An entity of the prefix file that operators keep (cty.dat, the CT
// format): its name, its position (degrees, longitude west positive as the
// file gives it and as the program counts it) and its own prefix. Most are
// DXCC entities; those the file marks with "*" count for the WAE award only
// (Sicily, Shetland, ...).
struct CtyEntity {
    std::string name;
    float latitude = 0;
    float longitude = 0;
    std::string prefix;    // the entity's own prefix, "*" taken off: "JA", "UA9", "IT9"
    bool waeOnly = false;  // marked "*": an entity of the WAE list only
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
// over as many lines as they take, up to a semicolon. The entity's own
// prefix is one of its prefixes even where its list leaves it out; the
// file's =VERSION entry is no callsign.
CtyReading readCtyFile(std::istream& file);

// Whether the text has the shape of a callsign or prefix: letters, digits
// and slashes only, a letter among them (JA1ABC, VK9, EA8/DL1ABC).
bool hasCallShape(std::string_view text);

// Whether the call is an exact callsign entry of the file (=CALL).
bool isExactCall(const CtyTable& table, std::string_view call);

// Whether the call is of a station at sea or in the air (/MM, /AM), which
// has no fixed place.
bool isMaritimeOrAeronauticalMobile(std::string_view call);

// Where a callsign or prefix belongs: an exact callsign entry first, then
// the longest prefix it begins with; a text without a call's shape belongs
// nowhere. A portable call (EA8/DL1ABC, DL1ABC/EA8) belongs where its
// shorter part says; a single digit after the call (UA3ABC/9) takes the
// place of its call area; /P, /M, /QRP and the like are left aside. A text
// without a digit must be a whole prefix. Where the file gives no position
// of the prefix's own, a call or a prefix with its area digit (W6, VE8, and
// so KH6ABC/W6) of a large country is placed at the centre of its call area
// (W1-W0, VE1-VE9 and VY, VK1-VK8, JA1-JA0, the Russian areas, PY1-PY9,
// BY1-BY0). The place is named by its entity; nothing for a call no prefix
// fits.
std::optional<NamedPlace> placeOfCall(const CtyTable& table, std::string_view call);

}  // namespace zorcast
