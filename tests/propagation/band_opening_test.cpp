#include "propagation/band_opening.h"

#include "propagation/double_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace zorcast {
namespace {

TEST(BandOpening, AgainstBandLowFotAndMuf) {
    HourRow hour;
    hour.bandLowMHz = 7;
    hour.fotMHz = 17;
    hour.mufMHz = 20;
    hour.bandHighMHz = 24;
    struct { float mhz; BandOpening opening; } cases[] = {
        {3.65f, BandOpening::BelowUsableRange}, {7.0f, BandOpening::Best},     {14.17f, BandOpening::Best},
        {17.0f, BandOpening::Best},             {18.12f, BandOpening::Fair},   {20.0f, BandOpening::Fair},
        {21.22f, BandOpening::SomeDays},        {24.0f, BandOpening::SomeDays}, {24.94f, BandOpening::Closed}};
    for (const auto& c : cases) EXPECT_EQ(bandOpening(c.mhz, hour), c.opening) << c.mhz;
}

// The daily MUF spread log-normally: open on half the days at the MUF, on 90 %
// at the FOT, more below it and fewer above; nothing is said below the band low.
TEST(OpenDays, FollowTheSpreadTheFotAndTheMufImply) {
    HourRow hour;
    hour.bandLowMHz = 5;
    hour.fotMHz = 17;
    hour.mufMHz = 20;
    hour.bandHighMHz = 24;
    struct { float mhz; std::optional<int> percent; } cases[] = {
        {3.65f, std::nullopt}, {5.0f, 100}, {15.0f, 99}, {17.0f, 90}, {20.0f, 50}, {21.22f, 32}, {24.94f, 4}, {50.2f, 0}};
    for (const auto& c : cases) EXPECT_EQ(openDaysPercent(c.mhz, hour), c.percent) << c.mhz;
    hour.fotMHz = 20;  // no spread: open up to the MUF, closed above it
    EXPECT_EQ(openDaysPercent(19.9f, hour), 100);
    EXPECT_EQ(openDaysPercent(20.1f, hour), 0);
}

// The percent found among the points where it steps up is the percent of
// the normal share itself: over random hours and frequencies, and over
// frequencies a hair either side of each step.
TEST(OpenDays, AreThePercentOfTheShareItself) {
    const auto share = [](float mhz, const HourRow& hour) {
        const double logMuf = dp::log(hour.mufMHz);
        const double spread = (logMuf - dp::log(hour.fotMHz)) / 1.2815515655446004;
        const double z = (logMuf - dp::log(static_cast<double>(mhz))) / spread;
        return static_cast<int>(std::lround(100 * 0.5 * std::erfc(-z / dp::sqrt(2.0))));
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> muf(2, 60);
    std::uniform_real_distribution<float> fotShare(0.5f, 0.99f);
    std::uniform_real_distribution<float> frequency(1, 80);
    for (int i = 0; i < 300000; ++i) {
        HourRow hour;
        hour.bandLowMHz = 1;
        hour.mufMHz = muf(random);
        hour.fotMHz = hour.mufMHz * fotShare(random);
        const float mhz = frequency(random);
        ASSERT_EQ(openDaysPercent(mhz, hour), share(mhz, hour)) << mhz << " " << hour.fotMHz << " " << hour.mufMHz;
    }
    // Near each step: the frequency whose share is a whole percent and a half, and its neighbours.
    HourRow hour;
    hour.bandLowMHz = 1;
    hour.fotMHz = 17;
    hour.mufMHz = 20;
    const auto bits = [](float value) {
        std::uint32_t pattern;
        std::memcpy(&pattern, &value, sizeof pattern);
        return pattern;
    };
    const auto value = [](std::uint32_t pattern) {
        float f;
        std::memcpy(&f, &pattern, sizeof f);
        return f;
    };
    for (int percent = 1; percent <= 99; ++percent) {
        // The highest frequency open on at least the percent of days: the share falls as the frequency grows.
        std::uint32_t open = bits(5.0f);
        std::uint32_t shut = bits(60.0f);
        while (shut - open > 1) {
            const std::uint32_t middle = open + (shut - open) / 2;
            (share(value(middle), hour) >= percent ? open : shut) = middle;
        }
        for (const std::uint32_t near : {open - 1, open, shut, shut + 1}) {
            ASSERT_EQ(openDaysPercent(value(near), hour), share(value(near), hour)) << value(near);
        }
    }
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
