#include "data/bulletin.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace zorcast {
namespace {

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The first number at or after the position, before the end of its sentence.
std::optional<float> numberAfter(const std::string& text, std::size_t from) {
    for (std::size_t i = from; i < text.size() && text[i] != '.'; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            return std::strtof(text.c_str() + i, nullptr);
        }
    }
    return std::nullopt;
}

// The number that follows "was" in the sentence that holds the phrase.
std::optional<float> numberAfterWas(const std::string& text, std::size_t phrase) {
    const std::size_t was = text.find(" was ", phrase);
    const std::size_t sentenceEnd = text.find(". ", phrase);
    if (was == std::string::npos || (sentenceEnd != std::string::npos && was > sentenceEnd)) return std::nullopt;
    const std::size_t digit = text.find_first_of("0123456789", was);
    if (digit == std::string::npos) return std::nullopt;
    return std::strtof(text.c_str() + digit, nullptr);
}

// The words that follow "was" (or "is", "were") after the phrase, up to the end of the sentence.
std::string wordsAfter(const std::string& text, std::size_t phrase) {
    std::size_t verb = std::string::npos;
    for (const char* word : {" was ", " were ", " is "}) verb = std::min(verb, text.find(word, phrase));
    if (verb == std::string::npos) return {};
    const std::size_t start = text.find(' ', verb + 1) + 1;
    const std::size_t end = text.find_first_of(".;\n", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::optional<float> activityFor(const std::string& words) {
    if (words.starts_with("very low")) return 0.0f;
    if (words.starts_with("low")) return 1.0f;
    if (words.starts_with("moderate")) return 2.0f;
    if (words.starts_with("very high")) return 4.0f;
    if (words.starts_with("high")) return 3.0f;
    return std::nullopt;
}

std::optional<float> fieldFor(const std::string& words) {
    if (words.find("severe storm") != std::string::npos) return 0.0f;
    if (words.find("major storm") != std::string::npos) return 1.0f;
    if (words.find("minor storm") != std::string::npos) return 2.0f;
    if (words.starts_with("active")) return 3.0f;
    if (words.starts_with("unsettled")) return 4.0f;
    if (words.starts_with("quiet")) return 5.0f;
    return std::nullopt;
}

}  // namespace

BulletinReading readBulletin(std::string_view bulletin) {
    std::string text = lowered(bulletin);
    std::replace(text.begin(), text.end(), '\r', ' ');
    BulletinReading reading;
    if (const std::size_t flux = text.find("solar flux"); flux != std::string::npos) {
        reading.solarFlux = numberAfter(text, flux + 10);
    }
    if (const std::size_t a = text.find("a-index"); a != std::string::npos) reading.aIndex = numberAfter(text, a + 7);
    if (const std::size_t k = text.find("k-index"); k != std::string::npos) reading.kIndex = numberAfterWas(text, k);
    if (const std::size_t activity = text.find("solar activity"); activity != std::string::npos) {
        reading.solarActivity = activityFor(wordsAfter(text, activity));
    }
    if (const std::size_t field = text.find("geomagnetic field"); field != std::string::npos) {
        reading.geomagneticField = fieldFor(wordsAfter(text, field));
    }
    return reading;
}

float fieldForAIndex(float aIndex) {
    if (aIndex < 8) return 5;
    if (aIndex < 16) return 4;
    if (aIndex < 30) return 3;
    if (aIndex < 50) return 2;
    if (aIndex < 100) return 1;
    return 0;
}

}  // namespace zorcast
