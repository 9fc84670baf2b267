#pragma once

#include <cstddef>
#include <string>

namespace zorcast {

// Every field of the hour tables is this many characters.
inline constexpr std::size_t tableTextWidth = 5;

// The five-character text of a frequency already cut to two decimals (MHz):
// the number text of value + 0.001, cut after two decimals and
// right-justified ("30.90", " 5.25", "  .50"). A value of 100 or more keeps
// all its digits and one decimal, cut, not rounded ("123.4"); a value of
// 1000 or more keeps its whole part; one that cannot fit reads "*****".
std::string tableText(float valueMHz);

// The same five characters written at out.
void writeTableText(char* out, float valueMHz);

}  // namespace zorcast
