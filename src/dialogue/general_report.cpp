/*
 * Walks the path list and, for each destination, shows the forecast and adds its report to what
 * the device holds unsent. startGeneralReport opens the walk; nextPathRecord, showListForecast and
 * sendListReport then follow one another through the control states they return, until the list
 * ends or something stops it. The screen step must come before the device step, because it fills
 * the texts that the report repeats. The held list mirrors the device's unsent bytes, so that a
 * batch taken only in part can be counted in whole reports.
 */
#include "dialogue/general_report.h"

#include "data/path_list_file.h"
#include "dialogue/operator_notice.h"
#include "dialogue/path_forecast.h"
#include "io/data_file.h"
#include "io/data_places.h"
#include "io/signal_watch.h"
#include "report/device_report.h"
#include "text/printable_text.h"

namespace zorcast {
namespace {

// Enough reports for one write to the device (a report is about 2.3 KB).
constexpr std::size_t reportBatchBytes = 64 * 1024;

std::string reportsWrittenText(int count) {
    return std::to_string(count) + (count == 1 ? " REPORT WAS" : " REPORTS WERE");
}

// Leaves reportsWritten alone, because stopGeneralReport still reads it for the menu note after
// this call.
void finishGeneralReport(ForecastState& state) {
    state.generalReport.held.clear();
    state.generalReport.walk.close();
}

std::string deviceShown(const ForecastState& state) { return quotedName(state.device.name()); }

// Ends the run early with a notice; the reports already sent stand, and
// the menu that follows says so.
ControlState stopGeneralReport(Console& console, ForecastState& state, const Message& notice) {
    finishGeneralReport(state);
    state.menuNote = "THE GENERAL REPORT STOPPED; " + reportsWrittenText(state.generalReport.reportsWritten) +
                     " SENT TO " + deviceShown(state) + ".";
    return showNoticeAndWait(console, notice) ? ControlState::Menu : ControlState::End;
}

// Sends the held reports. On a refusal, the notice names the first report
// the device did not take whole and counts those it took before it.
std::optional<Message> sendHeldReports(ForecastState& state) {
    GeneralReportRun& run = state.generalReport;
    std::vector<std::size_t> reportEnds;
    reportEnds.reserve(run.held.size());
    for (const HeldReport& report : run.held) reportEnds.push_back(report.endsAt);
    const bool sent = state.device.flush(reportEnds);
    const std::size_t taken = state.device.lastFlushedBytes();
    // Each endsAt is a running total, so the reports taken whole are those that end within the
    // bytes taken. With ends at 2300, 4600 and 6900 and 5000 bytes taken, whole becomes 2 and the
    // third report is the one refused.
    std::size_t whole = 0;
    while (whole < run.held.size() && run.held[whole].endsAt <= taken) ++whole;
    run.reportsWritten += static_cast<int>(whole);
    if (sent) {
        run.held.clear();
        return std::nullopt;
    }
    // The name is copied before held is cleared. If the flush failed although no held report lies
    // beyond the bytes taken, there is no entry to name, and the current forecast's destination is
    // named instead.
    const std::string refused = whole < run.held.size() ? run.held[whole].name : state.forecast.ends.to.name;
    run.held.clear();
    return Message{words("THE OUTPUT DEVICE "), shownName(deviceShown(state)),
                   words(" DID NOT TAKE THE REPORT FOR "), shownName(printableText(refused)),
                   words(" (" + state.device.lastErrorText() + "); " + reportsWrittenText(run.reportsWritten) +
                         " WRITTEN BEFORE IT AND THE GENERAL REPORT STOPPED." +
                         (state.device.lastFlushLeftPart() ? " THE LAST REPORT ON THE DEVICE MAY BE INCOMPLETE." : ""))};
}

}  // namespace

ControlState startGeneralReport(Console& console, ForecastState& state) {
    const std::string problem = state.generalReport.walk.open(locateDataFile(pathListFileName));
    // Tested before the problem text, so that a signal during the opening ends the run without a
    // notice that waits for a key.
    if (caughtSignal() != 0) return ControlState::End;
    if (!problem.empty()) {
        const Message notice{words(std::string("THE PATH LIST ") + pathListFileName + " CANNOT BE READ (" + problem +
                                   "); PUT IT IN "),
                             shownName(printableText(currentFolder())), words(" AND ENTER G AGAIN.")};
        return showNoticeAndWait(console, notice) ? ControlState::Menu : ControlState::End;
    }
    // Only the count is reset here; finishGeneralReport has already emptied held and closed the
    // walk of an earlier report.
    state.generalReport.reportsWritten = 0;
    return ControlState::NextPathRecord;
}

ControlState nextPathRecord(Console& console, ForecastState& state) {
    // The call further down comes back here when a signal cut the walk short. This branch returns
    // before walk.next, so the list is not walked again.
    if (caughtSignal() != 0) {
        sendHeldReports(state);  // no one is left to tell of a refusal
        finishGeneralReport(state);
        return ControlState::End;
    }
    PathListWalk& walk = state.generalReport.walk;
    const PathListWalk::Step step = walk.next(state.home, state.parameters, state.forecast);
    if (step == PathListWalk::Step::Destination) return ControlState::ListPathForecast;
    if (caughtSignal() != 0) return nextPathRecord(console, state);  // the list was cut short by the signal
    // The last batch, usually not full, goes out before the end of the walk is reported, so that
    // reportsWritten includes it. A refusal here takes precedence over the notice about a list cut
    // short.
    if (std::optional<Message> refusal = sendHeldReports(state)) return stopGeneralReport(console, state, *refusal);
    if (step == PathListWalk::Step::Cut) {
        return stopGeneralReport(
            console, state,
            {words(std::string("THE PATH LIST ") + pathListFileName + " STOPS SHORT: " + printableText(walk.problem()) +
                   "; " + reportsWrittenText(state.generalReport.reportsWritten) + " SENT BEFORE IT.")});
    }
    const int sent = state.generalReport.reportsWritten;
    finishGeneralReport(state);
    state.menuNote = std::to_string(sent) + (sent == 1 ? " REPORT WENT TO " : " REPORTS WENT TO ") +
                     deviceShown(state) + ".";
    return ControlState::Menu;
}

ControlState showListForecast(Console& console, ForecastState& state) {
    writeForecastTexts(state.forecast, state.generalReport.texts);
    showForecast(console, state.forecast, state.generalReport.texts);
    console.setColours(Colour::White, Colour::Black);
    return ControlState::ListDeviceReport;
}

ControlState sendListReport(Console& console, ForecastState& state) {
    writeDeviceReport(state.device, state.forecast, state.generalReport.texts);
    // pendingBytes is read after the report is written, so it marks where this report ends. Read
    // before, it would give the end of the previous one, and sendHeldReports would count a report
    // too many.
    state.generalReport.held.push_back({state.device.pendingBytes(), state.forecast.ends.to.name});
    // At about 2300 bytes a report, 28 reports make 64400 bytes and wait; the 29th makes 66700,
    // passes 65536 and sends the batch. What is left below the mark is sent by nextPathRecord when
    // the walk ends.
    if (state.device.pendingBytes() >= reportBatchBytes) {
        if (std::optional<Message> refusal = sendHeldReports(state)) {
            return stopGeneralReport(console, state, *refusal);
        }
    }
    return ControlState::NextPathRecord;
}

}  // namespace zorcast
