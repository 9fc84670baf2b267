#pragma once

#include <string>

namespace zorcast {

// The text of zorcast --help.
std::string helpText();

}  // namespace zorcast
