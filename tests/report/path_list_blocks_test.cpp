#include "report/path_list_blocks.h"

#include "report/device_report.h"
#include "support/forecast_fixtures.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zorcast {
namespace {

// A list of the destinations, each at its own place, the last record cut
// when asked.
std::string pathList(int destinations, bool cutAtTheEnd) {
    std::string list;
    for (int i = 0; i < destinations; ++i) {
        list += "PLACE " + std::to_string(i) + ", " + std::to_string(i * 37 % 170 - 85) + ", " +
                std::to_string(i * 53 % 360 - 180) + "\n";
    }
    if (cutAtTheEnd) list += "CUT PLACE, 12\n";
    return list;
}

struct Walked {
    BlockWalkEnd end;
    std::string text;           // the taken texts, in the order taken
    std::vector<int> blockSizes;
};

Walked walk(const std::string& list, int threads, const WordDestination& word, int mostBlocks = -1) {
    testing::ScratchFolder folder;
    folder.write("LIST.DAT", list);
    PathListWalk pathWalk;
    EXPECT_EQ(pathWalk.open("LIST.DAT"), "");
    Walked walked;
    walked.end = wordPathListInBlocks(pathWalk, testing::myStation(), testing::marchParameters(), PathKind::Short, word,
                                      [&](std::span<WordedDestination> block) {
                                          for (const WordedDestination& worded : block) walked.text += worded.text;
                                          walked.blockSizes.push_back(static_cast<int>(block.size()));
                                          return mostBlocks < 0 || static_cast<int>(walked.blockSizes.size()) < mostBlocks;
                                      },
                                      threads);
    return walked;
}

// What the walk one destination after another gives.
std::string reportsOneByOne(const std::string& list) {
    testing::ScratchFolder folder;
    folder.write("LIST.DAT", list);
    PathListWalk pathWalk;
    EXPECT_EQ(pathWalk.open("LIST.DAT"), "");
    std::string text;
    int index = 0;
    for (Forecast forecast; pathWalk.next(testing::myStation(), testing::marchParameters(), forecast) ==
                            PathListWalk::Step::Destination;) {
        text += std::to_string(index++) + ":" + deviceReportText(forecast);
    }
    return text;
}

const WordDestination deviceReport = [](const Forecast& forecast, int index) {
    return WordedDestination{std::to_string(index) + ":" + deviceReportText(forecast)};
};

TEST(PathListBlocks, GivesEveryDestinationInListOrderWhateverTheThreads) {
    struct Case {
        int destinations;
        int threads;
        bool cut;
    };
    const Case cases[] = {
        {0, 4, false},  {1, 4, false},  {15, 4, false}, {16, 4, false}, {17, 4, false},
        {300, 1, false}, {300, 2, false}, {300, 8, false}, {33, 3, true},  {0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.destinations) + " destinations on " + std::to_string(c.threads) + " threads" +
                     (c.cut ? ", cut" : ""));
        const std::string list = pathList(c.destinations, c.cut);
        const Walked walked = walk(list, c.threads, deviceReport);
        EXPECT_EQ(walked.text, reportsOneByOne(list));
        EXPECT_EQ(walked.end.how, c.cut ? BlockWalkEnd::How::Cut : BlockWalkEnd::How::EndOfList);
        if (c.cut) {
            EXPECT_EQ(walked.end.destinationsBefore, c.destinations);
            EXPECT_FALSE(walked.end.problem.empty());
        }
    }
}

TEST(PathListBlocks, ATakerThatSaysNoMoreIsGivenNothingMore) {
    const Walked walked = walk(pathList(500, false), 4, deviceReport, 2);
    EXPECT_EQ(walked.end.how, BlockWalkEnd::How::Stopped);
    ASSERT_EQ(walked.blockSizes.size(), 2u);
    const int taken = walked.blockSizes[0] + walked.blockSizes[1];
    EXPECT_EQ(reportsOneByOne(pathList(taken, false)), walked.text);
}

TEST(PathListBlocks, WordsALongListOnTheThreadsGivenAndAShortOneOnTheCallersAlone) {
    for (const int destinations : {10, 400}) {
        std::mutex mutex;
        std::set<std::thread::id> threads;
        const WordDestination word = [&](const Forecast&, int) {
            std::lock_guard<std::mutex> lock(mutex);
            threads.insert(std::this_thread::get_id());
            return WordedDestination{};
        };
        walk(pathList(destinations, false), 3, word);
        EXPECT_LE(threads.size(), destinations < 16 ? 1u : 3u) << destinations;
        if (destinations < 16) {
            EXPECT_EQ(*threads.begin(), std::this_thread::get_id());
        }
    }
}

TEST(PathListBlocks, WhatTheWordingThrowsReachesTheCaller) {
    const WordDestination word = [](const Forecast&, int index) -> WordedDestination {
        if (index == 100) throw std::runtime_error("no room");
        return {};
    };
    EXPECT_THROW(walk(pathList(400, false), 4, word), std::runtime_error);
}

}  // namespace
}  // namespace zorcast
