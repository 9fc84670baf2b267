#include "console/terminal_console.h"

#include "console/console_choice.h"
#include "io/signal_watch.h"
#include "io/system_date.h"
#include "io/write_all.h"
#include "text/sgr.h"

#include <cctype>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zorcast {
namespace {

constexpr int screenColumns = 80;
constexpr int screenRows = 25;
// How long the rest of a cursor or function key's sequence may take to arrive.
constexpr int keySequenceGapMs = 30;
// An Enter pressed within this time after a command key belongs to the key,
// as operators press Enter after every answer; it is not the next answer.
constexpr std::chrono::milliseconds lineEndAfterKey(250);
constexpr std::size_t flushThreshold = 64 * 1024;
// A screen's worth of output is far less; past this nothing is kept to redraw.
constexpr std::size_t longestScreen = 1024 * 1024;

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The message as a terminal shows it: the program's words in capitals, the
// names as they are.
std::string capitalised(const Message& message) {
    std::string text;
    for (const MessagePart& part : message) {
        for (char c : part.text) {
            text += part.isName ? c : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return text;
}

}  // namespace

TerminalConsole::TerminalConsole(int inputFd, int outputFd, Options options)
    : input_(inputFd), outputFd_(outputFd), options_(options) {
    haveSaved_ = ::tcgetattr(inputFd, &saved_) == 0;
    const std::optional<TerminalSize> size = terminalSize(outputFd);
    if (size && (size->columns < screenColumns || size->rows < screenRows)) {
        sizeWarning_ = "WARNING: THIS TERMINAL HAS " + std::to_string(size->columns) + " COLUMNS AND " +
                       std::to_string(size->rows) +
                       " ROWS; ENLARGE IT TO AT LEAST 80 COLUMNS AND 25 ROWS TO SEE THE TABLES WHOLE.";
    }
    useKeyMode();
    if (haveSaved_) watchTerminalForSuspend(inputFd, &saved_, &current_);
    restoreLinuxBellOnSuspend(options_.linuxConsoleTone);
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::emit(std::string_view bytes) {
    pending_ += bytes;
    if (screen_.size() < longestScreen) screen_ += bytes;
}

void TerminalConsole::advanceColumn(std::string_view text) {
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            column_ = 1;
        } else if (!isContinuation(c)) {
            column_ = (column_ > screenColumns ? 1 : column_) + 1;
        }
    }
}

void TerminalConsole::clearScreen() {
    screen_ = pen_;
    emit("\x1b[2J\x1b[H");
    column_ = 1;
}

void TerminalConsole::moveTo(int row, int column) {
    emit("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
    column_ = column;
}

void TerminalConsole::moveToColumn(int column) {
    emit("\x1b[" + std::to_string(column) + "G");
    column_ = column;
}

void TerminalConsole::setColours(Colour foreground, Colour background) {
    if (options_.colour) {
        pen_ = "\x1b[" + std::to_string(foregroundSgr(foreground)) + ";" + std::to_string(backgroundSgr(background)) +
               "m";
    } else {
        // Without colours, dark text on a coloured ground (the prompt bar)
        // still stands out from the text around it: in reverse video.
        pen_ = foreground == Colour::Black && background != Colour::Black ? "\x1b[7m" : "\x1b[27m";
    }
    emit(pen_);
}

void TerminalConsole::setForeground(Colour foreground) {
    if (!options_.colour) return;
    const std::string sequence = "\x1b[" + std::to_string(foregroundSgr(foreground)) + "m";
    pen_ += sequence;
    emit(sequence);
}

void TerminalConsole::write(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char c : text) {
        // The terminal's output processing may be off, so a line feed inside
        // a text is sent as a full line end.
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    emit(bytes);
    advanceColumn(text);
}

void TerminalConsole::endLine() {
    emit("\r\n");
    column_ = 1;
    // A long run without questions, such as a general report, must not pile up.
    if (pending_.size() >= flushThreshold) flush();
}

void TerminalConsole::writeMessage(const Message& message) {
    // Words go on the row while they fit; one that would cross column 80
    // starts the next row (a word longer than a row is cut where it must).
    const std::string text = capitalised(message);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t blank = text.find(' ', at);
        const std::size_t wordEnd = blank == std::string::npos ? text.size() : blank;
        const std::string_view word(text.data() + at, wordEnd - at);
        const int room = screenColumns + 1 - std::min(column_, screenColumns + 1);
        if (static_cast<int>(word.size()) > room && column_ > 1 && word.size() <= screenColumns) endLine();
        write(word);
        if (blank == std::string::npos) break;
        // The blank after a word that filled the row is the row's end.
        if (column_ <= screenColumns) write(" ");
        at = blank + 1;
    }
}

void TerminalConsole::showStatusLine(int row, std::string_view text) {
    const int column = column_;
    emit("\x1b" "7\x1b[" + std::to_string(row) + ";1H\x1b[2K");
    emit(text.substr(0, screenColumns));
    emit("\x1b" "8");
    column_ = column;
}

bool TerminalConsole::warnAboutSize() {
    if (sizeWarning_.empty()) return true;
    clearScreen();
    writeMessage({words(sizeWarning_ + " PRESS A KEY TO GO ON.")});
    endLine();
    sizeWarning_.clear();
    tone();
    return readKey().has_value();
}

void TerminalConsole::flush() {
    int error = 0;  // a terminal that has gone away takes nothing more
    if (writeAll(outputFd_, pending_, error) != pending_.size() && outputError_ == 0) outputError_ = error;
    pending_.clear();
}

int TerminalConsole::flushOutput() {
    flush();
    return outputError_;
}

// The keyboard is read a key at a time, without the terminal's echo, all
// through the run: the program shows what is typed where it belongs.
void TerminalConsole::useKeyMode() {
    if (!haveSaved_) return;
    termios keyMode = saved_;
    keyMode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    keyMode.c_lflag |= ISIG;
    keyMode.c_iflag |= ICRNL;
    keyMode.c_oflag |= OPOST;
    keyMode.c_cc[VMIN] = 1;
    keyMode.c_cc[VTIME] = 0;
    current_ = keyMode;
    ::tcsetattr(input_.fd(), TCSANOW, &current_);
}

void TerminalConsole::redrawScreen() {
    // After Ctrl-Z and fg the shell may have written over the screen.
    // The record begins with the colours of its clear and ends where the
    // cursor stands, so sending it again puts everything back.
    pending_ += screen_;
    flush();
}

// Reads the rest of a sequence that began with ESC; its final byte, or -1
// when it was a lone ESC or was cut off.
int TerminalConsole::readEscapeSequence(std::string& sequence) {
    int byte = input_.next(keySequenceGapMs);
    if (byte != '[' && byte != 'O') return -1;
    sequence += static_cast<char>(byte);
    // Parameter and intermediate bytes up to the final byte of the sequence.
    for (;;) {
        byte = input_.next(keySequenceGapMs);
        if (byte < 0) return -1;
        if (byte >= 0x20 && byte < 0x40) {
            sequence += static_cast<char>(byte);
            continue;
        }
        return byte;
    }
}

TerminalConsole::EditKey TerminalConsole::readEditKey(std::string& character, bool& ended) {
    ended = false;
    int byte = input_.next();
    while (byte == InputBytes::resumed) {
        redrawScreen();
        byte = input_.next();
    }
    if (byte < 0) {
        ended = true;
        return EditKey::EndOfInput;
    }
    if (byte == '\n' || byte == '\r') return EditKey::Enter;
    if (haveSaved_ && byte == saved_.c_cc[VEOF]) return EditKey::EndOfInput;
    if (byte == 0x7f || byte == 0x08 || (haveSaved_ && byte == saved_.c_cc[VERASE])) return EditKey::Backspace;
    if (haveSaved_ && byte == saved_.c_cc[VKILL]) return EditKey::Kill;
    if (byte == 0x01) return EditKey::Home;  // Ctrl-A
    if (byte == 0x05) return EditKey::End;   // Ctrl-E
    if (byte == 0x1b) {
        std::string sequence;
        const int final = readEscapeSequence(sequence);
        switch (final) {
        case 'A': return EditKey::Up;
        case 'B': return EditKey::Down;
        case 'C': return EditKey::Right;
        case 'D': return EditKey::Left;
        case 'H': return EditKey::Home;
        case 'F': return EditKey::End;
        case '~':
            if (sequence == "[3") return EditKey::Delete;
            if (sequence == "[1" || sequence == "[7") return EditKey::Home;
            if (sequence == "[4" || sequence == "[8") return EditKey::End;
            return EditKey::Other;
        default: return EditKey::Other;
        }
    }
    if (byte < 0x20) return EditKey::Other;
    character.assign(1, static_cast<char>(byte));
    if (byte >= 0xc0) {
        // A UTF-8 lead byte announces how many continuation bytes follow.
        const int continuationBytes = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : 1;
        for (int i = 0; i < continuationBytes; ++i) {
            const int next = input_.next(keySequenceGapMs);
            if (next < 0x80 || next >= 0xc0) {
                if (next >= 0) input_.putBack();
                return EditKey::Other;
            }
            character += static_cast<char>(next);
        }
    } else if (byte >= 0x80) {
        return EditKey::Other;
    }
    return EditKey::Character;
}

// The cursor to a place in the answer being typed, from wherever it stands
// in it: back to the row's start, up or down by rows, then to the column.
void TerminalConsole::placeCursor(std::size_t characterIndex) {
    const auto rowOf = [&](std::size_t index) { return (answerStartColumn_ - 1 + index) / screenColumns; };
    const auto columnOf = [&](std::size_t index) {
        return static_cast<int>((answerStartColumn_ - 1 + index) % screenColumns) + 1;
    };
    // A character in column 80 leaves the cursor on its row.
    std::size_t fromRow = rowOf(shownCursor_);
    if (column_ > screenColumns && shownCursor_ > 0) fromRow = rowOf(shownCursor_ - 1);
    std::size_t toRow = rowOf(characterIndex);
    int toColumn = columnOf(characterIndex);
    const bool pastRowEnd = characterIndex > 0 && toColumn == 1 && characterIndex == editor_.lengthCharacters();
    if (pastRowEnd) {
        toRow = rowOf(characterIndex - 1);
        toColumn = screenColumns;
    }
    std::string moves = "\r";
    if (toRow < fromRow) moves += "\x1b[" + std::to_string(fromRow - toRow) + "A";
    if (toRow > fromRow) moves += "\x1b[" + std::to_string(toRow - fromRow) + "B";
    if (toColumn > 1) moves += "\x1b[" + std::to_string(toColumn) + "G";
    emit(moves);
    column_ = toColumn;
    if (pastRowEnd) {
        // Writing the last character again puts the cursor where typing goes on.
        const std::string& text = editor_.text();
        std::size_t last = text.size() - 1;
        while (last > 0 && isContinuation(text[last])) --last;
        emit("\x1b[" + std::to_string(screenColumns) + "G");
        emit(std::string_view(text).substr(last));
        column_ = screenColumns + 1;
    }
    shownCursor_ = characterIndex;
}

void TerminalConsole::redrawAnswer() {
    placeCursor(0);
    emit("\x1b[J");
    emit(editor_.text());
    advanceColumn(editor_.text());
    shownCursor_ = editor_.lengthCharacters();
    if (editor_.cursorCharacters() != shownCursor_) placeCursor(editor_.cursorCharacters());
}

void TerminalConsole::skipLineEndAfterCommandKey() {
    if (!skipLineEnd_) return;
    skipLineEnd_ = false;
    const auto left = lineEndAfterKey - (std::chrono::steady_clock::now() - commandKeyTime_);
    const int waitMs = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
    const int byte = input_.next(waitMs > 0 ? waitMs : 0);
    if (byte >= 0 && byte != '\n' && byte != '\r') input_.putBack();
}

std::optional<std::string> TerminalConsole::readLine() {
    skipLineEndAfterCommandKey();
    if (column_ > screenColumns) endLine();  // the answer starts on a row of its own
    flush();
    editor_.start();
    answerStartColumn_ = column_;
    shownCursor_ = 0;
    bool fullTold = false;
    for (;;) {
        std::string character;
        bool ended = false;
        const EditKey key = readEditKey(character, ended);
        switch (key) {
        case EditKey::Character:
            if (!editor_.insert(character)) {
                // A full answer takes nothing more; one tone says so, however much more comes.
                if (!fullTold) tone();
                fullTold = true;
                break;
            }
            if (editor_.cursorCharacters() == editor_.lengthCharacters()) {
                // Typing at the end of the answer: the character alone.
                emit(character);
                advanceColumn(character);
                shownCursor_ = editor_.lengthCharacters();
            } else {
                redrawAnswer();
            }
            break;
        case EditKey::Enter: {
            placeCursor(editor_.lengthCharacters());
            endLine();
            return editor_.finish();
        }
        case EditKey::EndOfInput:
            if (ended || editor_.text().empty()) {
                // The input's end hands over what was typed; a signal ends the program.
                if (ended && !editor_.text().empty() && caughtSignal() == 0) return editor_.finish();
                return std::nullopt;
            }
            editor_.deleteAt();  // Ctrl-D inside an answer deletes, as in a shell
            redrawAnswer();
            break;
        case EditKey::Backspace: editor_.deleteBefore(); redrawAnswer(); break;
        case EditKey::Delete: editor_.deleteAt(); redrawAnswer(); break;
        case EditKey::Left: editor_.left(); placeCursor(editor_.cursorCharacters()); break;
        case EditKey::Right: editor_.right(); placeCursor(editor_.cursorCharacters()); break;
        case EditKey::Home: editor_.home(); placeCursor(editor_.cursorCharacters()); break;
        case EditKey::End: editor_.end(); placeCursor(editor_.cursorCharacters()); break;
        case EditKey::Up: editor_.previous(); redrawAnswer(); break;
        case EditKey::Down: editor_.next(); redrawAnswer(); break;
        case EditKey::Kill: editor_.killLine(); redrawAnswer(); break;
        case EditKey::Other: break;
        }
        flush();
    }
}

std::optional<int> TerminalConsole::readKey() {
    skipLineEndAfterCommandKey();
    flush();
    int byte = input_.next();
    while (byte == InputBytes::resumed) {
        redrawScreen();
        byte = input_.next();
    }
    if (byte == 0x1b || byte >= 0xc0) {
        std::string sequence;
        if (byte == 0x1b) {
            readEscapeSequence(sequence);
        } else {
            const int continuationBytes = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : 1;
            for (int i = 0; i < continuationBytes && input_.next(keySequenceGapMs) >= 0; ++i) {
            }
        }
        byte = multiByteKey;
    }
    // The end-of-file key ends the program at the key wait as it does at a question.
    if (byte < 0 || (haveSaved_ && byte == saved_.c_cc[VEOF])) return std::nullopt;
    skipLineEnd_ = byte != '\n' && byte != '\r';
    commandKeyTime_ = std::chrono::steady_clock::now();
    return byte;
}

void TerminalConsole::tone() {
    if (options_.linuxConsoleTone) pending_ += "\x1b[10;500]\x1b[11;55]";
    pending_ += '\a';
    flush();
}

CalendarDate TerminalConsole::systemDate() { return localSystemDate(); }

void TerminalConsole::restore() {
    if (restored_) return;
    restored_ = true;
    // The shell's prompt goes on a line of its own, never after a question.
    if (column_ != 1) pending_ += "\r\n";
    pending_ += "\x1b[0m\x1b[?25h";
    if (options_.linuxConsoleTone) pending_ += "\x1b[10]\x1b[11]";
    flush();
    if (haveSaved_) {
        watchTerminalForSuspend(-1, nullptr, nullptr);
        ::tcsetattr(input_.fd(), TCSANOW, &saved_);
    }
}

}  // namespace zorcast
