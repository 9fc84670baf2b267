#include "data/bulletin.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace zorcast {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The message in small letters without its header lines (":Product:",
// ":Issued:", "#" comments), every run of blanks and line ends made one
// blank, so that a sentence reads the same wherever its lines were broken.
std::string runningText(std::string_view bulletin) {
    std::string text;
    std::size_t lineStart = 0;
    while (lineStart < bulletin.size()) {
        std::size_t lineEnd = bulletin.find_first_of("\r\n", lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = bulletin.size();
        const std::string_view line = bulletin.substr(lineStart, lineEnd - lineStart);
        const std::size_t first = line.find_first_not_of(" \t");
        const bool header = first != std::string_view::npos && (line[first] == ':' || line[first] == '#');
        if (!header) {
            for (char c : line) {
                if (isBlank(c)) {
                    if (!text.empty() && text.back() != ' ') text += ' ';
                } else {
                    text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                }
            }
            if (!text.empty() && text.back() != ' ') text += ' ';
        }
        lineStart = lineEnd + 1;
    }
    return text;
}

// Where the sentence that holds the position ends (its full stop and blank).
std::size_t sentenceEnd(const std::string& text, std::size_t from) {
    const std::size_t end = text.find(". ", from);
    return end == std::string::npos ? text.size() : end;
}

// The number at the start of the text from a position: digits with at most
// one decimal point.
float numberAt(const std::string& text, std::size_t at) { return std::strtof(text.c_str() + at, nullptr); }

// The first number after the position, before the end of its sentence.
std::optional<float> numberAfter(const std::string& text, std::size_t from) {
    const std::size_t end = sentenceEnd(text, from);
    for (std::size_t i = from; i < end; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) return numberAt(text, i);
    }
    return std::nullopt;
}

// The number that follows "was" in the sentence that holds the phrase.
std::optional<float> numberAfterWas(const std::string& text, std::size_t phrase) {
    const std::size_t was = text.find(" was ", phrase);
    if (was == std::string::npos || was > sentenceEnd(text, phrase)) return std::nullopt;
    return numberAfter(text, was);
}

// What the sentence says the phrase was: the words after "was" (or "is",
// "were") up to the end of the sentence. A range ("quiet to active", "low
// to moderate") gives its second end, the more disturbed field or the higher
// activity; "at low levels" reads as "low".
std::string stateAfter(const std::string& text, std::size_t phrase) {
    const std::size_t end = sentenceEnd(text, phrase);
    std::size_t verb = std::string::npos;
    std::size_t verbLength = 0;
    for (const std::string_view word : {" was ", " were ", " is "}) {
        const std::size_t at = text.find(word, phrase);
        if (at < verb) {
            verb = at;
            verbLength = word.size();
        }
    }
    if (verb == std::string::npos || verb > end) return {};
    std::string words = text.substr(verb + verbLength, end - verb - verbLength);
    words.erase(std::remove(words.begin(), words.end(), ';'), words.end());
    if (const std::size_t to = words.find(" to "); to != std::string::npos) words = words.substr(to + 4);
    if (words.starts_with("at ")) words = words.substr(3);
    return words;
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
    if (words.starts_with("severe storm")) return 0.0f;
    if (words.starts_with("major storm")) return 1.0f;
    if (words.starts_with("minor storm")) return 2.0f;
    if (words.starts_with("active")) return 3.0f;
    if (words.starts_with("unsettled")) return 4.0f;
    if (words.starts_with("quiet")) return 5.0f;
    return std::nullopt;
}

// Keeps a figure that lies in its range; one outside it is recorded as misread.
std::optional<float> inRange(std::optional<float> value, const char* figure, float lowest, float highest,
                             BulletinReading& reading) {
    if (!value) return std::nullopt;
    if (*value >= lowest && *value <= highest) return value;
    reading.misread.push_back({figure, *value, lowest, highest});
    return std::nullopt;
}

// The level of a storm scale (the letter, then 1-5) that the message says
// occurred in the past 24 hours: "<what> reaching the g2 level occurred".
std::optional<int> levelThatOccurred(const std::string& text, std::string_view what, char scale) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        const std::size_t end = sentenceEnd(text, at);
        const std::string sentence = text.substr(at, end - at);
        const std::size_t level = sentence.find(std::string(" reaching the ") + scale);
        if (level == std::string::npos || sentence.find(" occurred") == std::string::npos) continue;
        const char digit = sentence[level + 15];
        if (digit >= '1' && digit <= '5') return digit - '0';
    }
    return std::nullopt;
}

}  // namespace

BulletinReading readBulletin(std::string_view bulletin) {
    const std::string text = runningText(bulletin);
    BulletinReading reading;
    if (const std::size_t flux = text.find("solar flux "); flux != std::string::npos) {
        reading.solarFlux = inRange(numberAfter(text, flux + 11), "solar flux", 65, 435, reading);
    }
    if (const std::size_t a = text.find("a-index"); a != std::string::npos) {
        reading.aIndex = inRange(numberAfter(text, a + 7), "A index", 0, 400, reading);
    }
    if (const std::size_t k = text.find("k-index"); k != std::string::npos) {
        reading.kIndex = inRange(numberAfterWas(text, k), "K index", 0, 9, reading);
    }
    if (const std::size_t activity = text.find("solar activity "); activity != std::string::npos) {
        reading.solarActivity = activityFor(stateAfter(text, activity));
    }
    if (const std::size_t field = text.find("geomagnetic field "); field != std::string::npos) {
        reading.geomagneticField = fieldFor(stateAfter(text, field));
    }
    // The current wording reports the past day on the storm scales; a scale it
    // does not name had no storm.
    if (text.find("space weather for the past 24 hours") != std::string::npos) {
        reading.geomagneticStormLevel = levelThatOccurred(text, "geomagnetic storms", 'g').value_or(0);
        reading.radioBlackoutLevel = levelThatOccurred(text, "radio blackouts", 'r').value_or(0);
    }
    return reading;
}

float fieldForStormLevel(int level) {
    if (level <= 0) return 5;
    if (level == 1) return 2;
    if (level == 2) return 1;
    return 0;
}

float activityForBlackoutLevel(int level) {
    if (level <= 0) return 1;
    if (level <= 2) return 2;
    if (level == 3) return 3;
    return 4;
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
