#include "data/call_areas.h"

namespace zorcast {
namespace {

// A call area and the middle of the states, provinces or districts it
// takes in, placed by hand from each country's published list of its call
// areas; degrees, north and west positive.
struct CallArea {
    std::string_view entityPrefix;  // the country's entity prefix in the prefix file
    std::string_view callPrefix;    // the letters a call must begin with, or empty for the others
    char digit;
    float latitude;
    float longitude;
};

constexpr CallArea callAreas[] = {
    // United States: the ten call districts.
    {"K", "", '1', 43.5f, 71.5f},     // New England
    {"K", "", '2', 41.5f, 74.5f},     // New York, New Jersey
    {"K", "", '3', 40.0f, 77.0f},     // Pennsylvania, Delaware, Maryland, DC
    {"K", "", '4', 33.5f, 83.0f},     // the South-East
    {"K", "", '5', 32.5f, 97.0f},     // Texas to New Mexico
    {"K", "", '6', 37.0f, 120.0f},    // California
    {"K", "", '7', 43.0f, 114.0f},    // the North-West and the Mountain states
    {"K", "", '8', 41.5f, 83.5f},     // Michigan, Ohio, West Virginia
    {"K", "", '9', 41.5f, 88.0f},     // Illinois, Indiana, Wisconsin
    {"K", "", '0', 42.0f, 97.0f},     // the Plains
    // Canada: VE1-VE9 by province, VY by territory and island.
    {"VE", "", '1', 45.0f, 63.5f},  // Nova Scotia
    {"VE", "", '2', 47.0f, 72.0f},  // Quebec
    {"VE", "", '3', 45.0f, 79.5f},  // Ontario
    {"VE", "", '4', 50.0f, 97.5f},  // Manitoba
    {"VE", "", '5', 52.0f, 106.0f}, // Saskatchewan
    {"VE", "", '6', 53.0f, 114.0f}, // Alberta
    {"VE", "", '7', 50.0f, 123.0f}, // British Columbia
    {"VE", "", '8', 62.5f, 114.5f}, // Northwest Territories
    {"VE", "", '9', 46.0f, 66.5f},  // New Brunswick
    {"VE", "VY", '0', 63.7f, 68.5f},  // Nunavut
    {"VE", "VY", '1', 61.0f, 135.0f}, // Yukon
    {"VE", "VY", '2', 46.3f, 63.2f},  // Prince Edward Island
    // Australia: VK1-VK8 by state and territory.
    {"VK", "", '1', -35.3f, -149.1f},  // Australian Capital Territory
    {"VK", "", '2', -33.0f, -147.0f},  // New South Wales
    {"VK", "", '3', -37.0f, -144.5f},  // Victoria
    {"VK", "", '4', -22.5f, -145.0f},  // Queensland
    {"VK", "", '5', -30.0f, -136.0f},  // South Australia
    {"VK", "", '6', -27.0f, -121.0f},  // Western Australia
    {"VK", "", '7', -42.0f, -146.6f},  // Tasmania
    {"VK", "", '8', -19.5f, -133.0f},  // Northern Territory
    // Japan: the ten call areas.
    {"JA", "", '1', 35.7f, -139.7f},  // Kanto
    {"JA", "", '2', 35.0f, -137.0f},  // Tokai
    {"JA", "", '3', 34.7f, -135.5f},  // Kansai
    {"JA", "", '4', 34.7f, -133.0f},  // Chugoku
    {"JA", "", '5', 33.7f, -133.5f},  // Shikoku
    {"JA", "", '6', 32.8f, -130.7f},  // Kyushu and Okinawa
    {"JA", "", '7', 39.0f, -140.8f},  // Tohoku
    {"JA", "", '8', 43.1f, -142.5f},  // Hokkaido
    {"JA", "", '9', 36.7f, -136.7f},  // Hokuriku
    {"JA", "", '0', 36.8f, -138.2f},  // Shinetsu
    // Russia: the European areas, then the Asiatic ones.
    {"UA", "", '1', 60.0f, -33.0f},   // the North-West
    {"UA", "", '3', 55.8f, -37.6f},   // the Centre
    {"UA", "", '4', 54.0f, -48.0f},   // the Volga
    {"UA", "", '6', 45.0f, -41.0f},   // the South
    {"UA9", "", '8', 50.0f, -130.0f}, // the Far East, later series
    {"UA9", "", '9', 56.5f, -70.0f},  // the Urals and West Siberia
    {"UA9", "", '0', 58.0f, -110.0f}, // East Siberia and the Far East
    // Brazil: PY1-PY9 by state.
    {"PY", "", '1', -22.5f, 42.5f},   // Rio de Janeiro, Espirito Santo
    {"PY", "", '2', -22.0f, 48.5f},   // Sao Paulo
    {"PY", "", '3', -30.0f, 53.5f},   // Rio Grande do Sul
    {"PY", "", '4', -18.5f, 44.5f},   // Minas Gerais
    {"PY", "", '5', -26.0f, 51.0f},   // Parana, Santa Catarina
    {"PY", "", '6', -12.5f, 41.5f},   // Bahia, Sergipe
    {"PY", "", '7', -7.0f, 37.5f},    // the North-East
    {"PY", "", '8', -3.5f, 55.0f},    // the North
    {"PY", "", '9', -15.5f, 53.0f},   // the Centre-West
    // China: BY1-BY0 by province.
    {"BY", "", '1', 39.9f, -116.4f},  // Beijing
    {"BY", "", '2', 45.0f, -126.0f},  // the North-East
    {"BY", "", '3', 39.0f, -114.0f},  // Tianjin, Inner Mongolia, Hebei, Shanxi
    {"BY", "", '4', 33.0f, -119.0f},  // Shanghai, Shandong, Jiangsu
    {"BY", "", '5', 27.5f, -118.0f},  // Zhejiang, Jiangxi, Fujian
    {"BY", "", '6', 31.5f, -114.0f},  // Anhui, Henan, Hubei
    {"BY", "", '7', 24.0f, -111.0f},  // Hunan, Guangdong, Guangxi, Hainan
    {"BY", "", '8', 27.5f, -104.0f},  // Sichuan, Chongqing, Guizhou, Yunnan
    {"BY", "", '9', 36.0f, -103.0f},  // Shaanxi, Gansu, Ningxia, Qinghai
    {"BY", "", '0', 37.0f, -88.0f},   // Xinjiang, Tibet
};

}  // namespace

std::optional<GeoPoint> callAreaCentre(std::string_view entityPrefix, std::string_view callPrefix, char areaDigit) {
    for (const CallArea& area : callAreas) {
        if (area.entityPrefix != entityPrefix || area.digit != areaDigit) continue;
        // Canada's VY areas are VY's alone; the VE areas are every other Canadian prefix's.
        if (!area.callPrefix.empty() ? !callPrefix.starts_with(area.callPrefix)
                                     : entityPrefix == "VE" && callPrefix.starts_with("VY")) {
            continue;
        }
        return GeoPoint{area.latitude, area.longitude};
    }
    return std::nullopt;
}

}  // namespace zorcast
