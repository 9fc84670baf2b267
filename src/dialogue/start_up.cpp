#include "dialogue/start_up.h"

#include "io/data_file.h"
#include "text/printable_text.h"


namespace zorcast {
namespace {

constexpr const char* homeStationContents =
    "it must hold the station name on its first line, then the latitude and longitude (degrees, north and "
    "west positive, separated by a comma), the time-zone offset and the daylight offset in whole hours, "
    "one to a line";

}  // namespace

std::string startUp(Console& console, ForecastState& state) {
    console.setColours(Colour::White, Colour::Black);
    console.clearScreen();

    const std::string folder = printableText(currentFolder());
    {
        DataFile file;
        const std::string problem = file.open(homeStationFileName);
        if (!problem.empty()) {
            return std::string("zorcast: cannot read the home-station file ") + homeStationFileName + " in " +
                   folder + " (" + problem + "); " + homeStationContents + ".";
        }
        HomeStationReading reading = readHomeStation(file.stream());
        if (file.readFailed()) reading.problem = "it cannot be read (" + file.readErrorText() + ")";
        if (!reading.problem.empty()) {
            return std::string("zorcast: the home-station file ") + homeStationFileName + " in " + folder +
                   " is not usable: " + reading.problem + "; " + homeStationContents + ".";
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
