#pragma once

#include <vector>

namespace zorcast {

// Where an item of a picture's legend stands: its x from the legend's left
// and its row, counted from 0.
struct LegendPlace {
    double x;
    int row;
};

// The items of the widths given set in rows, each row as many as fit the
// width with the gap between them.
std::vector<LegendPlace> legendPlaces(const std::vector<double>& widths, double rowWidth, double gap);

// How many rows the places take.
int legendRowCount(const std::vector<LegendPlace>& places);

}  // namespace zorcast
