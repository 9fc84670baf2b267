#include "cli/batch_map.h"

#include "cli/formatted_forecast.h"
#include "cli/place_option.h"
#include "io/signal_watch.h"
#include "io/write_all.h"
#include "maps/grid_data.h"
#include "maps/png_render.h"
#include "maps/svg_map.h"
#include "maps/terminal_map.h"
#include "text/printable_text.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace zorcast {
namespace {

int currentUtcHour() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    return utc.tm_hour;
}

// A file written under a name of its own beside its final one, and renamed
// to that only once it is whole; otherwise taken away.
class WholeFile {
public:
    explicit WholeFile(const std::string& name) : name_(name) {
        const std::size_t slash = name.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        partial_ = folder + "." + base + ".partial-XXXXXX";
        fd_ = ::mkostemp(partial_.data(), O_CLOEXEC);
        if (fd_ < 0) error_ = errno;
    }
    ~WholeFile() {
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(partial_.c_str());
        }
    }
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }
    bool finish() {
        const bool done = ::fchmod(fd_, 0644) == 0 && ::fsync(fd_) == 0 && ::close(fd_) == 0;
        fd_ = -1;
        if (done && ::rename(partial_.c_str(), name_.c_str()) == 0) return true;
        if (error_ == 0) error_ = errno;
        ::unlink(partial_.c_str());
        return false;
    }

private:
    std::string name_;
    std::string partial_;
    int fd_ = -1;
    int error_ = 0;
};

Failure writeFailure(const std::string& where, int error) {
    if (error == EPIPE) return Failure{128 + SIGPIPE, ""};
    return Failure{1, "zorcast: " + where + " did not take the map (" + std::strerror(error) + "); check it and run again."};
}

bool terminalColours(int fd) {
    const char* noColour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    return ::isatty(fd) == 1 && (noColour == nullptr || *noColour == '\0') && term != nullptr &&
           std::string_view(term) != "dumb" && *term != '\0';
}

}  // namespace

std::optional<Failure> runMap(const CommandLine& line, const HomeStation& home, const ForecastParameters& parameters,
                              int outputFd) {
    MapRequest request;
    request.parameters = parameters;
    request.timeZoneOffset = home.timeZoneOffset;
    CtyLookup cty(line);
    if (std::optional<Failure> failure = readFromEnd(line, home, cty, request.from)) return failure;
    const MapOptions& map = line.map;
    if (map.allHours) {
        for (int hour = 0; hour < hoursPerDay; ++hour) request.hours.push_back(hour);
    } else {
        request.hours.push_back(map.hour.value_or(currentUtcHour()));
    }
    request.show = map.show;
    request.stepDeg = map.stepDeg;
    request.projection = map.projection;
    request.kind = line.longPath ? PathKind::Long : PathKind::Short;
    request.threads = map.threads.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));

    const bool toFile = line.outputFile.has_value();
    const MapFormat format =
        map.format.value_or(!toFile && ::isatty(outputFd) == 1 ? MapFormat::Terminal : MapFormat::Svg);
    if (format == MapFormat::Png && !canRenderPng()) {
        std::string problem;
        renderPng("", problem);
        return Failure{1, "zorcast: " + problem + "; choose --format svg."};
    }

    std::optional<WholeFile> file;
    if (toFile) {
        file.emplace(*line.outputFile);
        if (file->fd() < 0) {
            return Failure{1, "zorcast: cannot write beside " + printableText(*line.outputFile) + " (" +
                                  std::strerror(file->error()) + "); check the folder and run again."};
        }
    }
    const int fd = file ? file->fd() : outputFd;
    const std::string where = toFile ? printableText(*line.outputFile) : std::string("standard output");
    int error = 0;
    std::string picture;  // a PNG is drawn from the whole SVG
    const MapSink sink = [&](std::string_view text) {
        if (caughtSignal() != 0) return false;
        if (format == MapFormat::Png) {
            picture += text;
            return true;
        }
        return writeAll(fd, text, error) == text.size();
    };
    bool written = false;
    switch (format) {
    case MapFormat::Terminal: written = writeTerminalMap(request, !toFile && terminalColours(outputFd), sink); break;
    case MapFormat::Svg:
    case MapFormat::Png: written = writeSvgMap(request, sink); break;
    case MapFormat::Csv: written = writeGridCsv(request, sink); break;
    case MapFormat::Json: written = writeGridJson(request, sink); break;
    }
    if (std::optional<Failure> stopped = signalFailure()) return stopped;
    if (written && format == MapFormat::Png) {
        std::string problem;
        const std::string png = renderPng(picture, problem);
        if (png.empty()) return Failure{1, "zorcast: the map could not be drawn as PNG (" + problem + ")."};
        written = writeAll(fd, png, error) == png.size();
    }
    if (!written) return writeFailure(where, error != 0 ? error : EIO);
    if (file && !file->finish()) return writeFailure(where, file->error());
    return std::nullopt;
}

}  // namespace zorcast
