#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace zorcast {

// Puts a field into a row of fixed width at its column (counted from 1);
// the tables' fields all have fixed widths, so rows are filled in place.
inline void placeField(std::string& row, int column, std::string_view field) {
    std::copy(field.begin(), field.end(), row.begin() + (column - 1));
}

// The same for a field whose width is known where it is made; a row of a
// character array.
template <std::size_t width>
void placeField(char* row, int column, const std::array<char, width>& field) {
    std::memcpy(row + (column - 1), field.data(), width);
}

template <std::size_t width>
void placeField(std::string& row, int column, const std::array<char, width>& field) {
    placeField(row.data(), column, field);
}

}  // namespace zorcast
