#include "propagation/frequency_table.h"

#include "console/number_text.h"
#include "propagation/angle_constants.h"
#include "propagation/double_math.h"
#include "propagation/muf_model.h"

#include <string_view>

namespace zorcast {
namespace {

constexpr std::size_t tableTextWidth = 5;
constexpr float textNudge = 0.001f;  // makes sure two decimals are there to keep
constexpr float fotShare = 85;       // percent of the corrected MUF

float floorToHundredths(double value) { return static_cast<float>(dp::floor(value * 100) / 100); }

std::string rightJustified(std::string_view digits) {
    std::string text(tableTextWidth - digits.size(), ' ');
    text += digits;
    return text;
}

// The text of an everyday value from 0 to 99.99 without building its number
// text: seven significant digits leave at least four decimals there, so the
// cut after two decimals is the floor of the hundredths unless the value
// lies within a ten-thousandth of a cut.
bool hundredthsText(double nudged, std::string& text) {
    if (!(nudged >= 0 && nudged < 99.995)) return false;
    const double hundredths = nudged * 100;
    const double whole = dp::floor(hundredths);
    if (hundredths - whole < 0.01 || hundredths - whole > 0.99) return false;
    const int cut = static_cast<int>(whole);
    text = "  .00";
    text[4] = static_cast<char>('0' + cut % 10);
    text[3] = static_cast<char>('0' + cut / 10 % 10);
    if (cut >= 100) text[1] = static_cast<char>('0' + cut / 100 % 10);
    if (cut >= 1000) text[0] = static_cast<char>('0' + cut / 1000);
    return true;
}

}  // namespace

std::string tableText(float valueMHz) {
    const float nudged = static_cast<float>(double{valueMHz} + textNudge);
    std::string fast;
    if (hundredthsText(nudged, fast)) return fast;
    const std::string text = formatNumber(nudged, NumberForm::Inner);
    // The leading blank of a positive number is only room; a minus sign counts.
    std::string_view body = text;
    if (body[0] == ' ') body.remove_prefix(1);
    const std::size_t point = body.find('.');
    if (body.find('E') != std::string_view::npos) return "*****";
    if (point == std::string_view::npos) return body.size() <= tableTextWidth ? rightJustified(body) : "*****";
    for (std::size_t decimals : {2, 1}) {
        const std::string_view cut = body.substr(0, point + 1 + decimals);
        if (cut.size() <= tableTextWidth) return rightJustified(cut);
    }
    const std::string_view whole = body.substr(0, point);
    return whole.size() <= tableTextWidth ? rightJustified(whole) : "*****";
}

void buildHourlyTable(RadioPath& path, const ForecastParameters& parameters, HourlyTable& table) {
    path.toLatitudeRad = static_cast<float>(double{path.toLatitude} * radiansPerDegree);
    path.toLongitudeRad = static_cast<float>(double{path.toLongitude} * radiansPerDegree);

    const MufModel model = prepareMufModel(path, parameters);
    const double loss = path.lossScore;
    // The usable range widens as the loss score falls.
    const double upperShare = dp::pow((98 - loss) / 98, 3) + 1;
    const double lowerShare = dp::sqrt(loss / 98);
    for (int hour = 1; hour <= hoursPerDay; ++hour) {
        float muf = evaluateMufModel(model, static_cast<float>(hour));
        muf = static_cast<float>(muf + 1.5 * dp::log(double{muf}));
        muf = floorToHundredths(muf);

        HourRow& row = table[(hour + 1) % hoursPerDay];
        row.muf = tableText(muf);
        row.fot = tableText(static_cast<float>(dp::floor(double{muf} * fotShare) / 100));
        row.bandHigh = tableText(floorToHundredths(upperShare * muf));
        row.bandLow = tableText(static_cast<float>(dp::floor(lowerShare * muf * fotShare) / 100));
    }
}

}  // namespace zorcast
