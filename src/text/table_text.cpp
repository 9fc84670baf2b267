#include "text/table_text.h"

#include "text/decimal_digits.h"
#include "text/number_text.h"

#include <cstring>
#include <string_view>

namespace zorcast {
namespace {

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
bool writeHundredths(double nudged, char* out) {
    if (!(nudged >= 0 && nudged < 99.995)) return false;
    const double hundredths = nudged * 100;
    const double whole = static_cast<double>(static_cast<int>(hundredths));  // the floor of a positive value
    if (hundredths - whole < 0.01 || hundredths - whole > 0.99) return false;
    const int cut = static_cast<int>(whole);
    const int hundreds = cut / 100;
    out[0] = cut >= 1000 ? static_cast<char>('0' + hundreds / 10) : ' ';
    out[1] = cut >= 100 ? static_cast<char>('0' + hundreds % 10) : ' ';
    out[2] = '.';
    std::memcpy(out + 3, digitPairs + 2 * (cut % 100), 2);
    return true;
}

// The text by the rules as they read, from the number text of the nudged
// value; rare, so kept out of the way of the quick path.
[[gnu::noinline]] std::string cutNumberText(float nudged) {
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

}  // namespace

void writeTableText(char* out, float valueMHz) {
    const float nudged = static_cast<float>(double{valueMHz} + textNudge);
    if (writeHundredths(nudged, out)) return;
    std::memcpy(out, cutNumberText(nudged).data(), tableTextWidth);
}

std::string tableText(float valueMHz) {
    std::string text(tableTextWidth, ' ');
    writeTableText(text.data(), valueMHz);
    return text;
}

}  // namespace zorcast
