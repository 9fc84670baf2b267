#pragma once

#include <string>
#include <string_view>

namespace zorcast {

// A name as it may be shown on the screen or sent to the printer: control
// characters (codes below 32, and 127), the escape character among them,
// become "?", so that no name can drive the terminal or the printer.
std::string printableText(std::string_view text);

}  // namespace zorcast
