#pragma once

#include "support/child_process.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace zorcast::testing {

// `zorcast serve` run as a child on a free port (of loopback unless told
// otherwise), in the current folder; the port is read from the line it
// writes once it listens, when it is also ready for signals.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> options = {}, const std::string& listen = "127.0.0.1:0",
                           ChildProcess::Options childOptions = {})
        : child_(withListen(std::move(options), listen), childOptions) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (port_ == 0 && std::chrono::steady_clock::now() < deadline) {
            pollfd wait{child_.errorFd(), POLLIN, 0};
            if (::poll(&wait, 1, 100) <= 0) continue;
            char buffer[512];
            const ssize_t n = ::read(child_.errorFd(), buffer, sizeof buffer);
            if (n <= 0) break;
            said_.append(buffer, static_cast<std::size_t>(n));
            // "serving http://ADDRESS:PORT/ until ..."
            const std::size_t at = said_.find("serving http://");
            const std::size_t end = at == std::string::npos ? at : said_.find("/ until", at);
            if (end != std::string::npos) {
                const std::size_t colon = said_.rfind(':', end);
                port_ = std::stoi(said_.substr(colon + 1, end - colon - 1));
            }
        }
    }

    int port() const { return port_; }
    // What it wrote to standard error before it listened.
    const std::string& said() const { return said_; }
    ChildProcess& child() { return child_; }

private:
    static std::vector<std::string> withListen(std::vector<std::string> options, const std::string& listen) {
        options.insert(options.begin(), {"serve", "--listen", listen});
        return options;
    }

    ChildProcess child_;
    int port_ = 0;
    std::string said_;
};

// Whether the answer holds its head and all the body its Content-Length
// gives: a server may keep the connection open after it.
inline bool wholeAnswer(const std::string& answer) {
    const std::size_t headEnd = answer.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const std::size_t length = answer.find("Content-Length: ");
    if (length == std::string::npos || length > headEnd) return false;
    return answer.size() >= headEnd + 4 + std::stoul(answer.substr(length + 16));
}

// The bytes of a request sent as they are, on a connection of its own, and
// all that comes back until the server closes it.
inline std::string rawExchange(int port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        for (std::size_t sent = 0; sent < request.size();) {
            const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        char buffer[65536];
        while (!wholeAnswer(answer)) {
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 10000) <= 0) break;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            answer.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return answer;
}

// A GET of the target, as it stands, that closes the connection after the answer.
inline std::string rawGet(int port, const std::string& target) {
    return rawExchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

// The status code of an answer, 0 when there is none.
inline int statusOf(const std::string& answer) {
    if (answer.size() < 12 || !answer.starts_with("HTTP/1.")) return 0;
    return std::stoi(answer.substr(9, 3));
}

}  // namespace zorcast::testing
