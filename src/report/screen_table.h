#pragma once

#include "propagation/forecast.h"
#include "report/forecast_texts.h"
#include "text/colour.h"

#include <array>

namespace zorcast {

// The screen's table of the 24 hours: a header and twelve rows of 80
// columns, UTC hour r on the left and r + 12 on the right, with the colours
// they are shown in (the header light green on light blue, the rows yellow
// on the same blue).
struct ScreenTable {
    using Row = std::array<char, 80>;
    Row heading{};
    std::array<Row, hoursPerDay / 2> rows{};
    Colour headingForeground = Colour::LightGreen;
    Colour rowForeground = Colour::Yellow;
    Colour background = Colour::LightBlue;
};

ScreenTable screenTable(const Forecast& forecast);
// The same with the hours' fields made already.
ScreenTable screenTable(const Forecast& forecast, const TableFields& fields);

}  // namespace zorcast
