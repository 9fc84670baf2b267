// Any line as an answer to a one- or two-number question: an accepted
// answer holds finite numbers that read back from the text typed.
#include "text/number_answer.h"
#include "text/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    for (int count : {1, 2}) {
        const std::optional<zorcast::NumberAnswer> numbers = zorcast::parseNumberAnswer(answer, count);
        if (numbers && (!std::isfinite(numbers->first) || !std::isfinite(numbers->second))) std::abort();
    }
    const std::optional<float> value = zorcast::parseNumber(answer);
    if (value) {
        // A plain decimal reads the same as the leading number of its text.
        if (*value != zorcast::leadingNumberValue(answer)) std::abort();
    }
    if (!std::isfinite(zorcast::leadingNumberValue(answer))) std::abort();
    return 0;
}
