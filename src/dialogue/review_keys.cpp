/*
 * Runs the pause after a finished forecast: a bar of keys is drawn, a key is waited for, and the
 * key becomes the next ControlState. Sending the report comes back to ReviewKey, so the operator
 * can send it again or choose another key. The device, the forecast and the count of copies live
 * in the ForecastState passed in, and nothing is kept here between calls.
 */
#include "dialogue/review_keys.h"

#include "report/device_report.h"
#include "text/printable_text.h"

namespace zorcast {
namespace {

constexpr int promptColumn = 8;
constexpr int statusRow = 24;  // below the prompt bar, where the screen is free
// The trailing spaces carry the background colour to the right edge: 73 characters from column 8
// end at 8 + 73 - 1 = 80.
constexpr const char* promptBar = "E=QUIT L=SEND TO OUTPUT DEVICE N=NEW PARAMETERS Q=QUIT R=CONTINUE        ";

}  // namespace

void showReviewPrompt(Console& console) {
    console.write("\n");
    console.endLine();
    console.setColours(Colour::Black, Colour::LightMagenta);
    console.moveToColumn(promptColumn);
    console.writeLine(promptBar);
    console.setColours(Colour::Green, Colour::Black);
}

ControlState waitReviewKey(Console& console) {
    for (;;) {
        console.tone();
        const std::optional<int> key = console.readKey();
        if (!key) return ControlState::End;
        switch (*key) {
        case 'R': case 'r': return ControlState::Menu;
        case 'L': case 'l': return ControlState::DeviceReport;
        case 'N': case 'n': return ControlState::ParameterEntry;
        case 'E': case 'e': case 'Q': case 'q': return ControlState::End;
        default: break;
        }
    }
}

ControlState sendReviewedReport(Console& console, ForecastState& state) {
    writeDeviceReport(state.device, state.forecast);
    const std::string device = quotedName(state.device.name());
    if (!state.device.flush()) {
        console.writeMessage({words("THE OUTPUT DEVICE "), shownName(device),
                              words(" DID NOT TAKE THE REPORT (" + state.device.lastErrorText() + ")" +
                                    (state.device.lastFlushLeftPart() ? " AND MAY HOLD PART OF IT" : "") +
                                    "; CHECK IT AND PRESS L TO SEND THE REPORT AGAIN.")});
        console.endLine();
        return ControlState::ReviewKey;
    }
    // Counted only after a flush that succeeded, so a refused report does not make the next one
    // "AGAIN". The second success reads "AGAIN (2 COPIES)".
    ++state.copiesSent;
    console.showStatusLine(statusRow, state.copiesSent == 1
                                          ? "THE REPORT WENT TO " + device + "."
                                          : "THE REPORT WENT TO " + device + " AGAIN (" +
                                                std::to_string(state.copiesSent) + " COPIES).");
    return ControlState::ReviewKey;
}

}  // namespace zorcast
