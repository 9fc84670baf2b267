#include "dialogue/review_keys.h"

#include "console/printable_text.h"

namespace zorcast {
namespace {

constexpr int promptColumn = 8;
constexpr const char* promptBar = "E=QUIT L=SEND TO OUTPUT DEVICE N=NEW PARAMETERS Q=QUIT R=CONTINUE        ";

}  // namespace

void showReviewPrompt(Console& console) {
    console.write("\n");
    console.endLine();
    console.setColours(Black, LightMagenta);
    console.moveToColumn(promptColumn);
    console.writeLine(promptBar);
    console.setColours(Green, Black);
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

void reportSinglePathFailure(Console& console, const ForecastState& state) {
    console.writeLine("THE OUTPUT DEVICE \"" + printableText(state.device.name()) + "\" DID NOT TAKE THE REPORT (" +
                      state.device.lastErrorText() + "); CHECK IT AND PRESS L TO SEND THE REPORT AGAIN.");
}

}  // namespace zorcast
