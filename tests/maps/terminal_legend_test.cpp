#include "maps/terminal_map.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zorcast {
namespace {

MapRequest request(MapShow show, PathKind kind, bool withTo) {
    MapRequest r;
    r.parameters.solarFlux = 150;
    r.parameters.month = 3;
    r.parameters.day = 21;
    r.from = NamedPlace{"HOME", 44.98f, 93.27f};
    if (withTo) r.to = NamedPlace{"TOKYO", 35.7f, -139.7f};
    r.hours = {0};
    r.stepDeg = 10;
    r.threads = 2;
    r.show = std::move(show);
    r.kind = kind;
    return r;
}

std::vector<std::string> frameLines(const MapRequest& r, bool colour, TerminalArea area) {
    std::string out;
    EXPECT_TRUE(writeTerminalMap(r, colour, area, [&](std::string_view text) {
        out += text;
        return true;
    }));
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A line as the terminal shows it: without its escape sequences, each
// character of UTF-8 one column.
std::string shown(const std::string& line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\x1b') {
            i = line.find('m', i);
        } else if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
            text += static_cast<unsigned char>(line[i]) < 0x80 ? line[i] : '#';
        }
    }
    return text;
}

// At 80 columns the legend holds every class of the scale, and then the
// night and the marks as far as the row has room.
TEST(TerminalMapLegend, EveryClassAtEightyColumns) {
    const MapShow fot;
    const MapShow quality{MapQuantity::Quality, 0, ""};
    const MapShow band = *bandShow("20m");
    struct Case {
        MapShow show;
        PathKind kind;
        bool withTo, colour;
        const char* legend;
    } cases[] = {
        {fot, PathKind::Short, true, true,
         "00Z FOT MHz: ##0-5##5-10##10-15##15-20##20-25##25-30##30-35##35+#NIGHT *FROM +TO"},
        {fot, PathKind::Short, false, false,
         "00Z FOT MHz: A0-5 B5-10 C10-15 D15-20 E20-25 F25-30 G30-35 H35+ 1-8=NIGHT *FROM"},
        {fot, PathKind::Long, true, true, "00Z FOT LONG PATH MHz: ##0-5##5-10##10-15##15-20##20-25##25-30##30-35##35+#NIGHT"},
        {fot, PathKind::Long, false, false,
         "00Z FOT LONG PATH MHz: A0-5 B5-10 C10-15 D15-20 E20-25 F25-30 G30-35 H35+"},
        {quality, PathKind::Short, true, true, "00Z SIGNAL QUALITY %: ##BELOW ##20-40 ##40-60 ##60-80 ##80+ #NIGHT *FROM +TO"},
        {quality, PathKind::Long, true, false,
         "00Z SIGNAL QUALITY LONG PATH %: ABELOW B20-40 C40-60 D60-80 E80+ 1-5=NIGHT *FROM"},
        {band, PathKind::Short, true, false, "00Z 20m BAND: ACLOSED BBELOW CSOME DFAIR EBEST DIGIT=NIGHT *FROM +TO"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = frameLines(request(c.show, c.kind, c.withTo), c.colour, TerminalArea{});
        ASSERT_EQ(lines.size(), 24u);
        EXPECT_EQ(shown(lines.back()), c.legend);
        for (const std::string& line : lines) EXPECT_LE(shown(line).size(), 80u) << c.legend;
    }
}

// However large the terminal, the frame is at most the largest map; no
// smaller than the smallest either.
TEST(TerminalMapFrame, BetweenTheSmallestAndTheLargest) {
    struct Case {
        TerminalArea area;
        std::size_t columns, rows;
    } cases[] = {
        {{60000, 60000}, 500, 250},
        {{8000, 100}, 500, 100},
        {{120, 8000}, 120, 250},
        {{60, 19}, 80, 24},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = frameLines(request(MapShow{}, PathKind::Short, false), false, c.area);
        EXPECT_EQ(lines.size(), c.rows) << c.area.columns << "x" << c.area.rows;
        EXPECT_EQ(lines.front().size(), c.columns) << c.area.columns << "x" << c.area.rows;
    }
}

}  // namespace
}  // namespace zorcast
