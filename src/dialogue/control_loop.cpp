#include "dialogue/control_loop.h"

#include "console/signal_watch.h"
#include "dialogue/end_program.h"
#include "dialogue/general_report.h"
#include "dialogue/menu.h"
#include "dialogue/output_device_change.h"
#include "dialogue/parameter_entry.h"
#include "dialogue/path_entry.h"
#include "dialogue/path_forecast.h"
#include "dialogue/quick_forecast.h"
#include "dialogue/review_keys.h"
#include "dialogue/start_up.h"
#include "report/device_report.h"

namespace zorcast {
namespace {

constexpr float quickForecastLatitude = 44.5f;

ControlState dispatchMenuAnswer(Console& console, ForecastState& state, const std::string& answer) {
    state.path.fromName = answer;
    switch (menuCommandFor(answer)) {
    case MenuCommand::QuickForecast:
        state.path.fromLatitude = quickForecastLatitude;
        state.path.toLatitude = quickForecastLatitude;
        state.reportMode = ReportMode::QuickForecast;
        return ControlState::QuickForecastRun;
    case MenuCommand::End: return ControlState::End;
    case MenuCommand::NewParameters: return ControlState::ParameterEntry;
    case MenuCommand::ChangeDevice:
        return changeOutputDevice(console, state.device) ? ControlState::Menu : ControlState::End;
    case MenuCommand::GeneralReport: return startGeneralReport(console, state);
    case MenuCommand::ShowMenuAgain: return ControlState::Menu;
    case MenuCommand::PathFrom: return ControlState::PathEntry;
    }
    return ControlState::Menu;
}

ControlState runMenu(Console& console, ForecastState& state, bool clearFirst) {
    const std::optional<std::string> answer = showMenu(console, clearFirst, state.device.name());
    if (!answer) return ControlState::End;
    return dispatchMenuAnswer(console, state, *answer);
}

ControlState runDeviceReport(Console& console, ForecastState& state) {
    writeDeviceReport(state.device, state);
    if (state.reportMode == ReportMode::GeneralReport) return afterGeneralReportPage(console, state);
    if (!state.device.flush()) reportSinglePathFailure(console, state);
    return ControlState::ReviewKey;
}

// One state's work; returns the state that follows.
ControlState runState(ControlState current, Console& console, ForecastState& state) {
    switch (current) {
    case ControlState::ParameterEntry:
        return askForecastParameters(console, state.home, state.parameters, state.table) ? ControlState::Menu
                                                                                          : ControlState::End;
    case ControlState::Menu: return runMenu(console, state, true);
    case ControlState::MenuKeepScreen: return runMenu(console, state, false);
    case ControlState::PathEntry:
        return enterPath(console, state.path) ? ControlState::PathForecast : ControlState::End;
    case ControlState::QuickForecastRun:
        return runQuickForecast(console, state) ? ControlState::MenuKeepScreen : ControlState::End;
    case ControlState::PathForecast:
        runPathForecast(console, state);
        return state.reportMode == ReportMode::GeneralReport ? ControlState::DeviceReport : ControlState::ReviewPrompt;
    case ControlState::ReviewPrompt: showReviewPrompt(console); return ControlState::ReviewKey;
    case ControlState::ReviewKey: return waitReviewKey(console);
    case ControlState::DeviceReport: return runDeviceReport(console, state);
    case ControlState::NextPathRecord: return nextPathRecord(console, state);
    case ControlState::End: return ControlState::End;
    }
    return ControlState::End;
}

}  // namespace

// State            what it does                          leaves to
// ParameterEntry   banner, five questions, date          Menu
// Menu             clears, then as MenuKeepScreen        as MenuKeepScreen
// MenuKeepScreen   menu from row 8, FROM answer          QuickForecastRun, End, ParameterEntry,
//                                                        Menu, NextPathRecord, PathEntry
// PathEntry        TO name and coordinates               PathForecast
// QuickForecastRun direction, distance, summary          MenuKeepScreen
// PathForecast     geometry, quality, summary, table     ReviewPrompt; DeviceReport in a general report
// ReviewPrompt     the prompt bar                        ReviewKey
// ReviewKey        tone and one key                      Menu, DeviceReport, ParameterEntry, End, ReviewKey
// DeviceReport     the report on the output device       NextPathRecord in a general report, else ReviewKey
// NextPathRecord   the next destination of the list      PathForecast, or Menu at the end of the list
// End              closes the device                     none
// End of input at any question, or a terminating signal, leads to End.
void runControlLoop(Console& console, ForecastState& state) {
    ControlState current = ControlState::ParameterEntry;
    while (current != ControlState::End) {
        current = runState(current, console, state);
        if (caughtSignal() != 0) current = ControlState::End;
    }
    endProgram(console, state);
}

int runProgram(Console& console, ForecastState& state, std::string& startUpProblem) {
    startUpProblem = startUp(console, state);
    if (!startUpProblem.empty()) return 1;
    runControlLoop(console, state);
    const int signalNumber = caughtSignal();
    return signalNumber != 0 ? 128 + signalNumber : 0;
}

}  // namespace zorcast
