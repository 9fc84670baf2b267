#include "dialogue/review_keys.h"

#include "report/device_report.h"
#include "text/printable_text.h"

namespace zorcast {
namespace {

constexpr int promptColumn = 8;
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
    if (!state.device.flush()) {
        console.writeLine("THE OUTPUT DEVICE \"" + printableText(state.device.name()) +
                          "\" DID NOT TAKE THE REPORT (" + state.device.lastErrorText() + ")" +
                          (state.device.lastFlushLeftPart() ? " AND MAY HOLD PART OF IT" : "") +
                          "; CHECK IT AND PRESS L TO SEND THE REPORT AGAIN.");
    }
    return ControlState::ReviewKey;
}

}  // namespace zorcast
