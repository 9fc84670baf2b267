#include "report/path_labels.h"

namespace zorcast {

const char* localTimeHeading(const ForecastParameters& parameters) {
    return parameters.daylightInForce == 0 ? "L.S.T." : "L.D.T.";
}

const char* localTimeShortHeading(const ForecastParameters& parameters) {
    return parameters.daylightInForce == 0 ? "LST" : "LDT";
}

std::string longPathMark(PathKind kind) {
    return kind == PathKind::Long ? std::string(" (") + longPathName + ")" : std::string();
}

}  // namespace zorcast
