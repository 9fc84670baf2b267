/*
 * Characters come straight from the stream's buffer: peek() looks at the next one without moving
 * and take() consumes it, so line counting and the length check for the field readers sit in
 * take() alone. Once a line has proved too long, both report end of file from then on, which ends
 * the loops here without a check of their own. The number and name readers skip blanks and line
 * ends first and take one delimiter last, so a value may share a line with the one before it or
 * stand further down. readDataLine keeps none of this state and shares only the length limit.
 */
#include "data/field_reader.h"

#include "text/number_text.h"

namespace zorcast {
namespace {

constexpr int endOfFile = std::char_traits<char>::eof();

bool isLineEnd(int c) { return c == '\n' || c == '\r'; }

}  // namespace

int FieldReader::take() {
    if (overlongLine_ != 0) return endOfFile;
    const int c = in_.rdbuf()->sbumpc();
    // A line ends at LF, at CR LF (counted at its LF) and at a lone CR.
    if (c == '\n' || (c == '\r' && peek() != '\n')) {
        ++line_;
        column_ = 0;
    } else if (c != endOfFile && ++column_ > longestLine) {
        // line_ has not moved on yet, so it still names the line at fault.
        overlongLine_ = line_;
        return endOfFile;
    }
    return c;
}

void FieldReader::skipBlanksAndLineEnds() {
    for (int c = peek(); c == ' ' || c == '\t' || isLineEnd(c); c = peek()) take();
}

// Takes one delimiter at most: after the 12 of "12 , 5" both the blank and the comma go, while a
// second comma would stay and end an empty field.
void FieldReader::takeDelimiter() {
    int c = peek();
    for (; c == ' ' || c == '\t'; c = peek()) take();
    if (c == ',' || c == '\n') {
        take();
    } else if (c == '\r') {
        take();
        if (peek() == '\n') take();
    }
}

std::optional<std::string> FieldReader::readWholeLine() {
    if (peek() == endOfFile) return std::nullopt;
    std::string line;
    int c = take();
    for (; c != endOfFile && !isLineEnd(c); c = take()) line += static_cast<char>(c);
    // take() does not count the CR of a CR LF; taking the LF counts the line and keeps it from
    // being read as an empty one.
    if (c == '\r' && peek() == '\n') take();
    return line;
}

FieldReader::Number FieldReader::readNumber() {
    skipBlanksAndLineEnds();
    Number number;
    // Noted after the skipping and before takeDelimiter(), which may already move to the next
    // line.
    number.line = line_;
    if (peek() == endOfFile) return number;
    for (int c = peek(); c != endOfFile && c != ' ' && c != '\t' && c != ',' && !isLineEnd(c); c = peek()) {
        number.text += static_cast<char>(take());
    }
    takeDelimiter();
    const std::optional<float> value = parseNumber(number.text);
    number.status = value ? Number::Status::Read : Number::Status::NotANumber;
    number.value = value.value_or(0.0f);
    return number;
}

std::optional<std::string> FieldReader::readName() {
    skipBlanksAndLineEnds();
    if (peek() == endOfFile) return std::nullopt;
    std::string name;
    if (peek() == '"') {
        take();
        while (peek() != endOfFile && peek() != '"' && !isLineEnd(peek())) name += static_cast<char>(take());
        if (peek() == '"') take();
        while (peek() != endOfFile && peek() != ',' && !isLineEnd(peek())) take();
        takeDelimiter();
        return name;
    }
    for (int c = peek(); c != endOfFile && c != ',' && !isLineEnd(c); c = peek()) name += static_cast<char>(take());
    takeDelimiter();
    // For an empty name the search gives npos, and npos + 1 is 0, so the erase is still valid.
    name.erase(name.find_last_not_of(" \t") + 1);
    return name;
}

bool FieldReader::atEnd() {
    skipBlanksAndLineEnds();
    return peek() == endOfFile;
}

std::string tooLongLine(int line) {
    return "line " + std::to_string(line) + " is longer than " + std::to_string(FieldReader::longestLine) +
           " characters";
}

LineRead readDataLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf& bytes = *in.rdbuf();
    for (int c = bytes.sbumpc(); c != endOfFile; c = bytes.sbumpc()) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return LineRead::Line;
        }
        line += static_cast<char>(c);
        // The CR is stored before its LF is seen, so a line of exactly longestLine characters may
        // hold one more for the moment; any character but LF after it makes the line too long.
        const bool crOfCrLf = line.size() == FieldReader::longestLine + 1 && c == '\r';
        if (line.size() > FieldReader::longestLine && !crOfCrLf) return LineRead::TooLong;
    }
    // A last line without a line end still counts as a line; only when nothing was read is this
    // the end.
    if (line.empty()) return LineRead::End;
    if (line.back() == '\r') line.pop_back();
    return LineRead::Line;
}

}  // namespace zorcast
