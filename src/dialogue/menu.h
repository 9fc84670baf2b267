#pragma once

#include "console/console.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorcast {

enum class MenuCommand { QuickForecast, GeneralReport, End, NewParameters, ChangeDevice, ShowMenuAgain, PathFrom };

// Only an answer of exactly one character is a command; any other answer,
// the empty one included, names the FROM end of a path.
MenuCommand menuCommandFor(std::string_view answer);

// The menu from row 8 in cyan on black (after clearing the screen when asked)
// and the FROM question on row 15; a note, if there is one, stands on row 6
// of a terminal. Nothing at end of input.
std::optional<std::string> showMenu(Console& console, bool clearFirst, std::string_view deviceName,
                                    std::string_view note = {});

}  // namespace zorcast
