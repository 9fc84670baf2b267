#pragma once

#include "data/home_station.h"
#include "propagation/forecast.h"
#include "report/path_list_walk.h"

#include <functional>
#include <span>
#include <string>

namespace zorcast {

// What one destination of the path list gives its report: its text, and
// a figure that ranks it where a report orders by more than the list.
struct WordedDestination {
    std::string text;
    int rank = 0;
};

// How a walk through the path list in blocks ended.
struct BlockWalkEnd {
    enum class How {
        EndOfList,  // every destination was taken
        Cut,        // a record stops short; every destination before it was taken
        Stopped,    // a terminating signal arrived, or the taker said no more
    } how = How::EndOfList;
    std::string problem;         // for a cut list: what is wrong, and on which line
    int destinationsBefore = 0;  // for a cut list: the destinations before the record
};

// Words a destination: its forecast and its place in the list (0 first).
// Runs on any of the threads, in no particular order.
using WordDestination = std::function<WordedDestination(const Forecast& forecast, int index)>;
// Takes the next block of worded destinations, in list order, on the
// calling thread; false stops the walk, and nothing more is taken.
using TakeDestinations = std::function<bool(std::span<WordedDestination> block)>;

// The walk of an opened path list with its destinations forecast and
// worded on as many threads as given (the CPUs the process may use by
// default), a block of destinations at a time, and taken in the list's
// order. The list is read, and the blocks are taken, on the calling thread;
// a few blocks ahead are worded meanwhile, so the memory stays that of a
// few blocks whatever the list's length. A list shorter than a block, and
// one from a pipe or a FIFO, is worded on the calling thread alone, each
// destination of a pipe taken before the next is read.
BlockWalkEnd wordPathListInBlocks(PathListWalk& walk, const HomeStation& home, const ForecastParameters& parameters,
                                  PathKind kind, const WordDestination& word, const TakeDestinations& take,
                                  int threads = 0);

}  // namespace zorcast
