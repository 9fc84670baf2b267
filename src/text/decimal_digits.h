#pragma once

#include <cstring>

namespace zorcast {

// The digits of each number from 00 to 99, two by two.
inline constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of a whole number so that they end where the
// text is given to end, two at a time; returns where they start.
inline char* writeDigitsEndingAt(char* end, unsigned long long value) {
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, digitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, digitPairs + 2 * value, 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

}  // namespace zorcast
