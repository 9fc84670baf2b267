#pragma once

#include <string_view>

namespace zorcast {

// The five-character label of an hour 0-23: " 0:00" to "23:00".
std::string_view hourLabel(int hour);

}  // namespace zorcast
