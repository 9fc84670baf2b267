#include "report/svg_legend.h"

namespace zorcast {

std::vector<LegendPlace> legendPlaces(const std::vector<double>& widths, double rowWidth, double gap) {
    std::vector<LegendPlace> places;
    double x = 0;
    int row = 0;
    for (double width : widths) {
        if (x > 0 && x + width > rowWidth) {
            x = 0;
            ++row;
        }
        places.push_back({x, row});
        x += width + gap;
    }
    return places;
}

int legendRowCount(const std::vector<LegendPlace>& places) { return places.empty() ? 0 : places.back().row + 1; }

}  // namespace zorcast
