#pragma once

#include "maps/projection.h"
#include "propagation/forecast_parameters.h"
#include "propagation/great_circle.h"
#include "propagation/path_ends.h"
#include "report/map_classes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorcast {

// Everything a coverage map is drawn from.
struct MapRequest {
    ForecastParameters parameters;
    NamedPlace from;
    float timeZoneOffset = 0;  // of the home station (hours), for the local times of the grid's forecasts
    std::vector<int> hours;    // the UTC hours to draw, one or all 24
    MapShow show;
    double stepDeg = 2;
    Projection projection = Projection::Azimuthal;
    int threads = 1;
    PathKind kind = PathKind::Short;  // every grid point the long way round
    std::optional<NamedPlace> to;     // a far end to mark, with the great circle to it both ways
    std::vector<std::string> notes;   // what the run said beside the map, for its json
};

// Where a map's text goes, a piece at a time; false when it was refused,
// which ends the map there.
using MapSink = std::function<bool(std::string_view)>;

}  // namespace zorcast
