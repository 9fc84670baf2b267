#include "report/path_list_blocks.h"

#include "io/process_resources.h"
#include "io/signal_watch.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace zorcast {
namespace {

// Enough destinations that a block's hand-over costs nothing beside its
// forecasts, few enough that a short list still spreads over the threads.
constexpr int destinationsABlock = 16;
// The blocks read ahead for each thread: enough that none waits while the
// oldest is taken.
constexpr int blocksAheadAThread = 2;

struct Block {
    int firstIndex = 0;
    std::vector<PathEnds> ends;
    std::vector<WordedDestination> worded;
    bool done = false;             // worded, by whichever thread took it
    std::exception_ptr failure;    // what the wording threw, taken back on the calling thread
};

// The threads that word blocks, and the blocks that wait for one.
class BlockWorkers {
public:
    BlockWorkers(const HomeStation& home, const ForecastParameters& parameters, PathKind kind,
                 const WordDestination& word)
        : home_(home), parameters_(parameters), kind_(kind), word_(word) {}
    BlockWorkers(const BlockWorkers&) = delete;
    BlockWorkers& operator=(const BlockWorkers&) = delete;
    ~BlockWorkers() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        waiting_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    // Starts the threads beside the calling one; fewer when the system
    // will not start them all.
    void start(int threads) {
        try {
            while (static_cast<int>(threads_.size()) < threads) threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // the calling thread words what the others cannot
        }
    }

    // Words the block on the calling thread: for a list shorter than a block.
    void word(Block& block) { wordBlock(block); }

    void queue(Block& block) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queued_.push_back(&block);
        }
        waiting_.notify_one();
    }

    // Returns when the block is worded, wording queued blocks meanwhile.
    void await(Block& block) {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!block.done) {
            if (queued_.empty()) {
                worded_.wait(lock);
                continue;
            }
            wordNextQueued(lock);
        }
    }

private:
    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            waiting_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (stopping_) return;
            wordNextQueued(lock);
            worded_.notify_all();
        }
    }

    // Words the first queued block, the lock let go meanwhile.
    void wordNextQueued(std::unique_lock<std::mutex>& lock) {
        Block* next = queued_.front();
        queued_.pop_front();
        lock.unlock();
        wordBlock(*next);
        lock.lock();
        next->done = true;
    }

    void wordBlock(Block& block) {
        try {
            block.worded.resize(block.ends.size());
            for (std::size_t i = 0; i < block.ends.size(); ++i) {
                const Forecast forecast = computeForecast(parameters_, block.ends[i], home_.timeZoneOffset, kind_);
                block.worded[i] = word_(forecast, block.firstIndex + static_cast<int>(i));
            }
        } catch (...) {
            block.failure = std::current_exception();
        }
    }

    const HomeStation& home_;
    const ForecastParameters& parameters_;
    const PathKind kind_;
    const WordDestination& word_;
    std::mutex mutex_;
    std::condition_variable waiting_;  // the threads wait here for a block
    std::condition_variable worded_;   // the calling thread waits here for the oldest
    std::deque<Block*> queued_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// Reads up to a block of destinations; the end of the list, a cut record
// and a signal end the reading, and say so in the walk's end.
std::unique_ptr<Block> readBlock(PathListWalk& walk, const HomeStation& home, int destinations, bool& listEnded,
                                 BlockWalkEnd& end) {
    auto block = std::make_unique<Block>();
    block->firstIndex = walk.destinationsForecast();
    block->ends.reserve(static_cast<std::size_t>(destinations));
    while (static_cast<int>(block->ends.size()) < destinations) {
        const int before = walk.destinationsForecast();
        PathEnds ends;
        const PathListWalk::Step step = walk.nextPath(home, ends);
        if (caughtSignal() != 0) {
            end.how = BlockWalkEnd::How::Stopped;
        } else if (step == PathListWalk::Step::Cut) {
            end = {BlockWalkEnd::How::Cut, walk.problem(), before};
        } else if (step == PathListWalk::Step::Destination) {
            block->ends.push_back(std::move(ends));
            continue;
        }
        listEnded = true;
        break;
    }
    return block;
}

}  // namespace

BlockWalkEnd wordPathListInBlocks(PathListWalk& walk, const HomeStation& home, const ForecastParameters& parameters,
                                  PathKind kind, const WordDestination& word, const TakeDestinations& take,
                                  int threads) {
    if (threads <= 0) threads = usableCpus();
    // A pipe's or a FIFO's destinations are worded as they come, each
    // written before the next is waited for.
    const bool asTheyCome = !walk.plainFile();
    if (asTheyCome) threads = 1;
    const int destinations = asTheyCome ? 1 : destinationsABlock;
    const int blocksAhead = asTheyCome ? 1 : blocksAheadAThread * threads;
    BlockWalkEnd end;
    bool listEnded = false;
    std::deque<std::unique_ptr<Block>> window;  // read and not yet taken, oldest first
    BlockWorkers workers(home, parameters, kind, word);  // stopped before the blocks go
    bool started = false;
    for (;;) {
        while (!listEnded && static_cast<int>(window.size()) < blocksAhead) {
            std::unique_ptr<Block> block = readBlock(walk, home, destinations, listEnded, end);
            if (block->ends.empty()) break;
            if (window.empty() && listEnded) {
                workers.word(*block);  // the whole list: no thread is worth starting
                block->done = true;
            } else {
                if (!started) workers.start(threads - 1);
                started = true;
                workers.queue(*block);
            }
            window.push_back(std::move(block));
        }
        if (window.empty() || end.how == BlockWalkEnd::How::Stopped) break;
        Block& oldest = *window.front();
        workers.await(oldest);
        if (oldest.failure) std::rethrow_exception(oldest.failure);
        if (caughtSignal() != 0 || !take(oldest.worded)) {
            end.how = BlockWalkEnd::How::Stopped;
            break;
        }
        window.pop_front();
    }
    return end;
}

}  // namespace zorcast
