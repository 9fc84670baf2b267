/*
 * Asks for a device name, checks it against the files the program reads, opens it, and replaces
 * the current device only when both steps succeed. After a name is refused, the result tells
 * whether a key came at the notice, so false means that the dialogue is to end, not that the
 * change failed.
 */
#include "dialogue/output_device_change.h"

#include "dialogue/ask.h"
#include "dialogue/operator_notice.h"
#include "io/signal_watch.h"
#include "text/printable_text.h"

#include <cctype>

namespace zorcast {

namespace {

std::string capitals(std::string text) {
    // toupper is defined only for unsigned char values and EOF, so a char that may be negative is
    // cast first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool changeOutputDevice(Console& console, OutputDevice& device, InputFileCheck inputFileAt) {
    const std::optional<std::string> name = askLine(console, "OUTPUT DEVICE=");
    if (!name) return false;
    // Reports appended to a file the program reads would spoil it for the next run.
    if (const std::optional<std::string> input = inputFileAt ? inputFileAt(*name) : std::nullopt) {
        return showNoticeAndWait(console, {words("THE OUTPUT DEVICE "), shownName(quotedName(*name)),
                                           words(" IS " + capitals(*input) +
                                                 " THE PROGRAM READS, SO REPORTS STILL GO TO "),
                                           shownName(quotedName(device.name())),
                                           words("; NAME ANOTHER FILE WITH O.")});
    }
    // Opening into a separate object keeps the current device in use, and its name available for
    // the notice, if the opening fails.
    OutputDevice replacement;
    const bool opened = openOutputDevice(replacement, *name);
    // Tested before opened, so that a signal during the opening ends the dialogue without a notice
    // or a key wait.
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
