#pragma once

#include "maps/map_classes.h"
#include "maps/projection.h"

#include <optional>
#include <string>
#include <vector>

namespace zorcast {

enum class Command { Help, Version, Forecast, Report, Map, Outlook };
enum class OutputFormat { Report, Csv, Json, Bands, Svg, Summary };
enum class MapFormat { Terminal, Svg, Png, Csv, Json };
enum class OutlookFormat { Text, Csv, Json, Svg };

// What zorcast map draws.
struct MapOptions {
    std::optional<int> hour;  // UTC 0-23; the current hour when neither this nor allHours
    bool allHours = false;
    MapShow show;
    double stepDeg = 2;
    Projection projection = Projection::Azimuthal;
    std::optional<MapFormat> format;  // a terminal when standard output is one, else svg
    std::optional<int> threads;       // the machine's cores when not given
};

// What the command line asks for. Numbers are checked against the same
// ranges as the dialogue's questions; places are "LAT,LON" or a locator.
struct CommandLine {
    Command command = Command::Help;
    std::optional<float> solarFlux;
    std::optional<float> aIndex;
    std::optional<float> kIndex;
    std::optional<float> solarActivity;
    std::optional<float> geomagneticField;
    std::optional<std::string> date;
    std::optional<std::string> from;  // as typed
    std::optional<std::string> to;
    std::optional<std::string> fromName;
    std::optional<std::string> toName;
    std::string homeStationFile = "ZOR_QTH.DAT";
    std::string pathListFile = "ZOR_PATH.DAT";
    std::optional<std::string> outputFile;
    std::optional<std::string> bulletinFile;
    std::optional<std::string> ctyFile;  // the prefix file for callsigns as places
    OutputFormat format = OutputFormat::Report;
    bool longPath = false;  // the other way round the world
    std::optional<std::string> outlookFile;  // NOAA's 27-day outlook table
    OutlookFormat outlookFormat = OutlookFormat::Text;
    MapOptions map;
};

struct CommandLineParse {
    CommandLine commandLine;
    std::string usageError;  // one sentence naming the option; empty when the line is good
};

// The arguments after the program name.
CommandLineParse parseCommandLine(const std::vector<std::string>& arguments);

// An argument "--name=value" split at its first "="; any other argument is a name alone.
struct OptionWord {
    std::string name;
    std::optional<std::string> value;
};
OptionWord splitOption(const std::string& argument);

// What to say of an option that ends the line without its value, or of a
// word that is no option.
std::string missingValueText(const std::string& name);

}  // namespace zorcast
