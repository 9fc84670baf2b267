#include "propagation/frequency_table.h"

#include "console/number_text.h"
#include "propagation/angle_constants.h"
#include "propagation/muf_model.h"

#include <cmath>

namespace zorcast {
namespace {

constexpr std::size_t tableTextWidth = 5;
constexpr float textNudge = 0.001f;  // makes sure two decimals are there to keep
constexpr float fotShare = 85;       // percent of the corrected MUF

float floorToHundredths(double value) { return static_cast<float>(std::floor(value * 100) / 100); }

std::string rightJustified(const std::string& digits) {
    return std::string(tableTextWidth - digits.size(), ' ') + digits;
}

}  // namespace

std::string tableText(float valueMHz) {
    const std::string text = formatNumber(static_cast<float>(double{valueMHz} + textNudge), NumberForm::Inner);
    // The leading blank of a positive number is only room; a minus sign counts.
    const std::string body = text[0] == ' ' ? text.substr(1) : text;
    const std::size_t point = body.find('.');
    if (point == std::string::npos || body.find('E') != std::string::npos) {
        return body.size() <= tableTextWidth && body.find('E') == std::string::npos ? rightJustified(body) : "*****";
    }
    for (std::size_t decimals : {2, 1}) {
        const std::string cut = body.substr(0, point + 1 + decimals);
        if (cut.size() <= tableTextWidth) return rightJustified(cut);
    }
    const std::string whole = body.substr(0, point);
    return whole.size() <= tableTextWidth ? rightJustified(whole) : "*****";
}

void buildHourlyTable(RadioPath& path, const ForecastParameters& parameters, HourlyTable& table) {
    path.toLatitudeRad = static_cast<float>(double{path.toLatitude} * radiansPerDegree);
    path.toLongitudeRad = static_cast<float>(double{path.toLongitude} * radiansPerDegree);

    const MufModel model = prepareMufModel(path, parameters);
    const double loss = path.lossScore;
    // The usable range widens as the loss score falls.
    const double upperShare = std::pow((98 - loss) / 98, 3) + 1;
    const double lowerShare = std::sqrt(loss / 98);
    for (int hour = 1; hour <= hoursPerDay; ++hour) {
        float muf = evaluateMufModel(model, static_cast<float>(hour));
        muf = static_cast<float>(muf + 1.5 * std::log(double{muf}));
        muf = floorToHundredths(muf);

        HourRow& row = table[(hour + 1) % hoursPerDay];
        row.muf = tableText(muf);
        row.fot = tableText(static_cast<float>(std::floor(double{muf} * fotShare) / 100));
        row.bandHigh = tableText(floorToHundredths(upperShare * muf));
        row.bandLow = tableText(static_cast<float>(std::floor(lowerShare * muf * fotShare) / 100));
    }
}

}  // namespace zorcast
