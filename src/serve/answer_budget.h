#pragma once

#include <cstddef>
#include <mutex>

namespace zorcast {

// The bytes of answers the server holds at once, across every connection:
// those being made and those waiting for a slow reader. A client that would
// pass the total is told to ask again (503), and one answer larger than a
// quarter of it is refused (413), so that the memory the answers take has
// a bound whatever the number of clients.
class AnswerBudget {
public:
    AnswerBudget(std::size_t totalBytes, std::size_t largestAnswerBytes);

    // Whether the bytes fit beside those held; if so they are held.
    bool take(std::size_t bytes);
    // Holds the bytes even past the total: the few of a refusal, which must go out.
    void hold(std::size_t bytes);
    void give(std::size_t bytes);

    std::size_t totalBytes() const { return totalBytes_; }
    std::size_t largestAnswerBytes() const { return largestAnswerBytes_; }

private:
    const std::size_t totalBytes_;
    const std::size_t largestAnswerBytes_;
    std::mutex mutex_;
    std::size_t held_ = 0;
};

// The server's budget: a quarter of the machine's memory, at most 256 MB;
// one answer at most a quarter of that (64 MB on a machine of 1 GB or more).
AnswerBudget& heldAnswers();

}  // namespace zorcast
