#include "dialogue/control_loop.h"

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
#include "io/signal_watch.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace zorcast {
namespace {

ControlState dispatchMenuAnswer(Console& console, ForecastState& state, const std::string& answer) {
    switch (menuCommandFor(answer)) {
    case MenuCommand::QuickForecast: return ControlState::QuickForecastRun;
    case MenuCommand::End: return ControlState::End;
    case MenuCommand::NewParameters: return ControlState::ParameterEntry;
    case MenuCommand::ChangeDevice:
        return changeOutputDevice(console, state.device, state.inputFileAt) ? ControlState::Menu : ControlState::End;
    case MenuCommand::GeneralReport: return startGeneralReport(console, state);
    case MenuCommand::ShowMenuAgain: return ControlState::Menu;
    case MenuCommand::PathFrom: state.entry.from.name = answer; return ControlState::PathEntry;
    }
    return ControlState::Menu;
}

ControlState runMenu(Console& console, ForecastState& state, bool clearFirst) {
    const std::optional<std::string> answer = showMenu(console, clearFirst, state.device.name(), state.menuNote);
    state.menuNote.clear();
    if (!answer) return ControlState::End;
    return dispatchMenuAnswer(console, state, *answer);
}

// One state's work; returns the state that follows.
ControlState runState(ControlState current, Console& console, ForecastState& state) {
    switch (current) {
    case ControlState::ParameterEntry:
        return askForecastParameters(console, state.home, state.parameters) ? ControlState::Menu : ControlState::End;
    case ControlState::Menu: return runMenu(console, state, true);
    case ControlState::MenuKeepScreen: return runMenu(console, state, false);
    case ControlState::PathEntry:
        return enterPath(console, state.entry) ? ControlState::PathForecast : ControlState::End;
    case ControlState::QuickForecastRun:
        return runQuickForecast(console, state) ? ControlState::MenuKeepScreen : ControlState::End;
    case ControlState::PathForecast: runPathForecast(console, state); return ControlState::ReviewPrompt;
    case ControlState::ReviewPrompt: showReviewPrompt(console); return ControlState::ReviewKey;
    case ControlState::ReviewKey: return waitReviewKey(console);
    case ControlState::DeviceReport: return sendReviewedReport(console, state);
    case ControlState::NextPathRecord: return nextPathRecord(console, state);
    case ControlState::ListPathForecast: return showListForecast(console, state);
    case ControlState::ListDeviceReport: return sendListReport(console, state);
    case ControlState::End: return ControlState::End;
    }
    return ControlState::End;
}

}  // namespace

// State             what it does                             leaves to
// ParameterEntry    banner, five questions, date             Menu
// Menu              clears, then as MenuKeepScreen           as MenuKeepScreen
// MenuKeepScreen    menu from row 8, FROM answer             QuickForecastRun (F), End (E, Q),
//                                                            ParameterEntry (N), Menu (O, any other
//                                                            single character, or a path list that
//                                                            cannot be read), NextPathRecord (G),
//                                                            PathEntry (a name, or nothing)
// PathEntry         TO name and coordinates                  PathForecast
// QuickForecastRun  direction, distance, summary             MenuKeepScreen
// PathForecast      geometry, quality, summary, table        ReviewPrompt
// ReviewPrompt      the prompt bar                           ReviewKey
// ReviewKey         tone and one key                         Menu (R), DeviceReport (L),
//                                                            ParameterEntry (N), End (E, Q),
//                                                            ReviewKey (any other key)
// DeviceReport      the shown forecast to the device         ReviewKey
// NextPathRecord    the next destination's forecast          ListPathForecast; Menu at the end of the
//                                                            list or after a notice (list cut short,
//                                                            device refused a batch); End on a signal
// ListPathForecast  summary and table, no key wait           ListDeviceReport
// ListDeviceReport  the report to the device, a batch at     NextPathRecord; Menu after a notice that
//                   a time                                   the device refused a batch
// End               closes the device                        none
// End of input at any question, key or notice, or a terminating signal, leads to End.
void runControlLoop(Console& console, ForecastState& state) {
    ControlState current = ControlState::ParameterEntry;
    while (current != ControlState::End) {
        current = runState(current, console, state);
        // No one sees a screen that cannot be written: the run ends there.
        if (caughtSignal() != 0 || console.outputError() != 0) current = ControlState::End;
    }
    endProgram(console, state);
}

int runProgram(Console& console, ForecastState& state, std::string& startUpProblem) {
    startUpProblem = startUp(console, state);
    // A signal that ended the wait for a FIFO is an end like any other signal.
    if (!startUpProblem.empty() && caughtSignal() != 0) startUpProblem.clear();
    if (caughtSignal() != 0) return 128 + caughtSignal();
    if (!startUpProblem.empty()) return 1;
    if (console.warnAboutSize()) runControlLoop(console, state);
    const int signalNumber = caughtSignal();
    if (signalNumber != 0) return 128 + signalNumber;
    if (const int error = console.flushOutput()) {
        // A reader that stopped reading ends the run quietly, as a pipe's tool does.
        if (error == EPIPE) return 128 + SIGPIPE;
        startUpProblem = std::string("zorcast: the screen could not be written (") + std::strerror(error) +
                         "); give the program a terminal or a file to write to.";
        return 1;
    }
    if (const std::string inputProblem = console.inputProblem(); !inputProblem.empty()) {
        startUpProblem = "zorcast: " + inputProblem + ".";
        return 1;
    }
    return 0;
}

}  // namespace zorcast
