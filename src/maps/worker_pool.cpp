#include "maps/worker_pool.h"

#include <algorithm>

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

}  // namespace zorcast
