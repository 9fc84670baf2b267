#pragma once

#include "data/field_reader.h"
#include "data/home_station.h"
#include "io/data_file.h"
#include "propagation/forecast.h"

#include <optional>
#include <string>

namespace zorcast {

// The general report's way through a path list: every destination in turn,
// forecast from the home station. The console dialogue's G and the command
// line's report both walk the list through it and word its outcome each in
// their own way.
class PathListWalk {
public:
    enum class Step {
        Destination,  // a forecast for the next destination is ready
        EndOfList,    // the file ended, or the record named EOF
        Cut,          // a record stops short; problem() says where
    };

    // Opens the list; an empty text when it can be read, otherwise why not.
    // A signal that ends the wait for a FIFO's writer leaves it unopened.
    std::string open(const std::string& fileName);
    // Reads the next record and forecasts its path from the home station.
    Step next(const HomeStation& home, const ForecastParameters& parameters, Forecast& forecast,
              PathKind kind = PathKind::Short);
    // Reads the next record into the ends of its path from the home station,
    // counted as forecast: the caller forecasts it.
    Step nextPath(const HomeStation& home, PathEnds& ends);
    // What is wrong with the record that stopped the list, and on which line.
    const std::string& problem() const { return problem_; }
    // Whether the list is a plain file, there whole, rather than a pipe's
    // or a FIFO's destinations as their writer sends them.
    bool plainFile() const { return file_.plainFile(); }
    // How many destinations the walk has forecast.
    int destinationsForecast() const { return destinations_; }
    void close();

private:
    DataFile file_;
    std::optional<FieldReader> reader_;
    std::string problem_;
    int destinations_ = 0;
};

}  // namespace zorcast
