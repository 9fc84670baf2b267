#pragma once

#include "console/field_reader.h"
#include "console/output_device.h"
#include "dialogue/home_station.h"
#include "propagation/forecast_parameters.h"
#include "propagation/hourly_table.h"
#include "propagation/radio_path.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zorcast {

enum class ReportMode { SinglePath = 0, GeneralReport = 1, QuickForecast = 2 };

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
    End,
};

// A destination's report written for the output device but not yet sent.
struct HeldReport {
    std::size_t endsAt = 0;  // where it ends in what the device holds unsent
    std::string name;
};

// The path list while a general report reads it, one record at a time. The
// reports go to the device a few at a time: a write of its own for each
// would cost more than the forecast.
struct PathListRun {
    std::ifstream file;
    std::optional<FieldReader> reader;
    int reportsWritten = 0;
    std::vector<HeldReport> held;
};

// Everything the program knows, for the whole run.
struct ForecastState {
    HomeStation home;
    ForecastParameters parameters;
    RadioPath path;
    HourlyTable table;
    OutputDevice device;
    ReportMode reportMode = ReportMode::SinglePath;
    PathListRun pathList;
};

}  // namespace zorcast
