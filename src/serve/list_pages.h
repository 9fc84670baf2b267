#pragma once

#include "serve/web_page.h"
#include "serve/web_request.h"

#include "propagation/path_ends.h"

#include <optional>
#include <vector>
#include <string>

namespace zorcast {

// What the general report's page and the outlook's page show: the form as
// sent, and the command line's text of it (and, for the outlook, its svg),
// or the problem with it, or neither before the form is first sent.
struct ListPageContent {
    QueryParameters query;
    std::optional<std::string> text;
    std::string svg;
    std::optional<WebProblem> problem;
    std::vector<std::string> notes;  // what the run said beside its text, but those of the day
    DayDefaults day;
    std::vector<NamedPlace> destinations;  // the report's, each linked to its forecast
    bool withOutlook = false;
};

// The path list ranked best first, one line a destination (zorcast report --format summary).
std::string reportPage(const ListPageContent& content);

// The path on each day of the 27-day outlook (zorcast outlook), as text and as a calendar strip.
std::string outlookPage(const ListPageContent& content);

}  // namespace zorcast
