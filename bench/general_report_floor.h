#pragma once

// The dialogue's general report against a floor of its own work: the same
// forecasts (their transcendental calls), the same number texts and the same
// bytes written to the screen and to the output device, with nothing else.
#include "console/plain_console.h"
#include "dialogue/control_loop.h"
#include "propagation/forecast.h"
#include "text/number_text.h"
#include "text/table_text.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zorcast::bench {

// The run's home station and day, as its files and answers give them to the
// dialogue and as the floor forecasts with them.
inline const NamedPlace floorStation{"W0ZOR", 44.98f, 93.27f};
constexpr int floorTimeZone = -6;

inline ForecastParameters floorParameters() {
    ForecastParameters parameters;
    parameters.solarFlux = 150;
    parameters.aIndex = 10;
    parameters.kIndex = 3;
    parameters.solarActivity = 2;
    parameters.geomagneticField = 4;
    parameters.month = 6;
    parameters.day = 15;
    parameters.forecastDate = "06/15/90";
    return parameters;
}

// The answers to the dialogue's questions of the day, a line each.
inline std::string floorDayAnswers() {
    const ForecastParameters p = floorParameters();
    std::ostringstream answers;
    answers << p.solarFlux << "\n" << p.aIndex << "\n" << p.kIndex << "\n" << p.solarActivity << "\n"
            << p.geomagneticField << "\n" << p.forecastDate << "\n";
    return answers.str();
}

// The destination of a line of the path list.
inline NamedPlace floorDestination(int i) {
    return {"DESTINATION " + std::to_string(i), static_cast<float>((i * 37 % 170) - 85) + (i % 10) / 10.0f,
            static_cast<float>((i * 53 % 360) - 180)};
}

// A folder with a home station, a path list of that many destinations and
// the answers that run one general report with the output device PRN.
inline std::filesystem::path generalReportFolder(int destinations) {
    char pattern[] = "/tmp/zorcast-floor-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    std::ofstream(folder / "ZOR_QTH.DAT") << floorStation.name << "\n" << floorStation.latitude << ","
                                          << floorStation.longitude << "\n" << floorTimeZone << "\n1\n";
    std::ofstream list(folder / "ZOR_PATH.DAT");
    list << std::fixed << std::setprecision(1);
    for (int i = 0; i < destinations; ++i) {
        const NamedPlace place = floorDestination(i);
        list << place.name << ", " << place.latitude << ", " << place.longitude << "\n";
    }
    std::ofstream(folder / "answers") << floorDayAnswers() << "G\nQ\n";
    return folder;
}

struct GeneralReportRun {
    double seconds = 0;
    std::uintmax_t screenBytes = 0;
    std::uintmax_t deviceBytes = 0;
};

// The real general report in the folder, its screen a file.
inline GeneralReportRun runGeneralReport(const std::filesystem::path& folder) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::filesystem::remove("PRN");
    const int answers = ::open("answers", O_RDONLY);
    const int screen = ::open("screen", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    {
        PlainConsole console(answers, screen, false, false);
        ForecastState state;
        std::string problem;
        runProgram(console, state, problem);
    }
    GeneralReportRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(answers);
    ::close(screen);
    run.screenBytes = std::filesystem::file_size("screen");
    run.deviceBytes = std::filesystem::file_size("PRN");
    std::filesystem::current_path(previous);
    return run;
}

// The floor: every destination's forecast, the number texts of its
// summary and table, and as many bytes as the real run wrote, in the same 64 KB
// writes, to a file for the device and one for the screen.
inline double generalReportFloorSeconds(const std::filesystem::path& folder, int destinations,
                                        const GeneralReportRun& real) {
    const ForecastParameters parameters = floorParameters();
    const int device = ::open((folder / "floor-device").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int screen = ::open((folder / "floor-screen").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::size_t deviceEach = real.deviceBytes / static_cast<std::size_t>(destinations);
    const std::size_t screenEach = real.screenBytes / static_cast<std::size_t>(destinations);
    std::string deviceText;
    std::string screenText;
    const auto flush = [](int fd, std::string& text, std::size_t at) {
        if (text.size() < at) return;
        if (::write(fd, text.data(), text.size()) < 0) return;
        text.clear();
    };
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < destinations; ++i) {
        const Forecast forecast = computeForecast(parameters, {floorStation, floorDestination(i)}, floorTimeZone);
        // The summary's figures in the number text, the table's in the table text.
        std::string numbers;
        for (const float value : {forecast.geometry.azimuthDeg, forecast.geometry.distanceMiles, forecast.sunspotNumber}) {
            numbers += formatNumber(value, NumberForm::LineItem);
        }
        for (const HourRow& row : forecast.hours) {
            for (const float value : {row.bandLowMHz, row.bandHighMHz, row.mufMHz, row.fotMHz}) {
                numbers += tableText(value);
            }
        }
        // The numbers appear on the screen and on the device alike.
        deviceText += numbers;
        deviceText.append(deviceEach > numbers.size() ? deviceEach - numbers.size() : 0, ' ');
        screenText += numbers;
        screenText.append(screenEach > numbers.size() ? screenEach - numbers.size() : 0, ' ');
        flush(device, deviceText, 64 * 1024);
        flush(screen, screenText, 64 * 1024);
    }
    flush(device, deviceText, 0);
    flush(screen, screenText, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(device);
    ::close(screen);
    return seconds;
}

}  // namespace zorcast::bench
