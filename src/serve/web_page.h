#pragma once

#include "serve/web_request.h"

#include <string>
#include <string_view>

namespace zorcast {

enum class PageName { Forecast, Report, Outlook, Other };

// The start of every page: its title, the style sheet and the links between
// the pages (the outlook's only when the server has an outlook file).
std::string pageStart(PageName current, std::string_view title, bool withOutlook);
std::string pageEnd(bool withSliderScript = false);

// The problem of a request as the page shows it, the parameter named first.
std::string problemSection(const WebProblem& problem);

// The value of a query parameter, empty when it is not given.
std::string queryField(const QueryParameters& query, std::string_view name);

// A labelled text field of a GET form, holding what was typed.
std::string textField(std::string_view label, std::string_view name, const QueryParameters& query,
                      std::string_view placeholder = {});

// The fieldset of the day's figures, common to every form.
std::string dayFiguresFieldset(const QueryParameters& query, bool fromBulletin);

// A checkbox of the form, ticked when the query has it on.
std::string checkField(std::string_view label, std::string_view name, const QueryParameters& query);

// An SVG document as it stands inside HTML: without its XML declaration.
std::string_view inlineSvg(std::string_view document);

}  // namespace zorcast
