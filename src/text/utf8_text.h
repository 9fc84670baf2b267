#pragma once

#include <string>
#include <string_view>

namespace zorcast {

// The text with every byte that is not part of a well-formed UTF-8
// character (a stray continuation byte, a cut or overlong sequence, a
// surrogate, a code point beyond U+10FFFF) replaced by U+FFFD, so that
// formats that must be UTF-8 (json, svg) stay valid whatever a file held.
std::string validUtf8(std::string_view text);

}  // namespace zorcast
