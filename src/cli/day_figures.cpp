#include "cli/day_figures.h"

#include "data/bulletin.h"
#include "dialogue/parameter_entry.h"
#include "io/data_file.h"
#include "io/system_date.h"
#include "report/data_number.h"

#include <fstream>
#include <iterator>

namespace zorcast {
namespace {

// The range a figure read from a bulletin must lie in: the options' own
// for the flux and the K index, the index's own scale for the A index.
struct BulletinRange {
    float low;
    float high;
};

std::optional<BulletinRange> bulletinRangeOf(float ForecastParameters::*field) {
    if (field == &ForecastParameters::solarFlux) return BulletinRange{65, 435};
    if (field == &ForecastParameters::aIndex) return BulletinRange{0, 400};
    if (field == &ForecastParameters::kIndex) return BulletinRange{0, 9};
    return std::nullopt;
}

}  // namespace

std::optional<Failure> fillParameters(const CommandLine& line, const HomeStation& home, ForecastParameters& p) {
    BulletinReading bulletin;
    if (line.bulletinFile) {
        std::ifstream file;
        const std::string problem = openDataFile(line.bulletinFile->c_str(), file);
        if (!problem.empty()) {
            return Failure{1, "zorcast: cannot read the bulletin " + *line.bulletinFile + " (" + problem + ")."};
        }
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        bulletin = readBulletin(text);
        if (!bulletin.geomagneticField && bulletin.aIndex) bulletin.geomagneticField = fieldForAIndex(*bulletin.aIndex);
    }
    struct Needed {
        std::optional<float> fromLine;
        std::optional<float> fromBulletin;
        const char* option;
        const char* what;
        float ForecastParameters::*field;
    };
    const Needed needed[] = {
        {line.solarFlux, bulletin.solarFlux, "--flux", "solar flux", &ForecastParameters::solarFlux},
        {line.aIndex, bulletin.aIndex, "--a-index", "A index", &ForecastParameters::aIndex},
        {line.kIndex, bulletin.kIndex, "--k-index", "K index", &ForecastParameters::kIndex},
        {line.solarActivity, bulletin.solarActivity, "--activity", "solar activity", &ForecastParameters::solarActivity},
        {line.geomagneticField, bulletin.geomagneticField, "--field", "geomagnetic field",
         &ForecastParameters::geomagneticField},
    };
    for (const Needed& n : needed) {
        const std::optional<float> value = n.fromLine ? n.fromLine : n.fromBulletin;
        if (!value) {
            const std::string source =
                line.bulletinFile ? "the bulletin " + *line.bulletinFile + " gives no " + n.what : "";
            return Failure{2, std::string("zorcast: ") + (source.empty() ? "" : source + "; ") + "give the " + n.what +
                                  " with " + n.option + "; see zorcast --help."};
        }
        const std::optional<BulletinRange> range = bulletinRangeOf(n.field);
        if (!n.fromLine && range && !(*value >= range->low && *value <= range->high)) {
            return Failure{1, "zorcast: the bulletin " + *line.bulletinFile + " gives " + n.what + " " +
                                  dataNumber(*value) + ", which is not from " + dataNumber(range->low) +
                                  " to " + dataNumber(range->high) +
                                  "; check the file or give " + n.option + "."};
        }
        p.*n.field = *value;
    }
    p.conditionPrefix = conditionPrefixFor(p.geomagneticField);
    p.forecastDate = line.date ? *line.date : forecastDateFor(localSystemDate());
    deriveDateValues(home, p);
    return std::nullopt;
}

std::optional<Failure> readHomeForRun(const CommandLine& line, bool required, HomeStation& home) {
    std::ifstream file;
    const std::string problem = openDataFile(line.homeStationFile.c_str(), file);
    if (!problem.empty()) {
        if (!required) return std::nullopt;
        return Failure{1, "zorcast: cannot read the home-station file " + line.homeStationFile + " in " +
                              currentFolder() + " (" + problem + "); give --qth FILE or --from PLACE."};
    }
    HomeStationReading reading = readHomeStation(file);
    if (!reading.problem.empty()) {
        return Failure{1, "zorcast: the home-station file " + line.homeStationFile + " is not usable: " +
                              reading.problem + "."};
    }
    home = std::move(reading.station);
    return std::nullopt;
}

}  // namespace zorcast
