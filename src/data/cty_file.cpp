#include "data/cty_file.h"

#include "data/call_areas.h"
#include "data/field_reader.h"
#include "text/number_text.h"
#include "text/printable_text.h"

#include <algorithm>
#include <cctype>

namespace zorcast {
namespace {

std::string upper(std::string_view text) {
    std::string big(text);
    std::transform(big.begin(), big.end(), big.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return big;
}

// The entity line's eight fields, or nothing when it is none.
std::optional<CtyEntity> entityLine(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t colon = line.find(':'); colon != std::string::npos; colon = line.find(':', start)) {
        fields.push_back(trimmed(std::string_view(line).substr(start, colon - start)));
        start = colon + 1;
    }
    if (fields.size() != 8) return std::nullopt;
    const std::optional<float> latitude = parseNumber(fields[4]);
    const std::optional<float> longitude = parseNumber(fields[5]);
    if (fields[0].empty() || !latitude || !longitude || *latitude < -90 || *latitude > 90 || *longitude < -180 ||
        *longitude > 180) {
        return std::nullopt;
    }
    const bool waeOnly = fields[7].starts_with('*');
    return CtyEntity{upper(fields[0]), *latitude, *longitude, upper(fields[7].substr(waeOnly ? 1 : 0)), waeOnly};
}

// One alias of the list: "=CALL" or a prefix, with the overrides the file
// may put after it: (CQ zone) [ITU zone] <lat/lon> {continent} ~UTC offset~.
// What is wrong with it, or nothing.
enum class AliasProblem { None, Unreadable, PositionOutOfRange };

AliasProblem aliasEntry(std::string_view text, std::size_t entity, CtyPrefix& prefix) {
    prefix = CtyPrefix{};
    prefix.entity = entity;
    if (!text.empty() && text[0] == '=') {
        prefix.exactCall = true;
        text.remove_prefix(1);
    }
    const std::size_t overrides = text.find_first_of("([<{~");
    prefix.text = upper(text.substr(0, overrides));
    if (prefix.text.empty()) return AliasProblem::Unreadable;
    if (overrides == std::string_view::npos) return AliasProblem::None;
    const std::size_t open = text.find('<', overrides);
    if (open == std::string_view::npos) return AliasProblem::None;
    const std::size_t slash = text.find('/', open);
    const std::size_t close = text.find('>', open);
    if (slash == std::string_view::npos || close == std::string_view::npos || slash > close) return AliasProblem::Unreadable;
    const std::optional<float> latitude = parseNumber(text.substr(open + 1, slash - open - 1));
    const std::optional<float> longitude = parseNumber(text.substr(slash + 1, close - slash - 1));
    if (!latitude || !longitude) return AliasProblem::Unreadable;
    if (*latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180) {
        return AliasProblem::PositionOutOfRange;
    }
    prefix.ownPosition = true;
    prefix.latitude = *latitude;
    prefix.longitude = *longitude;
    return AliasProblem::None;
}

// The parts of a portable call that say nothing of where it is.
bool isOperatingSuffix(std::string_view part) {
    for (std::string_view suffix : {"P", "M", "MM", "AM", "QRP", "A", "B", "R", "LH", "J", "T"}) {
        if (part == suffix) return true;
    }
    return false;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Where the call area's digit stands: the last digit, after which only
// letters follow (UA3ABC: 2), or which ends a prefix (VE8: 2); npos for a
// call without one.
std::size_t areaDigitAt(std::string_view call) {
    std::size_t at = call.size();
    while (at > 0 && !isDigit(call[at - 1])) --at;
    return at == 0 ? std::string_view::npos : at - 1;
}

}  // namespace

CtyReading readCtyFile(std::istream& file) {
    CtyReading reading;
    std::string line;
    int number = 0;
    bool inList = false;
    for (LineRead read; (read = readDataLine(file, line)) != LineRead::End;) {
        ++number;
        if (read == LineRead::TooLong) {
            reading.problem = tooLongLine(number);
            return reading;
        }
        if (trimmed(line).empty()) continue;
        if (!inList) {
            const std::optional<CtyEntity> entity = entityLine(line);
            if (!entity) {
                reading.problem = "line " + std::to_string(number) + " is no entity line (name, zones, continent, "
                                  "latitude, longitude, time offset and prefix, each ended by a colon)";
                return reading;
            }
            reading.table.entities.push_back(*entity);
            // The entity's own prefix is one of its prefixes, listed or not.
            CtyPrefix own;
            own.text = entity->prefix;
            own.entity = reading.table.entities.size() - 1;
            if (!own.text.empty()) reading.table.prefixes.push_back(own);
            inList = true;
            continue;
        }
        const std::size_t entity = reading.table.entities.size() - 1;
        std::string_view rest = line;
        while (!rest.empty()) {
            const std::size_t end = rest.find_first_of(",;");
            const std::string alias = trimmed(rest.substr(0, end));
            if (!alias.empty()) {
                CtyPrefix prefix;
                switch (aliasEntry(alias, entity, prefix)) {
                case AliasProblem::None: break;
                case AliasProblem::Unreadable:
                    reading.problem = "line " + std::to_string(number) + " holds a prefix that cannot be read";
                    return reading;
                case AliasProblem::PositionOutOfRange:
                    reading.problem = "line " + std::to_string(number) + " gives " + printableText(alias) +
                                      " a position outside latitude -90 to 90 and longitude -180 to 180";
                    return reading;
                }
                // The file's version marker (=VERSION) is no callsign.
                if (!(prefix.exactCall && prefix.text == "VERSION")) reading.table.prefixes.push_back(prefix);
            }
            if (end == std::string_view::npos) break;
            if (rest[end] == ';') {
                inList = false;
                break;
            }
            rest.remove_prefix(end + 1);
        }
    }
    if (inList) {
        reading.problem = "it ends inside the prefixes of " + reading.table.entities.back().name;
    } else if (reading.table.entities.empty()) {
        reading.problem = "it holds no entity";
    }
    return reading;
}

bool hasCallShape(std::string_view text) {
    bool letter = false;
    for (const char c : text) {
        if (!isLetter(c) && !isDigit(c) && c != '/') return false;
        letter = letter || isLetter(c);
    }
    return letter;
}

bool isExactCall(const CtyTable& table, std::string_view call) {
    const std::string whole = upper(call);
    for (const CtyPrefix& prefix : table.prefixes) {
        if (prefix.exactCall && prefix.text == whole) return true;
    }
    return false;
}

bool isMaritimeOrAeronauticalMobile(std::string_view call) {
    const std::string whole = upper(call);
    return whole.ends_with("/MM") || whole.ends_with("/AM");
}

std::optional<NamedPlace> placeOfCall(const CtyTable& table, std::string_view call) {
    // Coordinates, a sentence or a number are no call, whatever prefix they begin with.
    if (!hasCallShape(call)) return std::nullopt;
    std::string whole = upper(call);
    const auto placeOf = [&](const CtyPrefix& prefix) {
        const CtyEntity& entity = table.entities[prefix.entity];
        return NamedPlace{entity.name, prefix.ownPosition ? prefix.latitude : entity.latitude,
                          prefix.ownPosition ? prefix.longitude : entity.longitude};
    };
    for (const CtyPrefix& prefix : table.prefixes) {
        if (prefix.exactCall && prefix.text == whole) return placeOf(prefix);
    }
    // An entity's prefix that holds a slash (FT/G) is a whole text of its own.
    for (const CtyPrefix& prefix : table.prefixes) {
        if (!prefix.exactCall && prefix.text == whole && whole.find('/') != std::string::npos) return placeOf(prefix);
    }
    // A single digit after the call takes the place of its call area: UA3ABC/9 is UA9ABC.
    if (whole.size() > 2 && whole[whole.size() - 2] == '/' && isDigit(whole.back())) {
        const char area = whole.back();
        whole.resize(whole.size() - 2);
        if (const std::size_t at = areaDigitAt(whole); at != std::string::npos) whole[at] = area;
    }
    // A portable call: the part that says where, the shorter of the two.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash = whole.find('/');; slash = whole.find('/', start)) {
        const std::string part = whole.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty() && !isOperatingSuffix(part)) parts.push_back(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.empty()) return std::nullopt;
    std::string where = parts[0];
    if (parts.size() >= 2 && parts[1].size() < parts[0].size()) where = parts[1];
    if (parts.size() == 1) {
        for (const CtyPrefix& prefix : table.prefixes) {
            if (prefix.exactCall && prefix.text == where) return placeOf(prefix);
        }
    }
    // Every callsign holds a digit; a text without one is a place only when
    // it is a whole prefix of the file (JA, K), never a word that merely
    // begins with one ("nowhere" is no call of the N prefix).
    const bool hasDigit = where.find_first_of("0123456789") != std::string::npos;
    const CtyPrefix* best = nullptr;
    for (const CtyPrefix& prefix : table.prefixes) {
        if (prefix.exactCall || !where.starts_with(prefix.text)) continue;
        if (!hasDigit && prefix.text != where) continue;
        if (best == nullptr || prefix.text.size() > best->text.size()) best = &prefix;
    }
    if (best == nullptr) return std::nullopt;
    NamedPlace place = placeOf(*best);
    // Inside a large country: the centre of the call's area, where the file gives none.
    const std::size_t area = areaDigitAt(where);
    if (!best->ownPosition && area != std::string::npos) {
        const std::string& country = table.entities[best->entity].prefix;
        if (const std::optional<GeoPoint> centre = callAreaCentre(country, std::string_view(where).substr(0, area), where[area])) {
            place.latitude = centre->latitude;
            place.longitude = centre->longitude;
        }
    }
    return place;
}

}  // namespace zorcast
