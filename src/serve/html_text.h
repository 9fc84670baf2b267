#pragma once

#include "serve/web_request.h"

#include <string>
#include <string_view>

namespace zorcast {

// The text as HTML shows it, in an element or in a quoted attribute: & < >
// " and ' written as references, control characters other than tab and
// line end as "?", and bytes that are no UTF-8 as U+FFFD.
std::string htmlText(std::string_view text);

// The text as one value of a URL's query: every byte but letters, digits
// and - . _ ~ percent-encoded.
std::string queryValue(std::string_view text);

// name=value&name=value, each encoded; empty for no parameters.
std::string queryString(const QueryParameters& parameters);

}  // namespace zorcast
