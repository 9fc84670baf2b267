#include "propagation/band_opening.h"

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

TEST(BestBand, IsTheHighestFromTheBandLowUpToTheFot) {
    struct {
        float low, fot, muf;
        const char* best;  // nullptr: no band
    } cases[] = {{7, 17, 20, "20m"},     {7, 21.5f, 25, "15m"},  {7, 14.17f, 20, "20m"}, {3, 14.16f, 20, "30m"},
                 {1, 60, 70, "6m"},      {1, 1.8f, 3, nullptr},  {15, 18, 25, nullptr},  {15, 18.2f, 25, "17m"},
                 {30, 40, 45, nullptr},  {1.5f, 2, 2.5f, "160m"}};
    for (const auto& c : cases) {
        HourRow hour;
        hour.bandLowMHz = c.low;
        hour.fotMHz = c.fot;
        hour.mufMHz = c.muf;
        const std::optional<AmateurBand> best = bestBand(hour);
        if (c.best == nullptr) {
            EXPECT_FALSE(best.has_value()) << c.fot;
        } else {
            ASSERT_TRUE(best.has_value()) << c.fot;
            EXPECT_STREQ(best->name, c.best) << c.fot;
        }
    }
}

}  // namespace
}  // namespace zorcast
