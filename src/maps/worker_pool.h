#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zorcast {

// Threads started once for a whole map and given one batch of work after
// another: the calling thread works along with them.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    // Runs work(index) for index 0 .. count - 1, each index on exactly one
    // thread, and returns when all are done.
    void run(int count, const std::function<void(int)>& work);

private:
    void workerLoop();
    void takeIndices(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    const std::function<void(int)>* work_ = nullptr;
    int count_ = 0;
    int next_ = 0;
    int busy_ = 0;          // workers still inside the current batch
    unsigned batch_ = 0;    // counts the batches, so that a worker takes each once
    bool stopping_ = false;
};

}  // namespace zorcast
