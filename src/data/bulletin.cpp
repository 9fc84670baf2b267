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

// A figure as the message writes it, and its value where that is a plain
// number: digits with at most one decimal point.
struct Figure {
    std::string written;
    std::optional<float> value;
};

bool isPlainNumber(std::string_view text) {
    const std::size_t digits = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }));
    const std::size_t points = static_cast<std::size_t>(std::count(text.begin(), text.end(), '.'));
    return digits > 0 && points <= 1 && digits + points == text.size();
}

// The first figure after the position, before the end of its sentence: the
// word that holds its first digit, with a sign or point just before it.
std::optional<Figure> numberAfter(const std::string& text, std::size_t from) {
    const std::size_t end = sentenceEnd(text, from);
    std::size_t first = from;
    while (first < end && !std::isdigit(static_cast<unsigned char>(text[first]))) ++first;
    if (first == end) return std::nullopt;
    if (first > from && std::string_view("+-.").find(text[first - 1]) != std::string_view::npos) --first;
    std::size_t last = first;
    while (last < end && text[last] != ' ' && text[last] != ',' && text[last] != ';') ++last;
    Figure figure{text.substr(first, last - first), std::nullopt};
    if (isPlainNumber(figure.written)) figure.value = std::strtof(figure.written.c_str(), nullptr);
    return figure;
}

// The figure that follows "was" in the sentence that holds the phrase.
std::optional<Figure> numberAfterWas(const std::string& text, std::size_t phrase) {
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

// Keeps a plain figure that lies in its range; any other is recorded as misread.
std::optional<float> inRange(const std::optional<Figure>& figure, const char* name, float lowest, float highest,
                             BulletinReading& reading) {
    if (!figure) return std::nullopt;
    if (figure->value && *figure->value >= lowest && *figure->value <= highest) return figure->value;
    reading.misread.push_back({name, figure->written, figure->value, lowest, highest});
    return std::nullopt;
}

// Where the sentence that holds the position begins.
std::size_t sentenceStart(const std::string& text, std::size_t at) {
    const std::size_t stop = at < 2 ? std::string::npos : text.rfind(". ", at - 2);
    return stop == std::string::npos ? 0 : stop + 2;
}

// The level (1-5) of a scale's letter in the sentence: "reaching the g2
// level" in the current wording, "strong (g3)" in that of the 2000s.
std::optional<int> levelNamed(std::string_view sentence, char scale) {
    for (const std::string& mark : {std::string("reaching the ") + scale, std::string("(") + scale}) {
        const std::size_t at = sentence.find(mark);
        if (at == std::string_view::npos || at + mark.size() >= sentence.size()) continue;
        const char digit = sentence[at + mark.size()];
        if (digit >= '1' && digit <= '5') return digit - '0';
    }
    return std::nullopt;
}

// The highest level of a storm scale that the message says the past 24
// hours had: a sentence on `what` that names a level and says it occurred
// or was observed, not that it is expected.
std::optional<int> levelThatOccurred(const std::string& text, std::string_view what, char scale) {
    std::optional<int> highest;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        const std::size_t start = sentenceStart(text, at);
        const std::string_view sentence(text.data() + start, sentenceEnd(text, at) - start);
        const bool past = sentence.find(" occurred") != std::string_view::npos ||
                          sentence.find(" were observed") != std::string_view::npos ||
                          sentence.find(" was observed") != std::string_view::npos;
        const std::optional<int> level = levelNamed(sentence, scale);
        if (past && level && (!highest || *level > *highest)) highest = level;
    }
    return highest;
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
    // A message that reports the past day on the storm scales names each
    // scale that had a storm; one it does not name had none.
    reading.geomagneticStormLevel = levelThatOccurred(text, "geomagnetic storms", 'g');
    reading.radioBlackoutLevel = levelThatOccurred(text, "radio blackouts", 'r');
    if (text.find("space weather for the past 24 hours") != std::string::npos ||
        text.find("no space weather storms were observed for the past 24 hours") != std::string::npos) {
        reading.geomagneticStormLevel = reading.geomagneticStormLevel.value_or(0);
        reading.radioBlackoutLevel = reading.radioBlackoutLevel.value_or(0);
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
