#pragma once

#include <istream>
#include <optional>
#include <string>

namespace zorcast {

// Reads the fields of a data file in order, as whole lines, numbers and names.
// Line ends may be LF, CR LF or a lone CR.
class FieldReader {
public:
    struct Number {
        enum class Status { Read, EndOfFile, NotANumber } status = Status::EndOfFile;
        float value = 0;
        std::string text;  // what stood in the field
        int line = 0;      // where it stood
    };

    explicit FieldReader(std::istream& in) : in_(in) {}

    // The rest of the current line without its line end; nothing at end of file.
    std::optional<std::string> readWholeLine();
    // Blanks and line ends in front are skipped; the number ends at a blank,
    // a comma or a line end, and a comma or line end after it is taken too.
    Number readNumber();
    // Blanks and line ends in front are skipped. A name that starts with a
    // double quote runs to the next double quote (commas included, quotes
    // left out) or, when that quote is missing, to the line end; anything
    // after the closing quote up to the next comma or line end is passed
    // over. Any other name runs to the next comma or line end, without its
    // trailing blanks. Nothing at end of file.
    std::optional<std::string> readName();
    // True when nothing but blanks and line ends is left.
    bool atEnd();

    // A line longer than this is no line of a data file: reading stops there,
    // as at the end of the file, and overlongLine() tells which line it was.
    static constexpr std::size_t longestLine = 64 * 1024;
    // The line that was too long, or 0.
    int overlongLine() const { return overlongLine_; }

private:
    int peek() { return overlongLine_ != 0 ? std::char_traits<char>::eof() : in_.rdbuf()->sgetc(); }
    int take();
    void skipBlanksAndLineEnds();
    // Takes a comma, or a line end, if one is next.
    void takeDelimiter();

    std::istream& in_;
    int line_ = 1;
    std::size_t column_ = 0;  // characters taken from the current line
    int overlongLine_ = 0;
};

// A line of a file read line by line, as std::getline reads it (its CR of a
// CR LF dropped), but never longer than FieldReader::longestLine.
enum class LineRead { Line, End, TooLong };
LineRead readDataLine(std::istream& in, std::string& line);

// What is wrong with a file whose line of the number given is too long:
// "line 3 is longer than 65536 characters".
std::string tooLongLine(int line);

}  // namespace zorcast
