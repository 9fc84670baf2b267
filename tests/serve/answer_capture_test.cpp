#include "serve/answer_capture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <unistd.h>

namespace zorcast {
namespace {

// A run that writes the bytes in blocks of 64 KB, as the reports do, and
// stops at the first write that fails: whether it failed with EPIPE.
struct Writer {
    std::size_t bytes;
    bool brokenPipe = false;
    void operator()(int fd) {
        const std::string block(64 * 1024, 'x');
        for (std::size_t written = 0; written < bytes;) {
            const std::size_t n = std::min(block.size(), bytes - written);
            if (::write(fd, block.data(), n) != static_cast<ssize_t>(n)) {
                brokenPipe = errno == EPIPE;
                return;
            }
            written += n;
        }
    }
};

TEST(AnswerCapture, KeepsAnOutputWithinItsBoundsAndCutsOnePastThem) {
    constexpr std::size_t megabyte = 1 << 20;
    struct Case {
        const char* what;
        std::size_t written;
        std::size_t heldBefore;  // by answers waiting for their readers
        int refusedStatus;
        bool cutShort;  // the run's writes fail before its end
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, false},
        {"a few bytes", 5, 0, 0, false},
        {"one answer's bound exactly", 4 * megabyte, 0, 0, false},
        {"a byte past one answer's bound", 4 * megabyte + 1, 0, 413, false},
        {"far past one answer's bound", 64 * megabyte, 0, 413, true},
        {"past the room the held answers leave", 3 * megabyte, 14 * megabyte, 503, true},
        {"within the room the held answers leave", 2 * megabyte, 14 * megabyte, 0, false},
    };
    std::signal(SIGPIPE, SIG_IGN);  // as the program has it
    for (const Case& c : cases) {
        AnswerBudget budget(16 * megabyte, 4 * megabyte);
        budget.hold(c.heldBefore);
        Writer writer{c.written};
        const CapturedOutput output = captureOutput(budget, [&](int fd) { writer(fd); });
        EXPECT_EQ(output.refusedStatus, c.refusedStatus) << c.what;
        EXPECT_EQ(output.refusal.has_value(), c.refusedStatus != 0) << c.what;
        EXPECT_EQ(writer.brokenPipe, c.cutShort) << c.what << ": the run was not stopped";
        EXPECT_EQ(output.text, c.refusedStatus == 0 ? std::string(c.written, 'x') : std::string()) << c.what;
        // What the capture held is given back: the room is as before.
        budget.give(c.heldBefore);
        EXPECT_TRUE(budget.take(16 * megabyte)) << c.what;
        EXPECT_FALSE(budget.take(1)) << c.what;
    }
}

}  // namespace
}  // namespace zorcast
