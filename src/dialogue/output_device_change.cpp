#include "dialogue/output_device_change.h"

#include "dialogue/ask.h"
#include "dialogue/operator_notice.h"
#include "text/printable_text.h"

namespace zorcast {

bool changeOutputDevice(Console& console, OutputDevice& device) {
    const std::optional<std::string> name = askLine(console, "OUTPUT DEVICE=");
    if (!name) return false;
    OutputDevice replacement;
    if (!openOutputDevice(replacement, *name)) {
        return showNoticeAndWait(console, "THE OUTPUT DEVICE \"" + printableText(*name) +
                                              "\" CANNOT BE OPENED (" + replacement.lastErrorText() +
                                              "); REPORTS STILL GO TO \"" + printableText(device.name()) + "\".");
    }
    device = std::move(replacement);
    return true;
}

}  // namespace zorcast
