#include "serve/answer_capture.h"

#include <cerrno>
#include <fcntl.h>
#include <list>
#include <thread>
#include <unistd.h>

namespace zorcast {
namespace {

constexpr std::size_t chunkBytes = 256 * 1024;

std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

CapturedOutput captureOutput(AnswerBudget& budget, const std::function<void(int fd)>& write) {
    CapturedOutput output;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        output.refusedStatus = 503;
        output.refusal = WebProblem{"the server could not make room for the answer; ask again in a moment.", ""};
        return output;
    }
    ::fcntl(ends[1], F_SETPIPE_SZ, static_cast<int>(chunkBytes));  // fewer turns of the reader; a hint
    // Read in chunks, and joined once at the end: a string grown a block at
    // a time would hold twice its length at each doubling.
    std::list<std::string> chunks;
    std::size_t taken = 0;
    std::thread reader([&] {
        for (;;) {
            std::string chunk(chunkBytes, '\0');
            ssize_t n = 0;
            do {
                n = ::read(ends[0], chunk.data(), chunk.size());
            } while (n < 0 && errno == EINTR);
            if (n <= 0) break;
            const auto bytes = static_cast<std::size_t>(n);
            if (taken + bytes > budget.largestAnswerBytes()) {
                output.refusedStatus = 413;
            } else if (!budget.take(bytes)) {
                output.refusedStatus = 503;
            } else {
                taken += bytes;
                chunk.resize(bytes);
                chunk.shrink_to_fit();
                chunks.push_back(std::move(chunk));
                continue;
            }
            break;
        }
        ::close(ends[0]);
    });
    write(ends[1]);
    ::close(ends[1]);
    reader.join();
    if (output.refusedStatus == 413) {
        output.refusal = WebProblem{"the answer would be larger than the " + megabytes(budget.largestAnswerBytes()) +
                                        " the server sends at once; ask for less, or run the same command on the "
                                        "command line, which writes as it goes.",
                                    ""};
    } else if (output.refusedStatus == 503) {
        output.refusal = WebProblem{"the server holds as many answers as it may at once (" +
                                        megabytes(budget.totalBytes()) + "); ask again in a moment.",
                                    ""};
    } else {
        output.text.reserve(taken);
        for (std::string& chunk : chunks) {
            output.text += chunk;
            std::string().swap(chunk);
        }
    }
    budget.give(taken);
    return output;
}

}  // namespace zorcast
