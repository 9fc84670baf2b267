#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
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
    // Runs make(index) for index 0 .. count - 1 on every thread and hands
    // the texts to take in the order of their indices, each as soon as it
    // and all before it are made, on the thread that made the last of them;
    // no index is begun while window texts before it wait or are being
    // made. Once take returns false nothing more is made or taken, and the
    // answer is false.
    bool runInOrder(int count, int window, const std::function<std::string(int)>& make,
                    const std::function<bool(std::string_view)>& take);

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
