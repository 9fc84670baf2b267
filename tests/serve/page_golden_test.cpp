#include "serve/web_site.h"

#include "support/command_line_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace zorcast {
namespace {

// The forecast page of a fixed request, byte for byte as kept under
// tests/data/golden; ZORCAST_REWRITE_GOLDEN=1 writes it anew instead.
const std::string testData = ZORCAST_TEST_DATA;

TEST(PageGolden, TheForecastPageOfASummerDay) {
    testing::BatchRun folder;
    ServeOptions options;
    options.ctyFile = testData + "/cty_excerpt.dat";
    WebSite site(options, 1);
    const WebAnswer page =
        site.forecastPage({{"flux", "150"}, {"a-index", "10"}, {"k-index", "3"}, {"activity", "2"}, {"field", "4"},
                           {"date", "07/04/90"}, {"to", "35.7,-139.7"}, {"to-name", "TOKYO"}, {"hour", "18"}});
    ASSERT_EQ(page.status, 200) << page.body;
    // The hour of the clock, marked in the tables and the chart, is left out of the comparison.
    std::string body = page.body;
    const std::string chartMark = "<g class=\"now\">";
    const std::size_t chartAt = body.find(chartMark);
    ASSERT_NE(chartAt, std::string::npos);
    body.erase(chartAt, body.find("</g>\n", chartAt) + 5 - chartAt);
    for (const std::string mark : {" class=\"now\""}) {
        for (std::size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at)) body.erase(at, mark.size());
    }
    const std::string golden = testData + "/golden/forecast_page_tokyo.html";
    const char* rewrite = std::getenv("ZORCAST_REWRITE_GOLDEN");
    if (rewrite != nullptr && std::string(rewrite) == "1") {
        std::ofstream(golden, std::ios::binary) << body;
        return;
    }
    EXPECT_EQ(body, testing::ScratchFolder::readFile(golden));
}

}  // namespace
}  // namespace zorcast
