#include "dialogue/output_device_change.h"

#include "dialogue/ask.h"
#include "dialogue/operator_notice.h"
#include "io/signal_watch.h"
#include "text/printable_text.h"

namespace zorcast {

bool changeOutputDevice(Console& console, OutputDevice& device) {
    const std::optional<std::string> name = askLine(console, "OUTPUT DEVICE=");
    if (!name) return false;
    OutputDevice replacement;
    const bool opened = openOutputDevice(replacement, *name);
    if (caughtSignal() != 0) return false;
    if (!opened) {
        return showNoticeAndWait(console, {words("THE OUTPUT DEVICE "), shownName(quotedName(*name)),
                                           words(" CANNOT BE OPENED (" + replacement.lastErrorText() +
                                                 "); REPORTS STILL GO TO "),
                                           shownName(quotedName(device.name())), words(".")});
    }
    device = std::move(replacement);
    return true;
}

}  // namespace zorcast
