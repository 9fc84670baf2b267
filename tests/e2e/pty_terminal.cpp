/*
 * Runs a program on the slave side of a pseudo-terminal and feeds its output through libvterm, so
 * that a test can type keys and read the screen cell by cell. The constructor forks the program,
 * then sets up the emulator. From then on output moves only inside pump, which copies it from the
 * master side to raw_ and to the emulator, whose callbacks update the bell count and cursor flag.
 * The waiting methods call pump; the readers of cells, rows and cursor do not, so they show the
 * screen as the last pump left it.
 */
#include "e2e/pty_terminal.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vterm.h>

namespace zorcast::testing {
namespace {

// ANSI orders its first eight colours red-green-blue by bit, the PC palette blue-green-red.
constexpr int pcColourOfAnsiHue[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Gives 0 to 15 for a palette colour, -1 for the default and -2 for anything else. The low three
// bits are translated and the brightness bit is kept: ANSI 9 has hue 1, which becomes 4, and with
// bit 8 gives 12.
int pcColour(const VTermColor& colour, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
    if (!VTERM_COLOR_IS_INDEXED(&colour)) return -2;
    const int index = colour.indexed.idx;
    if (index >= 16) return -2;
    return pcColourOfAnsiHue[index & 7] | (index & 8);
}

int onBell(void* user) {
    static_cast<PtyTerminal*>(user)->recordBell();
    return 1;
}

int onTermProp(VTermProp prop, VTermValue* value, void* user) {
    if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<PtyTerminal*>(user)->recordCursorVisible(value->boolean != 0);
    return 1;
}

// libvterm keeps the pointer to this table, so it must outlive the terminals. They can share it
// because the object concerned arrives as the user argument.
VTermScreenCallbacks callbacks{};

}  // namespace

std::string zorcastBinary() { return ZORCAST_BINARY_PATH; }

PtyTerminal::PtyTerminal(const std::string& folder, Options options) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options.windowRows);
    size.ws_col = static_cast<unsigned short>(options.windowColumns);
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
    ::tcgetattr(slave_, &initial_);
    std::string binary = zorcastBinary();
    if (options.unprivileged && ::geteuid() == 0) {
        // The build folder may lie where "nobody" cannot reach; run a copy from /tmp.
        char pattern[] = "/tmp/zorcast-program-XXXXXX";
        privateCopy_ = ::mkdtemp(pattern);
        const std::filesystem::path copy = std::filesystem::path(privateCopy_) / "zorcast";
        std::filesystem::copy_file(binary, copy);
        // mkdtemp makes the folder for its owner alone; others need read and search rights to
        // reach the copy.
        std::filesystem::permissions(privateCopy_, std::filesystem::perms::owner_all |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::group_exec |
                                                       std::filesystem::perms::others_read |
                                                       std::filesystem::perms::others_exec);
        binary = copy.string();
    }
    pid_ = ::fork();
    // In the child, setsid comes before TIOCSCTTY because only a session leader can take a
    // controlling terminal. Without one, a typed Ctrl-C or Ctrl-Z would raise no signal. The exit
    // codes 125, 126 and 127 tell a failed change of user, folder or program apart.
    if (pid_ == 0) {
        ::setsid();
        ::ioctl(slave_, TIOCSCTTY, 0);
        for (int fd : {0, 1, 2}) ::dup2(slave_, fd);
        ::close(master_);
        ::close(slave_);
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::setenv("TERM", "xterm", 1);
        ::unsetenv("NO_COLOR");
        // These come after the defaults above, so TERM=dumb replaces xterm. putenv keeps the
        // pointer itself; the strings in options last until execv.
        for (const std::string& variable : options.environment) ::putenv(const_cast<char*>(variable.c_str()));
        constexpr uid_t nobody = 65534;
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (options.unprivileged && ::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) ::_exit(125);
        std::vector<char*> argv{binary.data()};
        for (std::string& argument : options.arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The emulated screen is never smaller than 80x25: a window of 20 rows and 100 columns gets a
    // screen of 25 by 100.
    screenRows_ = std::max(rows, options.windowRows);
    screenColumns_ = std::max(columns, options.windowColumns);
    vterm_ = vterm_new(screenRows_, screenColumns_);
    vterm_set_utf8(vterm_, 1);
    screen_ = vterm_obtain_screen(vterm_);
    callbacks.bell = &onBell;
    callbacks.settermprop = &onTermProp;
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_reset(screen_, 1);
}

PtyTerminal::~PtyTerminal() {
    // A limit of zero checks once. A program that has already ended is not signalled; one still
    // running is killed and then reaped, so that no zombie stays.
    if (waitForExit(std::chrono::milliseconds(0)) < 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    vterm_free(vterm_);
    ::close(master_);
    ::close(slave_);
    if (!privateCopy_.empty()) {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(privateCopy_, ignored);
    }
}

void PtyTerminal::type(const std::string& keys) {
    for (std::size_t sent = 0; sent < keys.size();) {
        const ssize_t n = ::write(master_, keys.data() + sent, keys.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else {
            // The master side does not block, so a write may take only part of the keys or none.
            // Reading output here lets a program go on that is itself held up writing.
            pump(10);
        }
    }
}

// Waits up to the timeout for the first bytes, then reads until nothing is left, which the
// non-blocking master reports at once.
void PtyTerminal::pump(int timeoutMs) {
    pollfd watched{master_, POLLIN, 0};
    if (::poll(&watched, 1, timeoutMs) <= 0) return;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return;
        raw_.append(buffer, static_cast<std::size_t>(n));
        vterm_input_write(vterm_, buffer, static_cast<std::size_t>(n));
    }
}

// The condition is tested before the clock, so it is tried even with a limit of zero, and once
// more after the last pump.
bool PtyTerminal::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pump(20);
    }
    return true;
}

bool PtyTerminal::waitForText(const std::string& text, std::chrono::milliseconds limit) {
    return waitUntil([&] { return screenHas(text); }, limit);
}

bool PtyTerminal::waitForWords(const std::string& text, std::chrono::milliseconds limit) {
    return waitUntil([&] { return screenHasWords(text); }, limit);
}

int PtyTerminal::waitForExit(std::chrono::milliseconds limit) {
    // waitpid hands over an ended child only once, so the status is kept for later calls.
    if (exitStatus_ >= 0) return exitStatus_;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        pump(0);
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_ && !WIFSTOPPED(status)) {
            // Picks up the last output, which may arrive between the pump above and the program's
            // end.
            pump(20);
            // Exit code 3 gives 3; death by SIGKILL, signal 9, gives 137.
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitStatus_;
        }
        if (std::chrono::steady_clock::now() >= deadline) return -1;
        pump(10);
    }
}

bool PtyTerminal::isStopped() const {
    int status = 0;
    return ::waitpid(pid_, &status, WNOHANG | WUNTRACED) == pid_ && WIFSTOPPED(status);
}

void PtyTerminal::sendSignal(int signalNumber) const { ::kill(pid_, signalNumber); }

void PtyTerminal::settle(std::chrono::milliseconds quiet) {
    // The whole time is spent even if output stops early, so a test can also check that nothing
    // more came.
    const auto deadline = std::chrono::steady_clock::now() + quiet;
    while (std::chrono::steady_clock::now() < deadline) pump(10);
}

PtyTerminal::Cell PtyTerminal::cell(int row, int column) const {
    VTermScreenCell raw{};
    // libvterm counts from 0: cell(1, 1) reads its row 0, column 0.
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &raw);
    Cell cell;
    // One character a cell is all the program writes, in UTF-8.
    const uint32_t c = raw.chars[0];
    // A cell never written holds 0; a blank in its place keeps the columns of rowText in line.
    if (c == 0) {
        cell.text = " ";
    } else if (c < 0x80) {
        cell.text.assign(1, static_cast<char>(c));
    } else if (c < 0x800) {
        // Two bytes, for example U+00E9 becomes C3 A9.
        cell.text = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else {
        // Three bytes, for example U+2500 becomes E2 94 80.
        cell.text = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
    }
    cell.foreground = pcColour(raw.fg, true);
    cell.background = pcColour(raw.bg, false);
    cell.reverse = raw.attrs.reverse != 0;
    return cell;
}

int PtyTerminal::cursorRow() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return position.row + 1;
}

int PtyTerminal::cursorColumn() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return position.col + 1;
}

std::string PtyTerminal::rowText(int row) const {
    std::string text;
    for (int column = 1; column <= screenColumns_; ++column) text += cell(row, column).text;
    return text;
}

bool PtyTerminal::screenHasWords(const std::string& text) const {
    std::string joined;
    for (int row = 1; row <= screenRows_; ++row) {
        std::string line = rowText(row);
        // On a blank row the search gives npos, and npos + 1 is 0, so the whole row is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        joined += line + " ";
    }
    return joined.find(text) != std::string::npos;
}

// The text must lie within one row. Rows keep their trailing blanks, so a question ending in a
// blank is found too.
bool PtyTerminal::screenHas(const std::string& text) const {
    for (int row = 1; row <= screenRows_; ++row) {
        if (rowText(row).find(text) != std::string::npos) return true;
    }
    return false;
}

int PtyTerminal::penForeground() const {
    VTermValue value{};
    // Asks the emulator's state, not a cell, so a colour change shows before any text is written
    // with it.
    vterm_state_get_penattr(vterm_obtain_state(vterm_), VTERM_ATTR_FOREGROUND, &value);
    return pcColour(value.color, true);
}

int PtyTerminal::penBackground() const {
    VTermValue value{};
    vterm_state_get_penattr(vterm_obtain_state(vterm_), VTERM_ATTR_BACKGROUND, &value);
    return pcColour(value.color, false);
}

termios PtyTerminal::settings() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
}

}  // namespace zorcast::testing
