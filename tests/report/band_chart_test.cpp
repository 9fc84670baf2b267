#include "report/band_chart.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

TEST(BandOpening, AgainstBandLowFotAndMuf) {
    HourRow hour;
    hour.bandLowMHz = 7;
    hour.fotMHz = 17;
    hour.mufMHz = 20;
    struct { float mhz; BandOpening opening; } cases[] = {
        {3.65f, BandOpening::BelowBandLow}, {7.0f, BandOpening::Optimum},   {14.17f, BandOpening::Optimum},
        {17.0f, BandOpening::Optimum},      {18.12f, BandOpening::Marginal}, {20.0f, BandOpening::Marginal},
        {21.22f, BandOpening::Closed}};
    for (const auto& c : cases) EXPECT_EQ(bandOpening(c.mhz, hour), c.opening) << c.mhz;
}

}  // namespace
}  // namespace zorcast
