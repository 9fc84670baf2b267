#include "app/day_figures.h"

#include "data/bulletin.h"
#include "data/forecast_day.h"
#include "dialogue/start_up.h"
#include "io/data_file.h"
#include "io/system_date.h"
#include "report/data_number.h"
#include "text/printable_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zorcast {
namespace {

// The bulletin's misreading of a figure, if it has one.
const BulletinMisreading* misreadingOf(const BulletinReading& bulletin, std::string_view figure) {
    for (const BulletinMisreading& misread : bulletin.misread) {
        if (misread.figure == figure) return &misread;
    }
    return nullptr;
}

}  // namespace

std::optional<Failure> fillParameters(const Request& line, const HomeStation& home, ForecastParameters& p) {
    DayFigures figures;
    BulletinReading bulletin;
    if (line.bulletinFile) {
        const std::string name = printableText(*line.bulletinFile);
        DataFile file;
        const std::string problem = file.open(*line.bulletinFile);
        if (!problem.empty()) return fileFailure("cannot read the bulletin " + name + " (" + problem + ")");
        // A day's message is a few kilobytes; far more is no bulletin.
        std::string text(DataFile::largestWholeFile + 1, '\0');
        file.stream().read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(file.stream().gcount()));
        if (file.readFailed()) {
            return fileFailure("cannot read the bulletin " + name + " (" + file.readErrorText() + ")");
        }
        // A pipe given as the bulletin reads empty the second time.
        if (text.empty()) {
            return fileFailure("the bulletin " + name + " is empty; give the saved message itself, in a file");
        }
        if (text.size() > DataFile::largestWholeFile) {
            return fileFailure("the bulletin " + name + " is larger than 1 MB, which no Geophysical Alert "
                                  "Message is; give the saved message itself");
        }
        bulletin = readBulletin(text);
    }
    // A figure a sentence does not state follows from what the message does say.
    const char* derived[5] = {};
    if (!bulletin.solarActivity && bulletin.radioBlackoutLevel) {
        bulletin.solarActivity = activityForBlackoutLevel(*bulletin.radioBlackoutLevel);
        derived[3] = "derived";
    }
    // The field follows the A index the run uses, the option's where one is
    // given, or a storm level the message reports when that is worse.
    const std::optional<float> aIndex = line.aIndex ? line.aIndex : bulletin.aIndex;
    if (line.bulletinFile && !bulletin.geomagneticField && aIndex) {
        float field = fieldForAIndex(*aIndex);
        if (bulletin.geomagneticStormLevel) field = std::min(field, fieldForStormLevel(*bulletin.geomagneticStormLevel));
        bulletin.geomagneticField = field;
        derived[4] = "derived";
    }
    struct Needed {
        std::optional<float> fromLine;
        std::optional<float> fromBulletin;
        const char* option;
        const char* what;
        float DayFigures::*field;
    };
    const Needed needed[] = {
        {line.solarFlux, bulletin.solarFlux, "--flux", "solar flux", &DayFigures::solarFlux},
        {line.aIndex, bulletin.aIndex, "--a-index", "A index", &DayFigures::aIndex},
        {line.kIndex, bulletin.kIndex, "--k-index", "K index", &DayFigures::kIndex},
        {line.solarActivity, bulletin.solarActivity, "--activity", "solar activity", &DayFigures::solarActivity},
        {line.geomagneticField, bulletin.geomagneticField, "--field", "geomagnetic field",
         &DayFigures::geomagneticField},
    };
    for (const Needed& n : needed) {
        // A figure the option does not give is taken from the bulletin, which must not have misread it.
        if (const BulletinMisreading* misread = misreadingOf(bulletin, n.what); misread && !n.fromLine) {
            const std::string gives = "the bulletin " + printableText(*line.bulletinFile) + " gives " + n.what + " ";
            if (!misread->value) {
                return fileFailure(gives + "as " + printableText(misread->written) +
                                   ", which is no plain number; check the file or give " + n.option);
            }
            return fileFailure(gives + dataNumber(*misread->value) + ", which is not from " +
                               dataNumber(misread->lowest) + " to " + dataNumber(misread->highest) +
                               "; check the file or give " + n.option);
        }
        const std::optional<float> value = n.fromLine ? n.fromLine : n.fromBulletin;
        if (!value) {
            const std::string source =
                line.bulletinFile ? "the bulletin " + printableText(*line.bulletinFile) + " gives no " + n.what : "";
            return Failure{2, (source.empty() ? "" : source + "; ") + "give the " + n.what + " with " + n.option,
                           n.option + 2};
        }
        figures.*n.field = *value;
    }
    p = forecastDay(figures, line.date ? *line.date : dateText(localSystemDate()), home);
    for (std::size_t i = 0; i < std::size(needed); ++i) {
        p.sources[i] = line.figureSources[i] != nullptr ? line.figureSources[i]
                       : needed[i].fromLine             ? "option"
                       : derived[i] != nullptr          ? derived[i]
                                                        : "bulletin";
    }
    return std::nullopt;
}

std::optional<Failure> readHomeForRun(const Request& line, bool required, HomeStation& home) {
    const std::string name = printableText(line.homeStationFile);
    DataFile file;
    const std::string problem = file.open(line.homeStationFile);
    if (!problem.empty()) {
        if (!required) return std::nullopt;
        if (line.homeStationFile == homeStationFileName && problem == std::strerror(ENOENT)) {
            return fileFailure(noStationYet(printableText(currentFolder())) + "; or give --qth FILE or --from PLACE");
        }
        return fileFailure("cannot read the home-station file " + name + " in " +
                              printableText(currentFolder()) + " (" + problem + "); give --qth FILE or --from PLACE");
    }
    HomeStationReading reading = readHomeStation(file.stream());
    if (file.readFailed()) reading.problem = file.readProblem();
    if (!reading.problem.empty()) {
        return fileFailure("the home-station file " + name + " is not usable: " + reading.problem);
    }
    home = std::move(reading.station);
    return std::nullopt;
}

}  // namespace zorcast
