#include "app/day_figures.h"

#include "data/forecast_day.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace zorcast {
namespace {

const std::string keptBulletin = std::string(ZORCAST_TEST_DATA) + "/noaa/wwv.txt";

using Figures = std::array<std::optional<float>, dayFigureCount>;
using Sources = std::array<FigureSource, dayFigureCount>;

constexpr auto Option = FigureSource::Option;
constexpr auto Bulletin = FigureSource::Bulletin;
constexpr auto Derived = FigureSource::Derived;
constexpr auto Outlook = FigureSource::Outlook;
constexpr auto Prediction = FigureSource::Prediction;
constexpr auto QuietDay = FigureSource::QuietDay;

// Each figure of the resolved day says where it came from: the request
// first, then what was taken from the kept products, then the bulletin, as
// it gives the figure or as it follows from what it says (the field from
// the A index the run uses, not the bulletin's own).
TEST(ResolveDay, EachFigureSaysWhereItCameFrom) {
    struct Case {
        const char* what;
        Figures asked;   // the request's figures
        Figures taken;   // taken from the kept outlook or prediction
        Sources takenFrom;
        bool bulletin;   // the kept bulletin gives what is still left out
        std::array<float, dayFigureCount> values;
        Sources sources;
    };
    const Case cases[] = {
        {"all asked", {150, 10, 3, 2, 4}, {}, {}, false, {150, 10, 3, 2, 4}, {Option, Option, Option, Option, Option}},
        {"all from the bulletin", {}, {}, {}, true, {148, 6, 1.33f, 2, 5},
         {Bulletin, Bulletin, Bulletin, Derived, Derived}},
        {"a later day of the outlook, the activity asked, the field following the outlook's A",
         {std::nullopt, std::nullopt, std::nullopt, 3, std::nullopt},
         {120, 20, 4, std::nullopt, std::nullopt},
         {Outlook, Outlook, Outlook},
         true,
         {120, 20, 4, 3, 3},
         {Outlook, Outlook, Outlook, Option, Derived}},
        {"past the outlook: the predicted flux and a quiet day, the flux asked over it",
         {130, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
         {std::nullopt, 5, 1, 1, 5},
         {Prediction, QuietDay, QuietDay, QuietDay, QuietDay},
         false,
         {130, 5, 1, 1, 5},
         {Option, QuietDay, QuietDay, QuietDay, QuietDay}},
    };
    for (const Case& c : cases) {
        Request request;
        request.command = Command::Forecast;
        request.date = "03/21/90";
        request.solarFlux = c.asked[0];
        request.aIndex = c.asked[1];
        request.kIndex = c.asked[2];
        request.solarActivity = c.asked[3];
        request.geomagneticField = c.asked[4];
        KeptTakings taken;
        taken.figures = c.taken;
        taken.sources = c.takenFrom;
        if (c.bulletin) taken.bulletinFile = keptBulletin;
        ResolvedDay day;
        const std::optional<Failure> failure = resolveDay(request, taken, HomeStation{}, day);
        ASSERT_FALSE(failure) << c.what << ": " << failure->sentence;
        for (const DayFigureRow& row : dayFigureRows()) {
            const auto at = static_cast<std::size_t>(row.figure);
            EXPECT_EQ(day.parameters.*row.value, c.values[at]) << c.what << ": " << row.what;
            EXPECT_EQ(day.parameters.sourceOf(row.figure), c.sources[at]) << c.what << ": " << row.what;
        }
        EXPECT_EQ(day.parameters.forecastDate, "03/21/90") << c.what;
    }
}

// A figure that neither the request, the kept products nor a bulletin gives
// is a usage error that names its option, as the parameter it is about.
TEST(ResolveDay, AFigureGivenByNoneNamesItsOption) {
    Request request;
    request.command = Command::Forecast;
    request.date = "03/21/90";
    request.solarFlux = 150;
    request.aIndex = 10;
    request.kIndex = 3;
    request.geomagneticField = 4;
    ResolvedDay day;
    const std::optional<Failure> failure = resolveDay(request, KeptTakings{}, HomeStation{}, day);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->status, 2);
    EXPECT_EQ(failure->parameter, "activity");
    EXPECT_EQ(failure->sentence, "give the solar activity with --activity");
}

}  // namespace
}  // namespace zorcast
