#include "dialogue/path_entry.h"

#include "console/ask.h"
#include "console/printable_text.h"

namespace zorcast {
namespace {

constexpr const char* coordinatesPrompt = "(N/S,W/E)";

bool askEnd(Console& console, const std::string& name, float& latitude, float& longitude) {
    console.endLine();
    console.write(printableText(name) + " ");
    const std::optional<NumberAnswer> answer = askNumbers(console, coordinatesPrompt, 2);
    if (!answer) return false;
    latitude = answer->first;
    longitude = answer->second;
    return true;
}

}  // namespace

bool enterPath(Console& console, RadioPath& path) {
    const std::optional<std::string> toName = askLine(console, "  TO (Location) -> ");
    if (!toName) return false;
    path.toName = *toName;
    console.endLine();
    console.writeLine("ENTER 2 NUMBERS LATITUDE, LONGITUDE: NEGATIVE FOR SOUTH/EAST");
    if (!path.fromName.empty() && !askEnd(console, path.fromName, path.fromLatitude, path.fromLongitude)) {
        return false;
    }
    return askEnd(console, path.toName, path.toLatitude, path.toLongitude);
}

void applyHomeDefault(const HomeStation& home, RadioPath& path) {
    if (!path.fromName.empty()) return;
    path.fromName = home.name;
    path.fromLatitude = home.latitude;
    path.fromLongitude = home.longitude;
}

}  // namespace zorcast
