#include "report/json_report.h"

#include "propagation/signal_quality.h"
#include "report/data_number.h"

#include <cstdio>

namespace zorcast {
namespace {

std::string member(const char* name, const std::string& value) { return jsonString(name) + ": " + value; }

std::string tableMember(const char* name, const std::string& text) {
    const std::string value = tableDataNumber(text);
    return member(name, value.empty() ? "null" : value);
}

std::string place(const std::string& name, float latitude, float longitude) {
    return "{" + member("name", jsonString(name)) + ", " + member("latitude", dataNumber(latitude)) + ", " +
           member("longitude", dataNumber(longitude)) + "}";
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (code < 0x20 || code == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

std::string jsonDocumentStart(const ForecastState& state) {
    const ForecastParameters& p = state.parameters;
    return "{\n  " + member("program", "{" + member("name", jsonString("zorcast")) + ", " +
                                           member("version", jsonString(ZORCAST_VERSION)) + "}") +
           ",\n  " +
           member("inputs", "{" + member("solar_flux", dataNumber(p.solarFlux)) + ", " +
                                member("a_index", dataNumber(p.aIndex)) + ", " +
                                member("k_index", dataNumber(p.kIndex)) + ", " +
                                member("solar_activity", dataNumber(p.solarActivity)) + ", " +
                                member("geomagnetic_field", dataNumber(p.geomagneticField)) + ", " +
                                member("date", jsonString(p.forecastDate)) + ", " +
                                member("sunspot_number", dataNumber(computeSunspotNumber(p.solarFlux))) + "}") +
           ",\n  \"destinations\": [";
}

std::string jsonDestination(const ForecastState& state, bool first) {
    const RadioPath& path = state.path;
    std::string text = first ? "\n    {" : ",\n    {";
    text += member("from", place(path.fromName, path.fromLatitude, path.fromLongitude)) + ", ";
    text += member("to", place(path.toName, path.toLatitude, path.toLongitude)) + ",\n     ";
    text += member("azimuth_degrees", dataNumber(path.azimuth)) + ", ";
    text += member("distance_miles", dataNumber(path.distance)) + ", ";
    text += member("distance_km", dataNumber(wholeKilometres(path.distance))) +
            ", ";
    text += member("sunspot_number", dataNumber(path.sunspotNumber)) + ", ";
    text += member("quality", jsonString(path.qualityText)) + ", ";
    text += member("quality_percent", std::to_string(qualityPercent(path.lossScore))) + ",\n     \"hours\": [";
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const HourRow& row = state.table[hour];
        text += hour == 0 ? "\n      {" : ",\n      {";
        text += member("utc_hour", std::to_string(hour)) + ", ";
        text += member("local_hour", std::to_string(labelHour(row.localLabel))) + ", ";
        text += tableMember("band_low_mhz", row.bandLow) + ", " + tableMember("band_high_mhz", row.bandHigh) + ", ";
        text += tableMember("muf_mhz", row.muf) + ", " + tableMember("fot_mhz", row.fot) + "}";
    }
    text += "]}";
    return text;
}

std::string jsonDocumentEnd() { return "\n  ]\n}\n"; }

}  // namespace zorcast
