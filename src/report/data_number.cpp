#include "report/data_number.h"

#include "text/number_text.h"

#include <cmath>

namespace zorcast {

namespace {

constexpr double kilometresPerMile = 1.609344;

}  // namespace

float wholeKilometres(float miles) { return static_cast<float>(std::round(miles * kilometresPerMile)); }

std::string dataNumber(float value) {
    std::string data;
    appendDataNumber(data, value);
    return data;
}

}  // namespace zorcast
