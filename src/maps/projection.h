#pragma once

#include "propagation/path_ends.h"

#include <optional>

namespace zorcast {

enum class Projection { Equirectangular, Azimuthal };

// A place on the map: x grows to the east, y to the north, both from -1 to
// 1 across the map (for the azimuthal map, 1 is the antipode's distance).
struct MapPoint {
    double x = 0;
    double y = 0;
};

// The map's own geometry, in double precision: it places what is drawn and
// never enters a forecast. Places are degrees, longitude west positive.
class MapProjection {
public:
    MapProjection(Projection kind, GeoPoint centre);

    Projection kind() const { return kind_; }
    MapPoint forward(double latitude, double westLongitude) const;
    // The place under a point of the map; nothing outside the map's disc.
    std::optional<GeoPoint> inverse(MapPoint point) const;
    // Width over height of the whole map: 2 for the world in degrees, 1 for the disc.
    double aspect() const { return kind_ == Projection::Equirectangular ? 2.0 : 1.0; }

private:
    Projection kind_;
    double centreLatitudeRad_;
    double centreEastLongitudeRad_;
};

}  // namespace zorcast
