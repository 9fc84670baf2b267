#pragma once

#include <string_view>

namespace zorcast {

// The coefficient files of the ionosphere's maps as NTIA/ITS distribute
// them (data/ionosphere/), built into the program: one text a month
// (coeff01.asc to coeff12.asc, January first) and the two foF2 maps, CCIR's
// and URSI-88's, every month in one text.
extern const std::string_view ccirMonthText[12];
extern const std::string_view ccirFoF2Text;
extern const std::string_view ursiFoF2Text;

}  // namespace zorcast
