#pragma once

#include <httplib.h>

#include <barrier>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace zorcast::testing {

// The place of the i-th of many paths, spread over the globe: "LAT,LON".
inline std::string spreadPlace(int i) {
    return std::to_string(-60 + (i * 7) % 120) + "," + std::to_string(-170 + (i * 13) % 340);
}

struct TimedAnswer {
    int status = 0;  // 0 when no answer came
    std::string body;
    double milliseconds = 0;  // from the common start to the answer
};

// Every target asked of the server on loopback at once, each by a client
// and a connection of its own, all let go together.
inline std::vector<TimedAnswer> getAllAtOnce(int port, const std::vector<std::string>& targets) {
    std::vector<TimedAnswer> answers(targets.size());
    std::barrier start(static_cast<std::ptrdiff_t>(targets.size()));
    std::vector<std::thread> clients;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        clients.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(30);
            client.set_read_timeout(30);
            start.arrive_and_wait();
            const auto began = std::chrono::steady_clock::now();
            if (const httplib::Result result = client.Get(targets[i])) {
                answers[i].status = result->status;
                answers[i].body = result->body;
            }
            answers[i].milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        });
    }
    for (std::thread& client : clients) client.join();
    return answers;
}

}  // namespace zorcast::testing
