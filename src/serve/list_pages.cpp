#include "serve/list_pages.h"

#include "report/data_number.h"
#include "serve/html_text.h"
#include "serve/web_page.h"

namespace zorcast {
namespace {

std::string resultSection(const ListPageContent& content, WebCommand command, const char* heading) {
    std::string html;
    if (content.problem) html += problemSection(*content.problem);
    if (!content.text) return html;
    html += notesText(content.notes, "notes");
    const std::string query = queryString(givenParameters(command, content.query));
    const std::string api = command == WebCommand::Report ? "/api/report?" : "/api/outlook?";
    html += "<section id=\"result-section\">\n<h2>" + std::string(heading) + "</h2>\n<pre id=\"result\">" +
            htmlText(*content.text) + "</pre>\n";
    if (!content.svg.empty()) html += "<figure id=\"calendar\">" + std::string(inlineSvg(content.svg)) + "</figure>\n";
    // Each destination's forecast, on the same day and way round.
    if (!content.destinations.empty()) {
        html += "<p class=\"links\" id=\"destinations\">Forecasts: ";
        for (const NamedPlace& place : content.destinations) {
            QueryParameters forecast = givenParameters(WebCommand::Forecast, content.query);
            forecast.emplace_back("to", dataNumber(place.latitude) + "," + dataNumber(place.longitude));
            forecast.emplace_back("to-name", place.name);
            html += "<a href=\"/?" + htmlText(queryString(forecast)) + "\">" + htmlText(place.name) + "</a> ";
        }
        html += "</p>\n";
    }
    return html + "<p class=\"links\">As <a id=\"csv-link\" href=\"" + api + htmlText(query + "&format=csv") +
           "\">csv</a> <a id=\"json-link\" href=\"" + api + htmlText(query) + "\">json</a></p>\n</section>\n";
}

}  // namespace

std::string reportPage(const ListPageContent& content) {
    std::string html = pageStart(PageName::Report, "zorcast: the general report", content.withOutlook);
    html += "<form id=\"figures\" method=\"get\" action=\"/report\">\n" +
            dayFiguresFieldset(content.query, content.day) + "<fieldset><legend>The paths</legend>\n" +
            checkField("long-path", content.query) +
            "</fieldset>\n<button type=\"submit\">Report</button>\n</form>\n";
    html += resultSection(content, WebCommand::Report, "Every destination of the path list, best first");
    return html + pageEnd();
}

std::string outlookPage(const ListPageContent& content) {
    std::string html = pageStart(PageName::Outlook, "zorcast: the month ahead", content.withOutlook);
    const QueryParameters& query = content.query;
    html += "<form id=\"figures\" method=\"get\" action=\"/outlook\">\n<fieldset><legend>The month</legend>\n" +
            textField("activity", query, "0 very low to 4 very high") +
            textField("band", query, "e.g. 20m; blank for the FOT") +
            "<p class=\"hint\">Flux, A and Kp come from NOAA's 27-day outlook.</p>\n</fieldset>\n"
            "<fieldset><legend>The path</legend>\n" + textField("from", query, "the home station") +
            textField("from-name", query) + textField("to", query, "LAT,LON, locator or callsign") +
            textField("to-name", query) + checkField("long-path", query) +
            "</fieldset>\n<button type=\"submit\">Outlook</button>\n</form>\n";
    html += resultSection(content, WebCommand::Outlook, "The path on each day of the outlook");
    return html + pageEnd();
}

}  // namespace zorcast
