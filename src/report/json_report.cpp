#include "report/json_report.h"

#include "report/path_labels.h"

#include "propagation/signal_quality.h"
#include "report/data_number.h"
#include "report/sun_at_ends.h"
#include "text/utf8_text.h"

#include <cstdio>
#include <initializer_list>

namespace zorcast {
namespace {

std::string member(const char* name, const std::string& value) { return jsonString(name) + ": " + value; }

// A number member's value; null where the value is no finite number.
std::string number(float value) {
    std::string text = dataNumber(value);
    return text.empty() ? "null" : text;
}

// An object of the members in order, on one line: {"a": 1, "b": 2}.
std::string object(std::initializer_list<std::string> members) {
    std::string text = "{";
    for (const std::string& m : members) {
        if (text.size() > 1) text += ", ";
        text += m;
    }
    text += '}';
    return text;
}

std::string place(const std::string& name, float latitude, float longitude) {
    return object({member("name", jsonString(name)), member("latitude", number(latitude)),
                   member("longitude", number(longitude))});
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (char c : validUtf8(text)) {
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

std::string jsonDocumentStart(const ForecastParameters& p) {
    std::string text = "{\n  ";
    text += member("program", object({member("name", jsonString("zorcast")),
                                      member("version", jsonString(ZORCAST_VERSION))}));
    text += ",\n  ";
    text += member("inputs", object({member("solar_flux", number(p.solarFlux)),
                                     member("a_index", number(p.aIndex)), member("k_index", number(p.kIndex)),
                                     member("solar_activity", number(p.solarActivity)),
                                     member("geomagnetic_field", number(p.geomagneticField)),
                                     member("date", jsonString(p.forecastDate)),
                                     member("sunspot_number", number(computeSunspotNumber(p.solarFlux)))}));
    text += ",\n  \"destinations\": [";
    return text;
}

std::string jsonDestination(const Forecast& forecast, bool first) {
    const PathEnds& ends = forecast.ends;
    const PathGeometry& geometry = forecast.geometry;
    std::string text = first ? "\n    {" : ",\n    {";
    text += member("from", place(ends.from.name, ends.from.latitude, ends.from.longitude)) + ", ";
    text += member("to", place(ends.to.name, ends.to.latitude, ends.to.longitude)) + ",\n     ";
    if (forecast.kind == PathKind::Long) text += member("path", jsonString(longPathName)) + ", ";
    text += member("azimuth_degrees", number(geometry.azimuthDeg)) + ", ";
    text += member("distance_miles", number(geometry.distanceMiles)) + ", ";
    text += member("distance_km", number(wholeKilometres(geometry.distanceMiles))) + ", ";
    text += member("sunspot_number", number(forecast.sunspotNumber)) + ", ";
    text += member("quality", jsonString(forecast.qualityText)) + ", ";
    text += member("quality_percent", std::to_string(qualityPercent(forecast.lossScore))) + ",\n     ";
    if (const std::optional<SunAtEnds> sun = sunAtEnds(forecast)) {
        const auto events = [](const SunEvents& e) {
            return object({member("sunrise_utc", jsonString(sunriseText(e))), member("sunset_utc", jsonString(sunsetText(e))),
                           member("civil_dawn_utc", jsonString(civilDawnText(e))),
                           member("civil_dusk_utc", jsonString(civilDuskText(e)))});
        };
        text += member("sun", object({member("from", events(sun->from)), member("to", events(sun->to))})) + ",\n     ";
    }
    text += "\"hours\": [";
    for (const HourRow& row : forecast.hours) {
        text += row.utcHour == 0 ? "\n      {" : ",\n      {";
        text += member("utc_hour", std::to_string(row.utcHour)) + ", ";
        text += member("local_hour", std::to_string(row.localHour)) + ", ";
        text += member("band_low_mhz", number(row.bandLowMHz)) + ", " +
                member("band_high_mhz", number(row.bandHighMHz)) + ", ";
        text += member("muf_mhz", number(row.mufMHz)) + ", " + member("fot_mhz", number(row.fotMHz)) + "}";
    }
    text += "]}";
    return text;
}

std::string jsonDocumentEnd() { return "\n  ]\n}\n"; }

}  // namespace zorcast
