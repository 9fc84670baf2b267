#include "cli/place_option.h"

#include "io/data_file.h"
#include "text/maidenhead.h"
#include "text/number_answer.h"
#include "text/printable_text.h"

namespace zorcast {

const CtyTable* CtyLookup::table(std::optional<Failure>& failure) {
    if (!read_) {
        read_ = true;
        const std::string name = fileName();
        DataFile file;
        const std::string problem = file.open(name);
        if (!problem.empty()) {
            if (line_.ctyFile) {
                failure_ = fileFailure("cannot read the prefix file " + printableText(name) + " (" + problem +
                                          "); give --cty FILE, a cty.dat of the CT format");
            }
        } else {
            CtyReading reading = readCtyFile(file.stream());
            if (file.readFailed()) reading.problem = "it cannot be read (" + file.readErrorText() + ")";
            if (!reading.problem.empty()) {
                failure_ = fileFailure("the prefix file " + printableText(name) + " is not usable: " +
                                          reading.problem + "; give --cty FILE, a cty.dat of the CT format");
            } else {
                table_ = std::move(reading.table);
            }
        }
    }
    failure = failure_;
    return table_ ? &*table_ : nullptr;
}

std::optional<Failure> readPlaceOption(const char* option, const char* example, const std::string& text,
                                       CtyLookup& cty, PlaceOption& place) {
    place = PlaceOption{};
    if (std::optional<NumberAnswer> pair = parseNumberAnswer(text, 2)) {
        if (isPlace(pair->first, pair->second)) {
            place.point = GeoPoint{pair->first, pair->second};
            return std::nullopt;
        }
    } else if (std::optional<GeoPoint> centre = decodeLocator(text)) {
        place.point = *centre;
        return std::nullopt;
    } else {
        std::optional<Failure> failure;
        const CtyTable* table = cty.table(failure);
        if (failure) return failure;
        if (table != nullptr) {
            if (std::optional<NamedPlace> found = placeOfCall(*table, text)) {
                place.point = GeoPoint{found->latitude, found->longitude};
                place.entityName = found->name;
                return std::nullopt;
            }
        }
        return Failure{2, std::string(option) +
                              " must be LAT,LON (latitude -90 to 90, longitude -360 to 360) or a locator such as " +
                              example + " or a callsign or prefix of " +
                              (table != nullptr ? printableText(cty.fileName())
                                                : "a prefix file (none at " + printableText(cty.fileName()) +
                                                      "; install hamradio-files or give --cty FILE)") +
                              ", not " + quotedExcerpt(text), option + 2};
    }
    return Failure{2, std::string(option) +
                          " must be LAT,LON (latitude -90 to 90, longitude -360 to 360) or a locator such as " +
                          example + ", not " + quotedExcerpt(text), option + 2};
}

std::optional<Failure> readFromEnd(const CommandLine& line, const HomeStation& home, CtyLookup& cty, NamedPlace& end) {
    if (!line.from) {
        end = NamedPlace{line.fromName.value_or(home.name), home.latitude, home.longitude};
        return std::nullopt;
    }
    PlaceOption from;
    if (std::optional<Failure> failure = readPlaceOption("--from", "FN31pr", *line.from, cty, from)) return failure;
    end = NamedPlace{line.fromName.value_or(from.entityName.value_or(*line.from)), from.point.latitude,
                  from.point.longitude};
    return std::nullopt;
}

std::optional<Failure> readToEnd(const CommandLine& line, CtyLookup& cty, NamedPlace& end) {
    PlaceOption to;
    if (std::optional<Failure> failure = readPlaceOption("--to", "JO01", *line.to, cty, to)) return failure;
    end = NamedPlace{line.toName.value_or(to.entityName.value_or(*line.to)), to.point.latitude, to.point.longitude};
    return std::nullopt;
}

}  // namespace zorcast
