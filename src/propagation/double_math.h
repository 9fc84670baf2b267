#pragma once

#include <cmath>

// Every formula of the model is evaluated in double precision, also where its
// inputs are 32-bit fields. These functions take double only, so a float
// argument is widened instead of choosing the single-precision overload of
// <cmath> (std::sin of a float is computed in float).
namespace zorcast::dp {

inline double sin(double x) { return std::sin(x); }
inline double cos(double x) { return std::cos(x); }
inline double atan(double x) { return std::atan(x); }
inline double sqrt(double x) { return std::sqrt(x); }
inline double exp(double x) { return std::exp(x); }
inline double log(double x) { return std::log(x); }
inline double pow(double x, double y) { return std::pow(x, y); }
inline double fabs(double x) { return std::fabs(x); }
inline double floor(double x) { return std::floor(x); }

}  // namespace zorcast::dp
