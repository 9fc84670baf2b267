#pragma once

#include "maps/map_request.h"

namespace zorcast {

// The grid as data, a few grid points at a time, in the number forms of
// `forecast --format csv`. csv: one RFC 4180 row per grid point and hour,
// latitude,longitude,utc_hour,azimuth_degrees,distance_miles,quality_percent,
// muf_mhz,fot_mhz,band_low_mhz,band_high_mhz. json: the inputs, then every
// grid point with its hours. False when the sink refused the text.
bool writeGridCsv(const MapRequest& request, const MapSink& sink);
bool writeGridJson(const MapRequest& request, const MapSink& sink);

}  // namespace zorcast
