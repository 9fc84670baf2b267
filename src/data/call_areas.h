#pragma once

#include "propagation/path_ends.h"

#include <optional>
#include <string_view>

namespace zorcast {

// The centre of a call area of a large country, for a call whose prefix
// file entry gives only the country's centre: by the entity's own prefix in
// the file ("K", "VE", "VK", "JA", "UA", "UA9", "PY", "BY"), the call's
// letters before its area digit (Canada's VY areas differ from its VE
// areas) and the area digit. Degrees, north and west positive. Nothing for
// any other country or area.
std::optional<GeoPoint> callAreaCentre(std::string_view entityPrefix, std::string_view callPrefix, char areaDigit);

}  // namespace zorcast
