#include "serve/answer_capture.h"

#include "io/owned_fd.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <climits>
#include <list>
#include <memory>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace zorcast {
namespace {

// What a pipe is asked to hold for a run's first pass: most answers (a
// forecast, a page, a report of a hundred destinations) fit in it, and are
// then written and read in the worker's own thread. Between answers the
// pipe, which the thread keeps, holds what any pipe holds.
constexpr int firstRoomBytes = 1 << 20;
constexpr int keptRoomBytes = 64 * 1024;
constexpr std::size_t blockBytes = 1 << 20;

struct Pipe {
    OwnedFd readEnd;
    OwnedFd writeEnd;
};

std::optional<Pipe> makePipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    return Pipe{OwnedFd(ends[0]), OwnedFd(ends[1])};
}

// The pipe of this thread's first passes, made when there is none; its
// write end does not wait.
std::optional<Pipe>& threadPipe() {
    thread_local std::optional<Pipe> pipe;
    if (!pipe && (pipe = makePipe())) ::fcntl(pipe->writeEnd.get(), F_SETFL, O_NONBLOCK);
    return pipe;
}

// The bytes held in the pipe, all of them; false when fewer came.
bool readExactly(int fd, std::size_t bytes, std::string& text) {
    text.resize(bytes);
    for (std::size_t at = 0; at < bytes;) {
        const ssize_t n = ::read(fd, text.data() + at, bytes - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

CapturedOutput refused(int status, std::string sentence) {
    CapturedOutput output;
    output.refusedStatus = status;
    output.refusal = WebProblem{std::move(sentence), ""};
    return output;
}

CapturedOutput noRoom(const AnswerBudget& budget) {
    return refused(503, "the server holds as many answers as it may at once (" + megabytes(budget.totalBytes()) +
                            "); ask again in a moment.");
}

CapturedOutput tooLarge(const AnswerBudget& budget) {
    return refused(413, "the answer would be larger than the " + megabytes(budget.largestAnswerBytes()) +
                            " the server sends at once; ask for less, or run the same command on the command "
                            "line, which writes as it goes.");
}

// The second pass, for an output that filled the first room: a reader
// thread takes it as it comes, held in the budget a read at a time, and
// closes the pipe past one answer's bound or the budget's room, so that the
// run's next write fails (EPIPE) and it ends early.
CapturedOutput captureLarge(AnswerBudget& budget, const std::function<void(int fd)>& write) {
    std::optional<Pipe> pipe = makePipe();
    if (!pipe) return noRoom(budget);
    // Read into blocks of 1 MB and joined once at the end: a string grown a
    // read at a time would hold twice its length at each doubling, and
    // blocks this large are the system's own pages, given back when freed
    // instead of staying in the reader thread's heap.
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
    };
    std::list<Block> blocks;
    std::size_t taken = 0;
    int refusedStatus = 0;
    std::thread reader([&] {
        for (;;) {
            if (blocks.empty() || blocks.back().size == blockBytes) {
                blocks.push_back({std::make_unique_for_overwrite<char[]>(blockBytes), 0});
            }
            Block& block = blocks.back();
            const ssize_t n = ::read(pipe->readEnd.get(), block.bytes.get() + block.size, blockBytes - block.size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            const auto bytes = static_cast<std::size_t>(n);
            if (taken + bytes > budget.largestAnswerBytes()) {
                refusedStatus = 413;
                break;
            }
            if (!budget.take(bytes)) {
                refusedStatus = 503;
                break;
            }
            taken += bytes;
            block.size += bytes;
        }
        pipe->readEnd = OwnedFd();
    });
    write(pipe->writeEnd.get());
    pipe->writeEnd = OwnedFd();
    reader.join();
    CapturedOutput output = refusedStatus == 413   ? tooLarge(budget)
                            : refusedStatus == 503 ? noRoom(budget)
                                                   : CapturedOutput{};
    if (refusedStatus == 0) {
        output.text.reserve(taken);
        for (Block& block : blocks) {
            output.text.append(block.bytes.get(), block.size);
            block.bytes.reset();
        }
    }
    blocks.clear();
    budget.give(taken);
    return output;
}

}  // namespace

CapturedOutput captureOutput(AnswerBudget& budget, const std::function<void(int fd)>& write) {
    // The first pass: the thread's pipe, which no one reads while the run
    // writes, and whose write end says "full" (EAGAIN) instead of waiting.
    std::optional<Pipe>& pipe = threadPipe();
    if (!pipe) return noRoom(budget);
    // The size the pipe took, or, when it could not grow, the size it has.
    int room = ::fcntl(pipe->writeEnd.get(), F_SETPIPE_SZ, firstRoomBytes);
    if (room < 0) room = ::fcntl(pipe->writeEnd.get(), F_GETPIPE_SZ);
    const auto roomBytes = static_cast<std::size_t>(std::max(room, 0));
    // Back to the size of any pipe between answers, so that the pipes the
    // threads keep count for no more than theirs of the user's pipe memory.
    const auto shrink = [&] { ::fcntl(pipe->writeEnd.get(), F_SETPIPE_SZ, keptRoomBytes); };
    if (!budget.take(roomBytes)) {
        shrink();
        return noRoom(budget);
    }
    write(pipe->writeEnd.get());
    // A pipe holds its bytes in pages, and a write that found none free
    // failed: the run filled the room if a page more finds none either.
    static const char probe[PIPE_BUF] = {};
    const bool filled = ::write(pipe->writeEnd.get(), probe, sizeof probe) < 0;
    CapturedOutput output;
    int held = 0;
    if (filled || ::ioctl(pipe->readEnd.get(), FIONREAD, &held) != 0 ||
        !readExactly(pipe->readEnd.get(), static_cast<std::size_t>(held), output.text)) {
        // What is left in it is not read out: the next answer takes a new pipe.
        output.text.clear();
        pipe.reset();
    } else {
        output.text.resize(output.text.size() - sizeof probe);
        shrink();
    }
    budget.give(roomBytes);
    if (!filled) return output;
    if (roomBytes >= budget.largestAnswerBytes()) return tooLarge(budget);
    return captureLarge(budget, write);
}

}  // namespace zorcast
