// The legends of the svg pictures as librsvg draws them: every text of a
// picture (but those drawn through <use>) inside it and clear of every other
// text, and each legend's texts clear of its colour swatches.
#include "support/command_line_run.h"

#include <gtest/gtest.h>

#if __has_include(<librsvg/rsvg.h>)
#include <librsvg/rsvg.h>

#include <string>
#include <vector>

namespace zorcast {
namespace {

struct Box {
    std::string what;  // the element's text, or its kind
    double left, top, right, bottom;
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

struct Drawn {
    double width = 0, height = 0;
    std::vector<Box> texts;
    std::vector<Box> swatches;  // the legend's coloured squares and dots
};

std::string contentOf(const std::string& svg, std::size_t at) {
    const std::size_t start = svg.find('>', at) + 1;
    return svg.substr(start, svg.find("</text>", start) - start);
}

// Gives each text, and each swatch of the legend, an id of its own and asks
// librsvg where it draws them; the legend begins at the place given.
Drawn drawn(std::string svg, std::size_t legendAt) {
    Drawn result;
    struct Tagged {
        std::string id, what;
        bool swatch;
    };
    std::vector<Tagged> tagged;
    // What a <defs> holds is drawn through <use>, under other names.
    const std::size_t defsStart = svg.find("<defs>");
    const std::size_t defsEnd = svg.find("</defs>");
    for (std::size_t at = 0; (at = svg.find('<', at)) != std::string::npos; ++at) {
        if (defsStart != std::string::npos && at > defsStart && at < defsEnd) continue;
        const bool text = svg.compare(at, 6, "<text ") == 0;
        const bool swatch = at > legendAt && (svg.compare(at, 6, "<rect ") == 0 || svg.compare(at, 8, "<circle ") == 0);
        if (!text && !swatch) continue;
        const std::string id = "item" + std::to_string(tagged.size());
        tagged.push_back({id, text ? contentOf(svg, at) : svg.substr(at, 7), swatch});
        svg.insert(svg.find(' ', at) + 1, "id=\"" + id + "\" ");
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    EXPECT_NE(handle, nullptr) << (error != nullptr ? error->message : "");
    if (handle == nullptr) return result;
    gdouble width = 0, height = 0;
    EXPECT_TRUE(rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height));
    result.width = width;
    result.height = height;
    const RsvgRectangle viewport{0, 0, width, height};
    for (const Tagged& item : tagged) {
        RsvgRectangle ink{}, logical{};
        EXPECT_TRUE(rsvg_handle_get_geometry_for_layer(handle, ("#" + item.id).c_str(), &viewport, &ink, &logical,
                                                       &error))
            << item.what;
        const Box box{item.what, ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
        (item.swatch ? result.swatches : result.texts).push_back(box);
    }
    g_object_unref(handle);
    return result;
}

void expectClear(const Drawn& picture, const std::string& name) {
    ASSERT_FALSE(picture.texts.empty()) << name;
    for (std::size_t i = 0; i < picture.texts.size(); ++i) {
        const Box& a = picture.texts[i];
        if (a.what.empty()) continue;
        EXPECT_GT(a.right - a.left, 0) << name << ": \"" << a.what << "\" is not drawn";
        EXPECT_GE(a.left, 0) << name << ": \"" << a.what << "\"";
        EXPECT_LE(a.right, picture.width) << name << ": \"" << a.what << "\" runs off the picture";
        EXPECT_LE(a.bottom, picture.height) << name << ": \"" << a.what << "\" runs off the picture";
        for (std::size_t j = i + 1; j < picture.texts.size(); ++j) {
            const Box& b = picture.texts[j];
            EXPECT_FALSE(a.overlaps(b)) << name << ": \"" << a.what << "\" and \"" << b.what << "\"";
        }
        for (const Box& swatch : picture.swatches) {
            EXPECT_FALSE(a.overlaps(swatch)) << name << ": \"" << a.what << "\" and a swatch at " << swatch.left;
        }
    }
}

TEST(LegendLayout, MapLegendsDrawClearOfEachOther) {
    const std::vector<std::vector<std::string>> maps = {
        {"--show", "fot"},
        {"--show", "muf", "--projection", "equirectangular"},
        {"--show", "quality", "--to", "-33.9,-18.4", "--to-name", "CAPE TOWN, REPUBLIC OF SOUTH AFRICA"},
        {"--show", "band", "--band", "20m", "--to", "JO01", "--long-path"},
        {"--show", "band", "--band", "160m", "--projection", "equirectangular", "--to", "PM95"},
    };
    for (const std::vector<std::string>& show : maps) {
        testing::BatchRun batch;
        std::vector<std::string> arguments = {"map", "--step", "10", "--hour", "12", "--format", "svg"};
        arguments.insert(arguments.end(), show.begin(), show.end());
        batch.run(arguments);
        ASSERT_EQ(batch.status, 0) << batch.err;
        const std::string name = show[1] + (show.size() > 2 ? " " + show[2] + " " + show.back() : "");
        const std::size_t legend = batch.out.find("<g font-size=\"11\" transform=");
        ASSERT_NE(legend, std::string::npos);
        expectClear(drawn(batch.out, legend), name);
    }
}

TEST(LegendLayout, OutlookLegendsAndTitleDrawClearOfEachOther) {
    const std::string outlook = std::string(ZORCAST_TEST_DATA) + "/outlook_27do.txt";
    for (const std::vector<std::string>& show : std::vector<std::vector<std::string>>{
             {"--to", "PM95"},
             {"--to", "PM95", "--band", "40m"},
             {"--to", "-33.9,-18.4", "--to-name", "CAPE TOWN, REPUBLIC OF SOUTH AFRICA", "--band", "10m", "--long-path"},
         }) {
        testing::BatchRun batch;
        std::vector<std::string> arguments = {"outlook", "--outlook", outlook, "--activity", "2", "--format", "svg"};
        arguments.insert(arguments.end(), show.begin(), show.end());
        batch.run(arguments, false);
        ASSERT_EQ(batch.status, 0) << batch.err;
        const std::size_t lastCell = batch.out.rfind("height=\"21\"");
        ASSERT_NE(lastCell, std::string::npos);
        expectClear(drawn(batch.out, lastCell), show.back());
    }
}

}  // namespace
}  // namespace zorcast

#endif
