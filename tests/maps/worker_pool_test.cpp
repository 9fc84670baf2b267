#include "maps/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace zorcast {
namespace {

// Texts made on many threads are taken one at a time, in the order of
// their indices, whatever order they are finished in; no more than the
// window are ever made and not yet taken; and a refusal stops the making.
TEST(WorkerPoolInOrder, TakesEveryTextInOrderWithinTheWindow) {
    struct Case {
        int threads;
        int count;
        int window;
        int refuseAt;  // the index whose text take refuses; -1 for none
    };
    for (const Case c : {Case{1, 50, 1, -1}, Case{3, 500, 4, -1}, Case{16, 2000, 17, -1}, Case{8, 300, 1, -1},
                         Case{4, 0, 5, -1}, Case{6, 1000, 7, 100}, Case{1, 40, 3, 0}}) {
        WorkerPool pool(c.threads);
        std::atomic<int> waiting = 0;  // made and not yet taken
        std::atomic<int> mostWaiting = 0;
        std::atomic<int> lastMade = -1;
        std::atomic<bool> taking = false;
        std::vector<int> taken;
        const bool all = pool.runInOrder(
            c.count, c.window,
            [&](int index) {
                // Some texts take longer than others, so that later ones are often finished first.
                for (int spin = 0; spin < (index * 7919) % 5; ++spin) std::this_thread::yield();
                int most = mostWaiting.load();
                const int now = ++waiting;
                while (now > most && !mostWaiting.compare_exchange_weak(most, now)) {}
                int last = lastMade.load();
                while (index > last && !lastMade.compare_exchange_weak(last, index)) {}
                return std::to_string(index);
            },
            [&](std::string_view text) {
                EXPECT_FALSE(taking.exchange(true)) << "two threads took at once";
                --waiting;
                taken.push_back(std::stoi(std::string(text)));
                taking = false;
                return taken.back() != c.refuseAt;
            });
        const int expected = c.refuseAt < 0 ? c.count : c.refuseAt + 1;
        EXPECT_EQ(all, c.refuseAt < 0) << c.threads << " threads";
        ASSERT_EQ(static_cast<int>(taken.size()), expected) << c.threads << " threads";
        for (int i = 0; i < expected; ++i) ASSERT_EQ(taken[static_cast<std::size_t>(i)], i);
        EXPECT_LE(mostWaiting.load(), c.window) << c.threads << " threads, a window of " << c.window;
        // After a refusal, nothing is begun beyond the window after the refused text.
        if (c.refuseAt >= 0) {
            EXPECT_LT(lastMade.load(), c.refuseAt + 1 + c.window);
        }
    }
}

}  // namespace
}  // namespace zorcast
