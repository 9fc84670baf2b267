#include "support/command_line_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zorcast {
namespace {

using testing::BatchRun;

// The items of the json array that follows the key in the text: ["a", "b"] or [1, null].
std::vector<std::string> arrayAfter(const std::string& text, const std::string& key) {
    const std::size_t start = text.find("\"" + key + "\": [");
    if (start == std::string::npos) return {};
    const std::size_t open = text.find('[', start) + 1;
    std::string items = text.substr(open, text.find(']', open) - open);
    std::vector<std::string> out;
    std::istringstream in(items);
    for (std::string item; std::getline(in, item, ',');) {
        while (!item.empty() && (item.front() == ' ' || item.front() == '"')) item.erase(0, 1);
        while (!item.empty() && item.back() == '"') item.pop_back();
        out.push_back(item);
    }
    return out;
}

// Each place's line of zorcast now is what its forecast says: at every hour
// the highest band of the class "best", with that band's share of open days.
TEST(Now, EqualsTheForecastsItSummarises) {
    BatchRun batch;
    batch.run({"now", "--hour", "20", "--format", "csv"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const auto rows = testing::readCsv(batch.out);
    ASSERT_EQ(rows.size(), 1u + 3 * 13);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"rank", "name", "latitude", "longitude", "longitude_east", "utc_hour",
                                                 "band", "open_days_percent"}));
    const char* bands[] = {"160m", "80m", "60m", "40m", "30m", "20m", "17m", "15m", "12m", "10m", "6m"};
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::vector<std::string>& r = rows[row];
        BatchRun single;
        single.run({"forecast", "--to", r[2] + "," + r[3], "--format", "json"});
        ASSERT_EQ(single.status, 0) << single.err;
        const int hour = std::stoi(r[5]);
        std::string best;
        std::string share;
        for (const char* band : bands) {
            const std::size_t line = single.out.find(std::string("{\"band\": \"") + band + "\"");
            ASSERT_NE(line, std::string::npos);
            const std::string text = single.out.substr(line, single.out.find('\n', line) - line);
            if (arrayAfter(text, "verdicts")[static_cast<std::size_t>(hour)] == "best") {
                best = band;
                share = arrayAfter(text, "open_days_percent")[static_cast<std::size_t>(hour)];
            }
        }
        EXPECT_EQ(r[6], best) << r[1] << " at " << hour;
        EXPECT_EQ(r[7], share) << r[1] << " at " << hour;
    }
    // Ranked: the first hour's band is never higher further down.
    const auto metres = [](const std::string& band) { return band.empty() ? 1000 : std::stoi(band); };
    for (std::size_t place = 1; place < 3; ++place) {
        EXPECT_LE(metres(rows[1 + 13 * (place - 1)][6]), metres(rows[1 + 13 * place][6]));
    }
}

TEST(Now, OneScreenAndTheWaysToNameThePlaces) {
    BatchRun batch;
    batch.run({"now", "--hour", "6"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_TRUE(batch.out.starts_with("OPEN FROM MY STATION AT 06 UTC, 03/21/90, AND THE 12 HOURS AFTER\n"));
    std::istringstream lines(batch.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_LE(count, 24);
    batch.run({"now", "--to", "JO01", "--to", "PM95", "--band", "20m", "--hour", "6", "--format", "json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("\"name\": \"JO01\""), std::string::npos);
    EXPECT_NE(batch.out.find("\"name\": \"PM95\""), std::string::npos);
    EXPECT_TRUE(testing::JsonChecker(batch.out).valid());
    batch.run({"now", "--prefixes", "--cty", std::string(ZORCAST_TEST_DATA) + "/cty_excerpt.dat", "--format", "csv"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(testing::readCsv(batch.out).size(), 1u + 19 * 13);
    batch.run({"now", "--band", "7m"});
    EXPECT_EQ(batch.status, 2);
}

}  // namespace
}  // namespace zorcast
