#include "maps/worker_pool.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace zorcast {

WorkerPool::WorkerPool(int threads) {
    const int others = std::max(threads, 1) - 1;
    workers_.reserve(static_cast<std::size_t>(others));
    for (int i = 0; i < others; ++i) workers_.emplace_back([this] { workerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

// Takes the batch's indices one at a time until none is left; the lock is
// held on the way in and on the way out, and let go while working.
void WorkerPool::takeIndices(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        const int index = next_++;
        lock.unlock();
        (*work_)(index);
        lock.lock();
    }
}

void WorkerPool::workerLoop() {
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        started_.wait(lock, [&] { return stopping_ || batch_ != seen; });
        if (stopping_) return;
        seen = batch_;
        takeIndices(lock);
        if (--busy_ == 0) finished_.notify_one();
    }
}

void WorkerPool::run(int count, const std::function<void(int)>& work) {
    if (workers_.empty() || count <= 1) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    busy_ = static_cast<int>(workers_.size());
    ++batch_;
    started_.notify_all();
    takeIndices(lock);
    finished_.wait(lock, [&] { return busy_ == 0; });
    work_ = nullptr;
}

bool WorkerPool::runInOrder(int count, int window, const std::function<std::string(int)>& make,
                            const std::function<bool(std::string_view)>& take) {
    window = std::max(window, 1);
    std::mutex mutex;
    // A thread waits for room on its index's place in the ring, so that a
    // text taken wakes only the threads that may begin the next index there.
    std::vector<std::condition_variable> room(static_cast<std::size_t>(window));
    // The texts made and not yet taken, a ring of window places by index.
    std::vector<std::optional<std::string>> made(static_cast<std::size_t>(window));
    int taken = 0;         // the indices before it are taken
    bool taking = false;   // a thread is handing texts to take
    bool refused = false;  // take said no
    const auto place = [&](int index) -> std::optional<std::string>& {
        return made[static_cast<std::size_t>(index % window)];
    };
    run(count, [&](int index) {
        std::unique_lock<std::mutex> lock(mutex);
        room[static_cast<std::size_t>(index % window)].wait(lock, [&] { return refused || index < taken + window; });
        if (refused) return;
        lock.unlock();
        std::string text = make(index);
        lock.lock();
        place(index) = std::move(text);
        if (taking) return;
        // The texts from the first not taken on, while they are there.
        taking = true;
        while (!refused && taken < count && place(taken)) {
            const std::string next = std::move(*place(taken));
            place(taken).reset();
            lock.unlock();
            const bool took = take(next);
            lock.lock();
            refused = !took;
            // Room for the index a window after the one taken, on that one's place.
            if (refused) {
                for (std::condition_variable& place : room) place.notify_all();
            } else {
                room[static_cast<std::size_t>(taken % window)].notify_all();
            }
            ++taken;
        }
        taking = false;
    });
    return !refused && taken == count;
}

}  // namespace zorcast
