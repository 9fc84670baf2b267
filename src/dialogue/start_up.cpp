/*
 * Brings the program to the point where a forecast can be asked for: the screen is cleared, the
 * home station is read into the state, then the output device is opened. The first step that fails
 * ends the work with a text for the operator, and an empty text means both are ready. The device
 * comes last, so a missing or unusable station leaves it unopened.
 */
#include "dialogue/start_up.h"

#include "io/data_file.h"
#include "io/data_places.h"
#include "text/printable_text.h"

#include <cerrno>
#include <cstring>

namespace zorcast {
namespace {

constexpr const char* homeStationContents =
    "it must hold the station name on its first line, then the latitude and longitude (degrees, north and "
    "west positive, separated by a comma), the time-zone offset and the daylight offset in whole hours, "
    "one to a line";

}  // namespace

std::string noStationYet(const std::string& folder) {
    return "there is no home station yet: no ZOR_QTH.DAT in " + folder + " nor in " +
           printableText(configFolder().empty() ? std::string("~/.config/zorcast") : configFolder()) +
           ".\nMake yours once, for every folder, with\n"
           "    zorcast station --name \"W0ZOR, MINNEAPOLIS MN\" --at EN34 --time-zone -6 --daylight 1\n"
           "(--at takes LAT,LON, north and west positive, or a locator; --time-zone the hours added to UTC for "
           "standard time; --daylight the hours added from April to October), then run zorcast again.\n"
           "Or write a ZOR_QTH.DAT here: " + homeStationContents;
}

std::string startUp(Console& console, ForecastState& state) {
    console.setColours(Colour::White, Colour::Black);
    console.clearScreen();

    const std::string folder = printableText(currentFolder());
    {
        // The current folder's station first, else the operator's own.
        const std::string station = locateDataFile(homeStationFileName);
        // The bare file name means the current folder, which the messages then have to name; any
        // other path already says where it is.
        const std::string where = station == homeStationFileName ? " in " + folder : "";
        DataFile file;
        const std::string problem = file.open(station);
        if (!problem.empty()) {
            // Only a file missing from the current folder gets the advice on making a station. A
            // file that exists but cannot be opened falls through to the message with the system's
            // reason. The test compares texts, so it depends on open() reporting the plain
            // strerror wording.
            if (station == homeStationFileName && problem == std::strerror(ENOENT)) {
                return "zorcast: " + noStationYet(folder) + ".";
            }
            return "zorcast: cannot read the home-station file " + printableText(station) + where + " (" + problem +
                   "); " + homeStationContents + ".";
        }
        HomeStationReading reading = readHomeStation(file.stream());
        // A read failure replaces whatever the parser complained of, since text cut short by the
        // failure would otherwise be blamed on the file's contents.
        if (file.readFailed()) reading.problem = file.readProblem();
        if (!reading.problem.empty()) {
            return "zorcast: the home-station file " + printableText(station) + where + " is not usable: " +
                   reading.problem + "; " + homeStationContents + ".";
        }
        state.home = std::move(reading.station);
    }

    if (!openOutputDevice(state.device, defaultOutputDevice)) {
        return std::string("zorcast: cannot open the output device \"") + defaultOutputDevice + "\" in " + folder +
               " for appending (" + state.device.lastErrorText() +
               "); make the folder writable or move what stands under that name, and start again.";
    }
    return {};
}

}  // namespace zorcast
