#include "app/place_option.h"

#include "app/notes.h"
#include "io/data_file.h"
#include "text/coordinates.h"
#include "text/maidenhead.h"
#include "text/number_answer.h"
#include "text/printable_text.h"

#include <algorithm>

namespace zorcast {

const CtyTable* CtyLookup::table(std::optional<Failure>& failure) {
    if (!read_) {
        read_ = true;
        const std::string name = fileName();
        DataFile file;
        const std::string problem = file.open(name);
        file.limitToWholeFileSize();
        if (!problem.empty()) {
            if (line_.ctyFile) {
                failure_ = fileFailure("cannot read the prefix file " + printableText(name) + " (" + problem +
                                          "); " + unusableCtyAdvice);
            }
        } else {
            CtyReading reading = readCtyFile(file.stream());
            if (file.readFailed()) reading.problem = file.readProblem();
            if (!reading.problem.empty()) {
                failure_ = fileFailure("the prefix file " + printableText(name) + " is not usable: " +
                                          reading.problem + "; " + unusableCtyAdvice);
            } else {
                table_ = std::move(reading.table);
            }
        }
    }
    failure = failure_;
    return table_ ? &*table_ : nullptr;
}

std::optional<Failure> readPlaceOption(const char* option, const char* example, const std::string& given,
                                       CtyLookup& cty, PlaceOption& place) {
    place = PlaceOption{};
    // Blanks around the place, as a pasted form value carries, are none of it.
    const std::string text = trimmed(given);
    const std::string name = option + 2;
    const std::string notAPlace = std::string(option) +
                                  " must be LAT,LON (latitude -90 to 90, longitude -360 to 360), as 35.7N,139.7E, or a "
                                  "locator such as " + example;
    // A NUL or an escape within a place is no typing slip to guess around.
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 32 || c == 127; })) {
        return usageFailure(name, std::string(option) + " " + quotedExcerpt(text) + " holds a control character (shown "
                                  "as ?), which no place has; give LAT,LON, a locator or a callsign");
    }
    if (std::optional<NumberAnswer> pair = parseNumberAnswer(text, 2)) {
        if (!isPlace(pair->first, pair->second)) return usageFailure(name, notAPlace + ", not " + quotedExcerpt(text));
        place.point = GeoPoint{pair->first, pair->second};
        return std::nullopt;
    }
    if (std::optional<GeoPoint> lettered = parseLetteredCoordinates(text)) {
        place.point = *lettered;
        return std::nullopt;
    }
    if (!hasCallShape(text)) {
        return usageFailure(name, notAPlace + " or a callsign or prefix, which has only letters, digits and /, not " +
                                      quotedExcerpt(text));
    }
    if (isMaritimeOrAeronauticalMobile(text)) {
        return usageFailure(name, quotedExcerpt(text) + " is a station at sea or in the air, which has no fixed place; "
                                  "give its position with " + option + " LAT,LON or a locator");
    }
    if (isBrokenLocator(text)) {
        return usageFailure(name, std::string(option) + " " + printableText(text) + " is no locator: a locator has 4, 6, 8 "
                                  "or 10 characters, two letters A-R, two digits, then two letters A-X, two digits "
                                  "and two letters A-X, as JO01, FN31pr, FN31pr45 or FN31pr45lx");
    }
    const std::optional<GeoPoint> locator = decodeLocator(text);
    // A six-character locator has the shape of a callsign too: the prefix
    // file is asked only then, or when the text is no locator.
    const bool callShaped = !locator || text.size() == 6;
    std::optional<Failure> failure;
    const CtyTable* table = callShaped ? cty.table(failure) : nullptr;
    if (failure) return failure;
    const auto asCall = [&](const NamedPlace& found) {
        place.point = GeoPoint{found.latitude, found.longitude};
        place.entityName = found.name;
        place.readAs = "callsign";
        return std::optional<Failure>();
    };
    if (table != nullptr && isExactCall(*table, text)) return asCall(*placeOfCall(*table, text));
    if (locator) {
        place.point = *locator;
        place.readAs = "locator";
        if (table != nullptr) {
            if (std::optional<NamedPlace> found = placeOfCall(*table, text)) {
                sayNote(std::string(option) + " " + printableText(text) + " is read as a locator; as a callsign it "
                        "would be " + printableText(found->name));
            }
        }
        return std::nullopt;
    }
    if (table != nullptr) {
        if (std::optional<NamedPlace> found = placeOfCall(*table, text)) {
            // JO0 is a prefix of Japan, and the start of a locator too.
            if (text.size() == 3 && hasLocatorShape(text)) {
                sayNote(std::string(option) + " " + printableText(text) + " is read as a prefix of " +
                        printableText(found->name) + "; a locator has 4, 6, 8 or 10 characters");
            }
            return asCall(*found);
        }
    }
    return usageFailure(name, notAPlace + " or a callsign or prefix of " +
                                  (table != nullptr ? printableText(cty.fileName())
                                                    : "a prefix file (none at " + printableText(cty.fileName()) +
                                                          "; " + missingCtyAdvice + ")") +
                                  ", not " + quotedExcerpt(text));
}

std::optional<Failure> readFromEnd(const Request& line, const HomeStation& home, CtyLookup& cty, NamedPlace& end) {
    if (!line.from) {
        end = NamedPlace{line.fromName.value_or(home.name), home.latitude, home.longitude};
        return std::nullopt;
    }
    PlaceOption from;
    if (std::optional<Failure> failure = readPlaceOption("--from", "FN31pr", *line.from, cty, from)) return failure;
    end = NamedPlace{line.fromName.value_or(from.entityName.value_or(trimmed(*line.from))), from.point.latitude,
                     from.point.longitude, from.readAs};
    return std::nullopt;
}

std::optional<Failure> readToEnd(const Request& line, CtyLookup& cty, NamedPlace& end) {
    PlaceOption to;
    if (std::optional<Failure> failure = readPlaceOption("--to", "JO01", *line.to, cty, to)) return failure;
    end = NamedPlace{line.toName.value_or(to.entityName.value_or(trimmed(*line.to))), to.point.latitude, to.point.longitude,
                     to.readAs};
    return std::nullopt;
}

}  // namespace zorcast
