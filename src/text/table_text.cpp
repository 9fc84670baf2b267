#include "text/table_text.h"

#include "text/number_text.h"

#include <cmath>
#include <string_view>

namespace zorcast {
namespace {

constexpr std::size_t tableTextWidth = 5;
constexpr float textNudge = 0.001f;  // makes sure two decimals are there to keep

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
    const double whole = std::floor(hundredths);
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

}  // namespace zorcast
