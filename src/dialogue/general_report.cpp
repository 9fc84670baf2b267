#include "dialogue/general_report.h"

#include "console/data_file.h"
#include "console/printable_text.h"
#include "console/signal_watch.h"
#include "dialogue/operator_notice.h"
#include "dialogue/path_list_file.h"

namespace zorcast {
namespace {

// Enough reports for one write to the device (a report is about 2.3 KB).
constexpr std::size_t reportBatchBytes = 32 * 1024;

std::string reportsWrittenText(int count) {
    return std::to_string(count) + (count == 1 ? " REPORT WAS" : " REPORTS WERE");
}

void finishGeneralReport(ForecastState& state) {
    state.pathList.held.clear();
    state.pathList.reader.reset();
    state.pathList.file.close();
    state.pathList.file.clear();
    state.reportMode = ReportMode::SinglePath;
}

// Ends the run early with a notice; the reports already sent stand.
ControlState stopGeneralReport(Console& console, ForecastState& state, const std::string& notice) {
    finishGeneralReport(state);
    return showNoticeAndWait(console, notice) ? ControlState::Menu : ControlState::End;
}

// Sends the held reports. On a refusal, the notice names the first report
// the device did not take whole and counts those it took before it.
std::optional<std::string> sendHeldReports(ForecastState& state) {
    PathListRun& run = state.pathList;
    const bool sent = state.device.flush();
    const std::size_t taken = state.device.lastFlushedBytes();
    std::size_t whole = 0;
    while (whole < run.held.size() && run.held[whole].endsAt <= taken) ++whole;
    run.reportsWritten += static_cast<int>(whole);
    if (sent) {
        run.held.clear();
        return std::nullopt;
    }
    const std::string refused = whole < run.held.size() ? run.held[whole].name : state.path.toName;
    run.held.clear();
    return "THE OUTPUT DEVICE \"" + printableText(state.device.name()) + "\" DID NOT TAKE THE REPORT FOR " +
           printableText(refused) + " (" + state.device.lastErrorText() + "); " +
           reportsWrittenText(run.reportsWritten) + " WRITTEN BEFORE IT AND THE GENERAL REPORT STOPPED.";
}

}  // namespace

ControlState startGeneralReport(Console& console, ForecastState& state) {
    const std::string problem = openDataFile(pathListFileName, state.pathList.file);
    if (!problem.empty()) {
        state.pathList.file.clear();
        return showNoticeAndWait(console, std::string("THE PATH LIST ") + pathListFileName + " CANNOT BE READ (" +
                                              problem + "); PUT IT IN " + printableText(currentFolder()) +
                                              " AND ENTER G AGAIN.")
                   ? ControlState::Menu
                   : ControlState::End;
    }
    state.pathList.reader.emplace(state.pathList.file);
    state.pathList.reportsWritten = 0;
    state.reportMode = ReportMode::GeneralReport;
    return ControlState::NextPathRecord;
}

ControlState nextPathRecord(Console& console, ForecastState& state) {
    if (caughtSignal() != 0) {
        sendHeldReports(state);  // no one is left to tell of a refusal
        finishGeneralReport(state);
        return ControlState::End;
    }
    const PathListReading reading = readPathListRecord(*state.pathList.reader);
    if (reading.status != PathListReading::Status::Record) {
        if (std::optional<std::string> refusal = sendHeldReports(state)) {
            return stopGeneralReport(console, state, *refusal);
        }
    }
    if (reading.status == PathListReading::Status::Cut) {
        return stopGeneralReport(console, state,
                                 std::string("THE PATH LIST ") + pathListFileName + " STOPS SHORT: " +
                                     printableText(reading.problem) + "; " +
                                     reportsWrittenText(state.pathList.reportsWritten) + " SENT BEFORE IT.");
    }
    if (reading.status == PathListReading::Status::EndOfList) {
        finishGeneralReport(state);
        return ControlState::Menu;
    }
    state.path.toName = reading.record.name;
    state.path.toLatitude = reading.record.latitude;
    state.path.toLongitude = reading.record.longitude;
    state.path.fromName.clear();
    return ControlState::PathForecast;
}

ControlState afterGeneralReportPage(Console& console, ForecastState& state) {
    state.pathList.held.push_back({state.device.pendingBytes(), state.path.toName});
    if (state.device.pendingBytes() >= reportBatchBytes) {
        if (std::optional<std::string> refusal = sendHeldReports(state)) {
            return stopGeneralReport(console, state, *refusal);
        }
    }
    return ControlState::NextPathRecord;
}

}  // namespace zorcast
