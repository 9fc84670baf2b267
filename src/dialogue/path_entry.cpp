/*
 * Takes a path from the operator: the TO name, then the coordinates of FROM and of TO. enterPath
 * expects the FROM name to be set already and leaves an empty one empty. applyHomeDefault puts the
 * home station in its place on a copy, so the entry keeps what was typed.
 */
#include "dialogue/path_entry.h"

#include "dialogue/ask.h"
#include "text/printable_text.h"

namespace zorcast {
namespace {

constexpr const char* coordinatesPrompt = "(N/S,W/E)";

// Asks until the two numbers name a place, as any answer out of range is asked again.
bool askEnd(Console& console, NamedPlace& end) {
    console.endLine();
    console.write(printableText(end.name) + " ");
    for (;;) {
        const std::optional<NumberAnswer> answer = askNumbers(console, coordinatesPrompt, 2);
        if (!answer) return false;
        if (isPlace(answer->first, answer->second)) {
            // The end is written only once the pair is accepted; a refused pair changes nothing,
            // and both numbers are asked again.
            end.latitude = answer->first;
            end.longitude = answer->second;
            return true;
        }
    }
}

}  // namespace

bool enterPath(Console& console, PathEnds& entry) {
    const std::optional<std::string> toName = askLine(console, "  TO (Location) -> ");
    if (!toName) return false;
    entry.to.name = *toName;
    console.endLine();
    console.writeLine("ENTER 2 NUMBERS LATITUDE, LONGITUDE: NEGATIVE FOR SOUTH/EAST");
    // With an empty FROM name, the coordinates in entry.from may be those of an earlier path and
    // must not be used.
    if (!entry.from.name.empty() && !askEnd(console, entry.from)) return false;
    return askEnd(console, entry.to);
}

PathEnds applyHomeDefault(const HomeStation& home, const PathEnds& entry) {
    PathEnds ends = entry;
    if (ends.from.name.empty()) ends.from = NamedPlace{home.name, home.latitude, home.longitude};
    return ends;
}

}  // namespace zorcast
