#include "report/csv_report.h"

#include "console/printable_text.h"
#include "propagation/signal_quality.h"
#include "report/data_number.h"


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
           "band_low_mhz,band_high_mhz,muf_mhz,fot_mhz\r\n";
}

std::string csvRows(const ForecastState& state) {
    const RadioPath& path = state.path;
    std::string common = csvField(printableText(path.fromName)) + "," + csvField(printableText(path.toName)) + "," +
                         dataNumber(path.fromLatitude) + "," + dataNumber(path.fromLongitude) + "," +
                         dataNumber(path.toLatitude) + "," + dataNumber(path.toLongitude) + "," +
                         dataNumber(path.azimuth) + "," + dataNumber(path.distance) + "," +
                         dataNumber(wholeKilometres(path.distance)) + "," +
                         dataNumber(path.sunspotNumber) + "," + csvField(path.qualityText) + "," +
                         std::to_string(qualityPercent(path.lossScore)) + ",";
    std::string rows;
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const HourRow& row = state.table[hour];
        rows += common + std::to_string(hour) + "," + std::to_string(labelHour(row.localLabel)) + "," +
                tableDataNumber(row.bandLow) + "," + tableDataNumber(row.bandHigh) + "," +
                tableDataNumber(row.muf) + "," + tableDataNumber(row.fot) + "\r\n";
    }
    return rows;
}

}  // namespace zorcast
