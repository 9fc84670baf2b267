// Any 32-bit value: its number text is never empty, starts with a blank or
// a minus sign, reads back to within its seven digits and is the text of
// printf's correctly rounded digits; its table text is the number text cut
// as the table's rules read.
#include "text/table_text.h"
#include "text/number_text.h"
#include "support/reference_number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float)) return 0;
    float value;
    std::memcpy(&value, data, sizeof value);

    const std::string inner = zorcast::formatNumber(value, zorcast::NumberForm::Inner);
    const std::string item = zorcast::formatNumber(value, zorcast::NumberForm::LineItem);
    if (inner.size() < 2 || item != inner + " ") std::abort();
    if (inner[0] != ' ' && inner[0] != '-') std::abort();
    if (inner != zorcast::testing::referenceNumberText(value, zorcast::NumberForm::Inner)) std::abort();
    std::string machine;
    zorcast::appendDataNumber(machine, value);
    if (machine != zorcast::testing::referenceDataNumber(value)) std::abort();
    if (std::isfinite(value)) {
        const double back = std::strtod(inner.c_str(), nullptr);
        if (std::fabs(back - value) > 5e-7 * std::fabs(double{value})) std::abort();
    }
    if (zorcast::tableText(value) != zorcast::testing::referenceTableText(value)) std::abort();
    return 0;
}
