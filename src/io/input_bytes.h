#pragma once

#include <array>
#include <cstddef>

namespace zorcast {

// Buffered bytes from an input descriptor. A wait ends early when a
// terminating signal arrives.
class InputBytes {
public:
    static constexpr int endOfInput = -1;
    static constexpr int interrupted = -2;
    static constexpr int timedOut = -3;
    static constexpr int resumed = -4;  // the program went on after Ctrl-Z

    explicit InputBytes(int fd);

    // The next byte (0-255), or one of the values above. A negative
    // timeout waits for as long as it takes.
    int next(int timeoutMs = -1);
    // Gives back the byte next() returned last, to be returned again.
    void putBack();
    int fd() const { return fd_; }

private:
    int fd_;
    int resumesSeen_ = 0;
    std::array<unsigned char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace zorcast
