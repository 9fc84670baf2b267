#include "report/path_list_walk.h"

#include "data/path_list_file.h"
#include "io/data_file.h"

namespace zorcast {

std::string PathListWalk::open(const std::string& fileName) {
    close();
    const std::string problem = file_.open(fileName);
    if (!problem.empty()) return problem;
    reader_.emplace(file_.stream());
    return {};
}

PathListWalk::Step PathListWalk::next(const HomeStation& home, const ForecastParameters& parameters,
                                      Forecast& forecast, PathKind kind) {
    PathEnds ends;
    const Step step = nextPath(home, ends);
    if (step == Step::Destination) forecast = computeForecast(parameters, ends, home.timeZoneOffset, kind);
    return step;
}

PathListWalk::Step PathListWalk::nextPath(const HomeStation& home, PathEnds& ends) {
    if (!reader_) return Step::EndOfList;
    const PathListReading reading = readPathListRecord(*reader_);
    if (reading.status != PathListReading::Status::Record && file_.readFailed() && !file_.interrupted()) {
        problem_ = "it cannot be read after " + std::to_string(destinations_) + " destinations (" +
                   file_.readErrorText() + ")";
        return Step::Cut;
    }
    if (reading.status == PathListReading::Status::EndOfList) return Step::EndOfList;
    if (reading.status == PathListReading::Status::Cut) {
        problem_ = reading.problem;
        return Step::Cut;
    }
    ends = {{home.name, home.latitude, home.longitude},
            {reading.record.name, reading.record.latitude, reading.record.longitude}};
    ++destinations_;
    return Step::Destination;
}

void PathListWalk::close() {
    reader_.reset();
    file_.close();
    problem_.clear();
    destinations_ = 0;
}

}  // namespace zorcast
