#include "app/kept_products_use.h"

#include "app/notes.h"
#include "data/forecast_day.h"
#include "data/outlook_file.h"
#include "fetch/download.h"
#include "fetch/fetch_products.h"
#include "fetch/solar_cycle.h"
#include "io/data_file.h"
#include "io/signal_watch.h"
#include "io/system_date.h"
#include "propagation/forecast_parameters.h"
#include "report/data_number.h"
#include "text/forecast_date.h"

#include <algorithm>
#include <chrono>
#include <sstream>

namespace zorcast {
namespace {

using namespace std::chrono_literals;

constexpr auto refreshAge = 3h;  // --fetch fetches again when the kept copies are older

// A quiet day's figures, for a date past the outlook.
constexpr float quietAIndex = 5;
constexpr float quietKIndex = 1;
constexpr float quietActivity = 1;  // low
constexpr float quietField = 5;

std::string keptBytes(Product product) { return keptText(product).bytes; }

// How the note names a kept product: what it is, its issue, its age.
std::string keptName(Product product, std::chrono::seconds age) {
    const std::string issued = issuedText(keptBytes(product));
    return factsOf(product).name + (issued.empty() ? std::string() : " issued " + issued) + ", fetched " +
           ageText(age) + " ago";
}

int dayNumber(const CalendarDate& date) { return date.year * 400 + date.month * 32 + date.day; }

// Gives the figure its value where the request leaves it out, and says where it came from.
void fillIn(const Request& line, KeptTakings& taken, DayFigure figure, float fill, FigureSource source) {
    if (taken.figure(line, figure)) return;
    const auto at = static_cast<std::size_t>(figure);
    taken.figures[at] = fill;
    taken.sources[at] = source;
}

bool figuresMissing(const Request& line, const KeptTakings& taken) {
    for (const DayFigureRow& row : dayFigureRows()) {
        if (!taken.figure(line, row.figure)) return true;
    }
    return false;
}

Failure nothingKept(const std::string& what) {
    return usageFailure("flux", what + "; give the day's figures with --flux, --a-index, --k-index, --activity and "
                                       "--field, or --bulletin FILE, or run zorcast fetch to keep NOAA's");
}

// The day of the kept outlook that the date is, if it covers it; whether it covers anything later.
std::optional<OutlookDay> outlookDayOf(const CalendarDate& date, bool& laterThanOutlook) {
    laterThanOutlook = false;
    if (!keptAge(Product::Outlook)) return std::nullopt;
    std::istringstream text(keptBytes(Product::Outlook));
    const OutlookReading reading = readOutlook(text);
    if (!reading.problem.empty() || reading.days.empty()) return std::nullopt;
    for (const OutlookDay& day : reading.days) {
        if (dayNumber(day.date) == dayNumber(date)) return day;
    }
    laterThanOutlook = dayNumber(date) > dayNumber(reading.days.back().date);
    return std::nullopt;
}

}  // namespace

std::optional<float> KeptTakings::figure(const Request& request, DayFigure figure) const {
    if (const std::optional<float> asked = request.figure(figure)) return asked;
    return figures[static_cast<std::size_t>(figure)];
}

std::string keptProductName(Product product) {
    const std::optional<std::chrono::seconds> age = keptAge(product);
    return age ? keptName(product, *age) : std::string();
}

std::optional<Failure> takeKeptProducts(const Request& line, KeptTakings& taken) {
    const bool dayCommand = line.command == Command::Forecast || line.command == Command::Report ||
                            line.command == Command::Map || line.command == Command::Now;
    const bool wantsFigures = dayCommand && !line.bulletinFile && figuresMissing(line, taken);
    const bool wantsOutlook = line.command == Command::Outlook && !line.outlookFile;
    if (line.range && !wantsFigures) return usageFailure("range", "--range goes with a date past the kept 27-day outlook");
    if (!wantsFigures && !wantsOutlook) return std::nullopt;
    if (line.fetchFirst) {
        const std::vector<FetchResult> results =
            fetchWhenOlderThan(refreshAge, line.fetchSource, std::chrono::seconds(line.fetchTimeoutSeconds),
                               [] { return caughtSignal() != 0; });
        if (const std::string warning = plainHttpWarning(line.fetchSource); !warning.empty() && !results.empty()) {
            sayNote("warning: " + warning);
        }
        for (const FetchResult& result : results) {
            if (!result.problem.empty() && !result.stopped) {
                sayNote(factsOf(result.product).name + std::string(" could not be fetched from ") + result.url + ": " +
                        result.problem + "; " + whatStays(result));
            }
        }
        if (caughtSignal() != 0) return Failure{128 + caughtSignal(), "", ""};
    }
    if (wantsOutlook) {
        const std::optional<std::chrono::seconds> age = keptAge(Product::Outlook);
        if (!age) {
            return usageFailure("outlook", "outlook needs --outlook FILE, NOAA's 27-day outlook table (27DO.txt), or "
                                           "a kept one: run zorcast fetch");
        }
        taken.outlookFile = keptPath(Product::Outlook);
        sayNote("using " + keptName(Product::Outlook, *age));
        return std::nullopt;
    }

    // A later day: the outlook's figures for it, or past the outlook the predicted flux.
    const std::optional<CalendarDate> date = line.date ? calendarDay(*line.date) : std::nullopt;
    const CalendarDate today = localSystemDate();
    if (date && dayNumber(*date) > dayNumber(today)) {
        bool laterThanOutlook = false;
        if (const std::optional<OutlookDay> day = outlookDayOf(*date, laterThanOutlook); day && !line.range) {
            const std::optional<std::chrono::seconds> age = keptAge(Product::Outlook);
            fillIn(line, taken, DayFigure::SolarFlux, std::max(day->solarFlux, lowestModelFlux), FigureSource::Outlook);
            fillIn(line, taken, DayFigure::AIndex, day->aIndex, FigureSource::Outlook);
            fillIn(line, taken, DayFigure::KIndex, day->kIndex, FigureSource::Outlook);
            sayNote("the flux, A and Kp of " + *line.date + " are those of " + keptName(Product::Outlook, *age));
        } else if (laterThanOutlook || !keptAge(Product::Outlook)) {
            const std::optional<std::chrono::seconds> age = keptAge(Product::SolarCycle);
            const SolarCycleReading cycle = age ? readSolarCycle(keptBytes(Product::SolarCycle)) : SolarCycleReading{};
            const std::optional<PredictedMonth> month = predictionFor(cycle.months, *date);
            if (!month) return nothingKept("nothing kept of NOAA's outlook or predicted solar cycle covers " + *line.date);
            const float predicted = std::max(month->solarFlux, lowestModelFlux);
            fillIn(line, taken, DayFigure::SolarFlux, predicted, FigureSource::Prediction);
            fillIn(line, taken, DayFigure::AIndex, quietAIndex, FigureSource::QuietDay);
            fillIn(line, taken, DayFigure::KIndex, quietKIndex, FigureSource::QuietDay);
            fillIn(line, taken, DayFigure::SolarActivity, quietActivity, FigureSource::QuietDay);
            fillIn(line, taken, DayFigure::GeomagneticField, quietField, FigureSource::QuietDay);
            if (line.range) {
                taken.rangeFluxes = std::array<float, 3>{std::max(month->lowFlux, lowestModelFlux), predicted,
                                                        std::max(month->highFlux, lowestModelFlux)};
            }
            sayNote("the flux " + dataNumber(predicted) + " is the predicted 10.7 cm flux of " + *line.date +
                    "'s month (low " + dataNumber(month->lowFlux) + ", high " + dataNumber(month->highFlux) + ") in " +
                    keptName(Product::SolarCycle, *age) + "; A 5, K 1, low activity and a quiet field stand for a "
                    "quiet day where not given");
            return std::nullopt;
        }
    }
    if (line.range) return usageFailure("range", "--range goes with a date past the kept 27-day outlook");
    if (!figuresMissing(line, taken)) return std::nullopt;
    const std::optional<std::chrono::seconds> age = keptAge(Product::Bulletin);
    if (!age) return nothingKept("no bulletin is given or kept");
    taken.bulletinFile = keptPath(Product::Bulletin);
    const std::optional<std::chrono::seconds> figuresAge = keptFiguresAge(Product::Bulletin);
    if (*age > staleAge) {
        sayNote("warning: using " + keptName(Product::Bulletin, *age) + "; run zorcast fetch for today's");
    } else if (figuresAge && *figuresAge > staleAge) {
        // Fetched lately, but the issue itself is old: the source has not moved on.
        sayNote("warning: using " + keptName(Product::Bulletin, *age) + ", an issue " + ageText(*figuresAge) +
                " old; run zorcast fetch for today's");
    } else {
        sayNote("using " + keptName(Product::Bulletin, *age));
    }
    return std::nullopt;
}

}  // namespace zorcast
