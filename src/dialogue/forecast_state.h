#pragma once

#include "data/home_station.h"
#include "io/output_device.h"
#include "propagation/forecast.h"
#include "propagation/forecast_parameters.h"
#include "propagation/path_ends.h"
#include "report/forecast_texts.h"
#include "report/path_list_walk.h"

#include <optional>
#include <string>
#include <vector>

namespace zorcast {

enum class ControlState {
    ParameterEntry,
    Menu,
    MenuKeepScreen,
    PathEntry,
    PathForecast,
    QuickForecastRun,
    ReviewPrompt,
    ReviewKey,
    DeviceReport,
    NextPathRecord,
    ListPathForecast,  // a destination of the general report on the screen
    ListDeviceReport,  // and its report to the output device
    End,
};

// A destination's report written for the output device but not yet sent.
struct HeldReport {
    std::size_t endsAt = 0;  // where it ends in what the device holds unsent
    std::string name;
};

// A general report while it runs. The reports go to the device a few at a
// time: a write of its own for each would cost more than the forecast.
struct GeneralReportRun {
    PathListWalk walk;
    int reportsWritten = 0;
    std::vector<HeldReport> held;
    ForecastTexts texts;  // the shown destination's texts, which its report repeats
};

// Which file the program reads a name leads to, as a sentence names it
// ("the path list"); nothing when it is none of them.
using InputFileCheck = std::optional<std::string> (*)(const std::string& name);

// Everything the dialogue knows, for the whole run.
struct ForecastState {
    HomeStation home;
    ForecastParameters parameters;
    PathEnds entry;     // the path as the operator typed it; an empty FROM name is the home station
    Forecast forecast;  // the forecast on the screen, the one L sends
    OutputDevice device;
    GeneralReportRun generalReport;
    int copiesSent = 0;    // how often L has sent the forecast on the screen
    std::string menuNote;  // what the next menu says of the general report before it
    // Keeps the output device off the files the program reads; none checks nothing.
    InputFileCheck inputFileAt = nullptr;
};

}  // namespace zorcast
