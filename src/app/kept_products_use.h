#pragma once

#include "app/request.h"
#include "app/failure.h"
#include "fetch/kept_products.h"

#include <array>
#include <optional>
#include <string>

namespace zorcast {

// What a run takes from NOAA's kept products where the request leaves it
// out; the request itself stays as it was asked.
struct KeptTakings {
    // By DayFigure: the figures taken from the outlook or the predicted
    // solar cycle, and where from; none where the request gives the figure
    // or the bulletin is to give it.
    std::array<std::optional<float>, dayFigureCount> figures;
    std::array<FigureSource, dayFigureCount> sources{};
    std::optional<std::string> bulletinFile;  // the kept bulletin, for the figures still left out
    std::optional<std::string> outlookFile;   // the kept outlook, for the outlook command
    // With --range, the low, predicted and high flux of the date's month.
    std::optional<std::array<float, 3>> rangeFluxes;

    // The figure as the request gives it, else as taken here.
    std::optional<float> figure(const Request& request, DayFigure figure) const;
};

// Takes what a run leaves out from NOAA's products as they were fetched and
// kept: the 27-day outlook for the outlook command and for a later day it
// covers, the predicted solar cycle for a date past it (with a quiet day's
// A, K and activity where they are not given), and the day's bulletin for
// every other figure not given. With --fetch, the products are fetched first
// when the kept ones are older than 3 hours; without it nothing is fetched.
// Says once, as a note, which issue is used and how old it is (older than
// 48 hours, as a warning). Nothing kept for what the run needs is a usage
// error that names zorcast fetch and the options.
std::optional<Failure> takeKeptProducts(const Request& request, KeptTakings& taken);

// How a note names a kept product: what it is, its issue, how long ago it
// was fetched ("the Geophysical Alert Message issued 2026 Dec 23 0605 UTC,
// fetched 2 hours ago"); empty when it is not kept.
std::string keptProductName(Product product);

}  // namespace zorcast
