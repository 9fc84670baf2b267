#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zorcast {

// Puts a field into a row of fixed width at its column (counted from 1);
// the tables' fields all have fixed widths, so rows are filled in place.
inline void placeField(std::string& row, int column, std::string_view field) {
    std::copy(field.begin(), field.end(), row.begin() + (column - 1));
}

template <std::size_t width>
void placeField(std::string& row, int column, const std::array<char, width>& field) {
    std::copy(field.begin(), field.end(), row.begin() + (column - 1));
}

}  // namespace zorcast
