#include "report/csv_report.h"

#include "propagation/signal_quality.h"
#include "report/data_number.h"
#include "report/path_labels.h"
#include "report/sun_at_ends.h"
#include "text/number_text.h"
#include "text/printable_text.h"
#include "text/utf8_text.h"

namespace zorcast {

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvHeader() {
    return "from_name,to_name,from_latitude,from_longitude,to_latitude,to_longitude,azimuth_degrees,"
           "distance_miles,distance_km,sunspot_number,quality,quality_percent,utc_hour,local_hour,"
           "band_low_mhz,band_high_mhz,muf_mhz,fot_mhz,from_sunrise_utc,from_sunset_utc,from_civil_dawn_utc,"
           "from_civil_dusk_utc,to_sunrise_utc,to_sunset_utc,to_civil_dawn_utc,to_civil_dusk_utc,from_longitude_east,"
           "to_longitude_east,greyline\r\n";
}

std::string csvRows(const Forecast& forecast) {
    const PathEnds& ends = forecast.ends;
    const PathGeometry& geometry = forecast.geometry;
    std::string common = csvField(validUtf8(printableText(ends.from.name))) + "," + csvField(validUtf8(printableText(ends.to.name)) + longPathMark(forecast.kind)) + "," +
                         dataNumber(ends.from.latitude) + "," + dataNumber(ends.from.longitude) + "," +
                         dataNumber(ends.to.latitude) + "," + dataNumber(ends.to.longitude) + "," +
                         dataNumber(geometry.azimuthDeg) + "," + dataNumber(geometry.distanceMiles) + "," +
                         dataNumber(wholeKilometres(geometry.distanceMiles)) + "," +
                         dataNumber(forecast.sunspotNumber) + "," + csvField(forecast.qualityText) + "," +
                         std::to_string(qualityPercent(forecast.lossScore)) + ",";
    // The sun at both ends, the same on every row; empty for a date that is none.
    std::string sun = ",,,,,,,,";
    const std::optional<SunAtEnds> light = sunAtEnds(forecast);
    if (const std::optional<SunAtEnds>& ends = light) {
        sun.clear();
        for (const SunEvents* end : {&ends->from, &ends->to}) {
            for (const std::string& time :
                 {sunriseText(*end), sunsetText(*end), civilDawnText(*end), civilDuskText(*end)}) {
                sun += ',';
                sun += time;
            }
        }
    }
    // Longitudes east positive too, at the end, where no earlier column moves.
    const std::string east =
        "," + dataNumber(eastLongitude(ends.from.longitude)) + "," + dataNumber(eastLongitude(ends.to.longitude));
    // Each row appended in place: the same text as a row built of its fields.
    std::string rows;
    rows.reserve(hoursPerDay * (common.size() + sun.size() + east.size() + 48));
    for (const HourRow& row : forecast.hours) {
        rows += common;
        rows += std::to_string(row.utcHour);
        rows += ',';
        rows += std::to_string(row.localHour);
        for (const float mhz : {row.bandLowMHz, row.bandHighMHz, row.mufMHz, row.fotMHz}) {
            rows += ',';
            appendDataNumber(rows, mhz);
        }
        rows += sun;
        rows += east;
        rows += ',';
        if (light) rows += light->greyline[static_cast<std::size_t>(row.utcHour)] ? "yes" : "no";
        rows += "\r\n";
    }
    return rows;
}

}  // namespace zorcast
