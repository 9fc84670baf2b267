// The server against clients that do what HTTP allows and what it does
// not: raw bytes over sockets of the test's own.
#include "support/command_line_run.h"
#include "support/server_process.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace zorcast {
namespace {

using namespace std::chrono_literals;
using testing::BatchRun;
using testing::ServerProcess;
using testing::statusOf;

const std::string weather = "flux=150&a-index=10&k-index=3&activity=2&field=4&date=03/21/90";
const std::string forecast = "/api/forecast?" + weather + "&to=JO01&format=csv";

// A connection to the server on loopback, from 127.0.0.1 or another
// address of loopback's (127.0.0.2, ...).
int connectTo(int port, const char* from = nullptr) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (from != nullptr) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// All that comes back until the server closes the connection or is quiet for the wait.
std::string readAll(int fd, std::chrono::milliseconds quiet = 3s) {
    std::string answer;
    char buffer[65536];
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, static_cast<int>(quiet.count())) <= 0) break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    return answer;
}

// The request's bytes on a connection of their own, optionally half-closed
// after them, and all that comes back.
std::string exchange(int port, const std::string& request, bool halfClose = false,
                     std::chrono::milliseconds quiet = 3s) {
    const int fd = connectTo(port);
    if (fd < 0) return {};
    sendAll(fd, request);
    if (halfClose) ::shutdown(fd, SHUT_WR);
    std::string answer = readAll(fd, quiet);
    ::close(fd);
    return answer;
}

std::string exchangeFrom(const char* from, int port, const std::string& request) {
    const int fd = connectTo(port, from);
    if (fd < 0) return {};
    sendAll(fd, request);
    std::string answer = readAll(fd);
    ::close(fd);
    return answer;
}

std::string get(const std::string& target, const std::string& headers = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

// The body of an answer with its Content-Length, or nothing when they disagree.
std::optional<std::string> bodyOf(const std::string& answer) {
    const std::size_t headEnd = answer.find("\r\n\r\n");
    const std::size_t length = answer.find("Content-Length: ");
    if (headEnd == std::string::npos || length == std::string::npos) return std::nullopt;
    const std::string body = answer.substr(headEnd + 4);
    if (body.size() != std::stoul(answer.substr(length + 16))) return std::nullopt;
    return body;
}

TEST(HostileClients, BoundsOfARequestAndHowHttpIsSpoken) {
    BatchRun batch;
    batch.run({"forecast", "--to", "JO01", "--format", "csv"});
    const std::string expected = batch.out;
    ServerProcess server;
    ASSERT_NE(server.port(), 0) << server.said();
    std::string headers100;
    for (int i = 0; i < 98; ++i) headers100 += "X-Line-" + std::to_string(i) + ": v\r\n";
    struct Case {
        const char* what;
        std::string request;
        int status;
        bool halfClose = false;
    };
    const std::string close = "Connection: close\r\n";
    std::string ranges = "0-";
    for (int i = 1; i < 500; ++i) ranges += ",0-";
    const std::vector<Case> cases = {
        {"a single range", get(forecast, "Range: bytes=0-9\r\n" + close), 200},
        {"500 ranges", get(forecast, "Range: bytes=" + ranges + "\r\n" + close), 200},
        {"100 header lines", get(forecast, headers100 + close), 200},
        {"101 header lines", get(forecast, headers100 + "X-One-More: v\r\n" + close), 431},
        {"a header line over 8 KB", get(forecast, "X-Long: " + std::string(9000, 'h') + "\r\n" + close), 431},
        {"a head of 24 KB, in lines within their bound",
         get(forecast, "X-A: " + std::string(8000, 'a') + "\r\nX-B: " + std::string(8000, 'b') + "\r\nX-C: " +
                           std::string(8000, 'c') + "\r\n" + close),
         200},
        {"a head over 32 KB", get(forecast, "X-A: " + std::string(8000, 'a') + "\r\nX-B: " + std::string(8000, 'b') +
                                                "\r\nX-C: " + std::string(8000, 'c') + "\r\nX-D: " +
                                                std::string(8000, 'd') + "\r\nX-E: " + std::string(1000, 'e') +
                                                "\r\n" + close),
         431},
        {"an address over 8 KB", get("/api/forecast?to=" + std::string(9000, 'x'), close), 414},
        {"a body of 10 MB", get(forecast, "Content-Length: 10000000\r\n" + close) + std::string(1000, 'b'), 413},
        {"a chunked body over 4 KB",
         get(forecast, "Transfer-Encoding: chunked\r\n" + close) + "1400\r\n" + std::string(5120, 'c') + "\r\n0\r\n\r\n",
         413},
        {"a blank before a colon", "GET / HTTP/1.1\r\nHost : 127.0.0.1\r\n\r\n", 400},
        {"a request and then a half-close", get(forecast), 200, true},
        {"a raw = inside a value", get("/api/forecast?" + weather + "&to=JO01&to-name=E=MC2&format=csv", close), 200},
    };
    for (const Case& c : cases) {
        const auto began = std::chrono::steady_clock::now();
        const std::string answer = exchange(server.port(), c.request, c.halfClose);
        EXPECT_EQ(statusOf(answer), c.status) << c.what << ": " << answer.substr(0, 200);
        if (c.status == 200) {
            const std::optional<std::string> body = bodyOf(answer);
            ASSERT_TRUE(body) << c.what << ": the body is not the length it is said to be";
            if (std::string(c.what).find("raw =") != std::string::npos) {
                EXPECT_NE(body->find(",E=MC2,"), std::string::npos) << *body;
            } else {
                EXPECT_EQ(*body, expected) << c.what;
            }
        } else {
            // Refused at once, not after a keep-alive's wait.
            EXPECT_LT(std::chrono::steady_clock::now() - began, 2s) << c.what;
        }
    }
    // /api/ says its refusals in json.
    const std::string tooLong = exchange(server.port(), get("/api/forecast?to=" + std::string(9000, 'x'), close));
    EXPECT_NE(tooLong.find("Content-Type: application/json"), std::string::npos) << tooLong.substr(0, 300);
}

// Requests that the HTTP library refuses before the server sees them: each
// answer is one response, with the server's headers and words, its body the
// length it is said to be, and the connection closed after it.
TEST(HostileClients, RequestsTheLibraryRefusesAreAnsweredLikeAnyOther) {
    BatchRun batch;
    ServerProcess server;
    ASSERT_NE(server.port(), 0);
    struct Case {
        const char* what;
        std::string request;
        int status;
        bool json;
    };
    const std::vector<Case> cases = {
        {"no Host of HTTP/1.1", "GET / HTTP/1.1\r\n\r\n", 400, false},
        {"no Host, under /api/", "GET /api/forecast?to=JO01 HTTP/1.1\r\n\r\n", 400, true},
        {"a Content-Length not a number", "GET /api/forecast HTTP/1.1\r\nHost: a\r\nContent-Length: abc\r\n\r\n", 400,
         true},
        {"a Content-Length over 64 bits", "GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999999999999999999\r\n\r\n",
         413, false},
        {"a chunk size not hexadecimal", "GET / HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400, false},
        {"HTTP/2.0 spoken as text", "GET / HTTP/2.0\r\nHost: a\r\n\r\n", 505, false},
        {"a head over the connection's memory",
         "GET / HTTP/1.1\r\nHost: a\r\nX-Long: " + std::string(200 * 1024, 'h') + "\r\n\r\n", 431, false},
    };
    for (const Case& c : cases) {
        const std::string answer = exchange(server.port(), c.request);
        EXPECT_EQ(statusOf(answer), c.status) << c.what << ": " << answer.substr(0, 300);
        EXPECT_EQ(count(answer, "HTTP/1."), 1u) << c.what << ": " << answer.substr(0, 300);
        for (const char* header : {"X-Content-Type-Options: nosniff\r\n", "Cache-Control: no-store\r\n",
                                   "Content-Security-Policy: default-src 'none';", "Referrer-Policy: no-referrer\r\n",
                                   "Connection: close\r\n"}) {
            EXPECT_NE(answer.find(header), std::string::npos) << c.what << " lacks " << header;
        }
        EXPECT_NE(answer.find(c.json ? "Content-Type: application/json\r\n" : "Content-Type: text/html"),
                  std::string::npos)
            << c.what;
        EXPECT_TRUE(bodyOf(answer)) << c.what << ": the body is not the length it is said to be";
    }
    EXPECT_EQ(statusOf(exchange(server.port(), get(forecast, "Connection: close\r\n"))), 200);
}

TEST(HostileClients, PipelinedRequestsAreAnsweredInTheirOrder) {
    BatchRun batch;
    ServerProcess server;
    ASSERT_NE(server.port(), 0);
    for (const int requests : {3, 100}) {
        std::string pipelined;
        for (int i = 0; i < requests; ++i) {
            pipelined += get("/api/forecast?" + weather + "&to=JO01&to-name=PLACE" + std::to_string(i) + "&format=csv",
                             i + 1 == requests ? "Connection: close\r\n" : "");
        }
        const std::string answers = exchange(server.port(), pipelined);
        EXPECT_EQ(count(answers, "HTTP/1.1 200 OK"), static_cast<std::size_t>(requests));
        std::size_t at = 0;
        for (int i = 0; i < requests; ++i) {
            const std::size_t next = answers.find(",PLACE" + std::to_string(i) + ",", at);
            ASSERT_NE(next, std::string::npos) << "answer " << i << " of " << requests << " missing or out of order";
            at = next;
        }
    }
}

// Clients that send a byte now and then, or nothing at all, cost no worker:
// an ordinary request is answered at once beside them, and a request still
// arriving 10 s after its first byte is cut.
TEST(HostileClients, TricklingAndIdleConnectionsKeepNoOneWaiting) {
    BatchRun batch;
    ServerProcess server;
    ASSERT_NE(server.port(), 0);
    std::vector<int> trickling;
    std::vector<int> idle;
    for (int i = 0; i < 70; ++i) trickling.push_back(connectTo(server.port()));
    for (int i = 0; i < 300; ++i) idle.push_back(connectTo(server.port()));
    for (int fd : trickling) ASSERT_TRUE(sendAll(fd, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
    std::atomic<bool> trickle = true;
    std::thread sender([&] {
        while (trickle) {
            for (int fd : trickling) ::send(fd, "a", 1, MSG_NOSIGNAL);
            for (int i = 0; i < 30 && trickle; ++i) std::this_thread::sleep_for(100ms);
        }
    });
    const auto began = std::chrono::steady_clock::now();
    const std::string answer = exchange(server.port(), get(forecast, "Connection: close\r\n"));
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(statusOf(answer), 200);
    EXPECT_LT(took, 2s) << "an ordinary request waited behind the trickling and idle connections";
    // Past the deadline every trickling connection has been cut.
    std::this_thread::sleep_for(11s);
    trickle = false;
    sender.join();
    int open = 0;
    for (int fd : trickling) {
        char byte = 0;
        const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
        if (n < 0 && errno == EAGAIN) ++open;
        ::close(fd);
    }
    EXPECT_EQ(open, 0) << "trickling connections still open past the deadline";
    for (int fd : idle) ::close(fd);
    EXPECT_EQ(statusOf(exchange(server.port(), get(forecast, "Connection: close\r\n"))), 200);
}

// Maps waiting for their turn never hold a worker that a forecast needs.
TEST(HostileClients, AForecastIsAnsweredWhileManyMapsWait) {
    BatchRun batch;
    ServerProcess server;
    ASSERT_NE(server.port(), 0);
    std::vector<int> maps;
    for (int i = 0; i < 300; ++i) {
        const int fd = connectTo(server.port());
        sendAll(fd, get("/api/map?" + weather + "&step=1&hour=" + std::to_string(i % 24), "Connection: close\r\n"));
        maps.push_back(fd);
    }
    std::this_thread::sleep_for(200ms);
    const auto began = std::chrono::steady_clock::now();
    const std::string answer = exchange(server.port(), get(forecast, "Connection: close\r\n"));
    EXPECT_EQ(statusOf(answer), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s) << "the forecast waited behind the maps";
    for (int fd : maps) ::close(fd);
}

// A stopping signal ends the server within seconds whatever a client does.
TEST(HostileClients, ASignalEndsTheServerBesideATricklingClient) {
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        BatchRun batch;
        ServerProcess server;
        ASSERT_NE(server.port(), 0);
        const int trickling = connectTo(server.port());
        sendAll(trickling, "GET / HTTP/1.1\r\nHo");
        std::this_thread::sleep_for(100ms);
        server.child().signal(signalNumber);
        EXPECT_EQ(server.child().wait(5s), std::optional<int>(0)) << signalNumber;
        ::close(trickling);
    }
}

// AddressSanitizer keeps freed memory to find its later use: a process's
// peak then tells nothing of what it held.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool peakMemoryTells = false;
#else
constexpr bool peakMemoryTells = true;
#endif

// The most memory the process has held, in MB, from /proc/PID/status.
long peakMegabytes(pid_t pid) {
    const std::string status = testing::ScratchFolder::readFile("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("VmHWM:");
    return at == std::string::npos ? 0 : std::stol(status.substr(at + 6)) / 1024;
}

// The status line of an answer the server has begun to send, read without
// taking the rest: up to the wait for the whole lot.
std::string statusLineOf(int fd, std::chrono::steady_clock::time_point until) {
    char head[64];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd wait{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) return {};
        const ssize_t n = ::recv(fd, head, sizeof head, MSG_PEEK);
        if (n <= 0) return {};
        const std::string text(head, static_cast<std::size_t>(n));
        if (text.find("\r\n") != std::string::npos) return text.substr(0, text.find("\r\n"));
        std::this_thread::sleep_for(10ms);
    }
}

// Sixty readers that never read an answer of some 40 MB each: the answers
// held at once are bounded, the rest told to ask again, and the server's
// memory stays far below what sixty such answers take.
TEST(HostileClients, SlowReadersOfBigAnswersHoldBoundedMemory) {
    constexpr int readers = 60;
    BatchRun batch;
    ServerProcess server;
    ASSERT_NE(server.port(), 0);
    std::vector<int> slow;
    for (int i = 0; i < readers; ++i) {
        const int fd = connectTo(server.port());
        ASSERT_GE(fd, 0);
        sendAll(fd, get("/api/map?" + weather + "&hours=all", "Connection: close\r\n"));
        slow.push_back(fd);
    }
    const auto until = std::chrono::steady_clock::now() + 60s;
    int whole = 0;
    int askAgain = 0;
    for (const int fd : slow) {
        const std::string status = statusLineOf(fd, until);
        if (status == "HTTP/1.1 200 OK") ++whole;
        if (status == "HTTP/1.1 503 Service Unavailable") {
            ++askAgain;
            const std::string answer = readAll(fd, 2s);
            EXPECT_NE(answer.find("\r\nRetry-After: 10\r\n"), std::string::npos) << answer.substr(0, 400);
            EXPECT_NE(answer.find("ask again in a moment"), std::string::npos) << answer.substr(0, 600);
        }
    }
    EXPECT_GE(whole, 1);
    EXPECT_GE(askAgain, 1);
    EXPECT_EQ(whole + askAgain, readers);
    if (peakMemoryTells) {
        EXPECT_LT(peakMegabytes(server.child().pid()), 1024) << "sixty big answers held at once";
    }
    for (const int fd : slow) ::close(fd);
    EXPECT_EQ(statusOf(exchange(server.port(), get(forecast, "Connection: close\r\n"))), 200);
}

// A path list of 100,000 destinations: its json report, over 1 GB, is
// refused once it passes one answer's bound, before it is made whole.
TEST(HostileClients, AnAnswerPastItsBoundIsRefusedEarly) {
    BatchRun batch;
    std::string paths;
    for (int i = 0; i < 100000; ++i) {
        paths += "PLACE " + std::to_string(i) + "," + std::to_string(i % 120 - 60) + "," + std::to_string(i % 360 - 180) + "\n";
    }
    batch.folder.write("ZOR_PATH.DAT", paths);
    ServerProcess server;
    ASSERT_NE(server.port(), 0);
    const std::string answer = exchange(server.port(), get("/api/report?" + weather, "Connection: close\r\n"), false, 30s);
    EXPECT_EQ(statusOf(answer), 413) << answer.substr(0, 400);
    EXPECT_NE(answer.find("the answer would be larger than the "), std::string::npos) << answer.substr(0, 600);
    if (peakMemoryTells) {
        EXPECT_LT(peakMegabytes(server.child().pid()), 512) << "the report was held whole";
    }
    EXPECT_EQ(statusOf(exchange(server.port(), get(forecast, "Connection: close\r\n"))), 200);
}

// The soft limit of open files in /proc/PID/limits, and the hard one.
std::pair<long, long> openFileLimits(pid_t pid) {
    const std::string limits = testing::ScratchFolder::readFile("/proc/" + std::to_string(pid) + "/limits");
    const std::size_t at = limits.find("Max open files");
    if (at == std::string::npos) return {0, 0};
    long soft = 0;
    long hard = 0;
    std::sscanf(limits.c_str() + at + 14, "%ld %ld", &soft, &hard);
    return {soft, hard};
}

// A server started with the usual soft limit of 1024 open files, and 1,200
// half-sent requests from one address: the server takes as many files as
// the hard limit allows, refuses that address's connections past its
// share, and a request from another address is answered at once.
TEST(HostileClients, HalfSentRequestsFromOneAddressStarveNoOther) {
    constexpr int halfSent = 1200;
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_max < halfSent + 200) GTEST_SKIP() << "the hard limit of open files is below the test's needs";
    const rlim_t ownSoft = files.rlim_cur;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    BatchRun batch;
    testing::ChildProcess::Options usualLimit;
    usualLimit.openFilesSoftLimit = 1024;
    ServerProcess server({}, "127.0.0.1:0", usualLimit);
    ASSERT_NE(server.port(), 0) << server.said();
    const auto [soft, hard] = openFileLimits(server.child().pid());
    EXPECT_EQ(soft, hard) << "the server kept the soft limit of open files";

    std::vector<int> held;
    for (int i = 0; i < halfSent; ++i) {
        const int fd = connectTo(server.port());
        if (fd < 0) break;
        ::send(fd, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n", 33, MSG_NOSIGNAL);
        held.push_back(fd);
    }
    EXPECT_EQ(held.size(), static_cast<std::size_t>(halfSent));
    const auto began = std::chrono::steady_clock::now();
    const std::string answer = exchangeFrom("127.0.0.2", server.port(), get(forecast, "Connection: close\r\n"));
    EXPECT_EQ(statusOf(answer), 200) << answer.substr(0, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
    // Several threads take the new connections, so the last few of that
    // address may still wait to be taken, and refused, when the other's
    // answer is in: they are counted once the count holds for 100 ms.
    const auto countOpen = [&] {
        int open = 0;
        for (const int fd : held) {
            char byte = 0;
            if (::recv(fd, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN) ++open;
        }
        return open;
    };
    int open = countOpen();
    for (int tries = 0; tries < 20; ++tries) {
        std::this_thread::sleep_for(100ms);
        const int now = countOpen();
        if (now == open) break;
        open = now;
    }
    for (const int fd : held) ::close(fd);
    EXPECT_LE(open, 512) << "one address holds more connections than its share";
    EXPECT_GE(open, 300) << "connections refused before the address's share was taken";
    files.rlim_cur = ownSoft;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

TEST(HostileClients, StatusesAndWordsAtStart) {
    BatchRun batch;
    {
        ServerProcess server;
        ASSERT_NE(server.port(), 0);
        const std::string outlook = exchange(server.port(), get("/api/outlook?to=JO01&activity=2", "Connection: close\r\n"));
        EXPECT_EQ(statusOf(outlook), 404);
        EXPECT_NE(outlook.find("application/json"), std::string::npos);
        // A bulletin that reads empty the second time, as a pipe does, is the server's fault.
        batch.folder.write("empty.txt", "");
    }
    ServerProcess emptyBulletin({"--bulletin", "empty.txt"});
    ASSERT_NE(emptyBulletin.port(), 0);
    const std::string answer = exchange(emptyBulletin.port(), get("/api/forecast?to=JO01&activity=2", "Connection: close\r\n"));
    EXPECT_EQ(statusOf(answer), 500) << answer.substr(0, 300);

    ServerProcess mapped({}, "[::ffff:127.0.0.1]:0");
    ASSERT_NE(mapped.port(), 0) << mapped.said();
    EXPECT_EQ(mapped.said().find("warning"), std::string::npos) << mapped.said();
    ServerProcess wide({}, "0.0.0.0:0");
    ASSERT_NE(wide.port(), 0) << wide.said();
    EXPECT_NE(wide.said().find("listening on 0.0.0.0:" + std::to_string(wide.port()) + ","), std::string::npos)
        << wide.said();
}

}  // namespace
}  // namespace zorcast
