#include "serve/web_server.h"

#include "cli/command_line.h"
#include "cli/day_figures.h"
#include "cli/run_command_line.h"
#include "fetch/fetch_products.h"
#include "io/process_resources.h"
#include "io/signal_watch.h"
#include "io/write_all.h"
#include "serve/request_log.h"
#include "serve/serve_options.h"
#include "serve/web_site.h"

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>

namespace zorcast {
namespace {

// What every answer carries: no sniffing of types, no caching of forecasts
// (they follow the day and the files), and a policy that lets the page load
// nothing from anywhere but this server.
void addSafetyHeaders(const httplib::Request& request, httplib::Response& response) {
    response.set_header("X-Content-Type-Options", "nosniff");
    const bool asset = request.path.starts_with("/assets/") && response.status == 200;
    response.set_header("Cache-Control", asset ? "max-age=3600" : "no-store");
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; img-src 'self' data:; style-src 'self'; script-src 'self'; "
                        "form-action 'self'; base-uri 'none'; frame-ancestors 'none'");
    response.set_header("Referrer-Policy", "no-referrer");
}

void send(const httplib::Request& request, httplib::Response& response, const WebAnswer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
    addSafetyHeaders(request, response);
}

QueryParameters queryOf(const httplib::Request& request) {
    return QueryParameters(request.params.begin(), request.params.end());
}

using Clock = std::chrono::steady_clock;

// When the request in hand on this thread reached the routing; the logger
// runs on the same thread once it is answered.
thread_local Clock::time_point requestStart = Clock::now();

void say(int fd, const std::string& text) {
    int ignored = 0;
    writeAll(fd, text + "\n", ignored);
}

}  // namespace

int runServe(const CommandLine& line, int errorFd) {
    // The stopping signals wait for the thread that ends the server; every
    // thread made from here on inherits the mask. One that came before the
    // mask ends the program at once, as it would have.
    sigset_t stopping;
    sigemptyset(&stopping);
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stopping, signalNumber);
    ::pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    if (caughtSignal() != 0) return 128 + caughtSignal();

    const ServeOptions options = serveOptionsOf(line);
    CommandLine homeLine;
    homeLine.homeStationFile = options.homeStationFile;
    HomeStation home;
    if (const std::optional<Failure> failure = readHomeForRun(homeLine, true, home)) {
        say(errorFd, failureMessage(*failure, Command::Serve));
        return 1;
    }


    const int cores = usableCpus();
    returnFreedMemoryPromptly();
    WebSite site(options, cores);
    httplib::Server server;
    const std::size_t workers = static_cast<std::size_t>(std::max(16, 4 * cores));
    server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server.set_payload_max_length(4096);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(10, 0);
    server.set_keep_alive_timeout(2);
    server.set_keep_alive_max_count(100);

    server.Get("/", [&](const httplib::Request& q, httplib::Response& r) { send(q, r, site.forecastPage(queryOf(q))); });
    server.Get("/report", [&](const httplib::Request& q, httplib::Response& r) { send(q, r, site.reportPage(queryOf(q))); });
    server.Get("/outlook", [&](const httplib::Request& q, httplib::Response& r) { send(q, r, site.outlookPage(queryOf(q))); });
    const std::pair<const char*, WebCommand> api[] = {{"/api/forecast", WebCommand::Forecast},
                                                      {"/api/report", WebCommand::Report},
                                                      {"/api/map", WebCommand::Map},
                                                      {"/api/outlook", WebCommand::Outlook}};
    for (const auto& [path, command] : api) {
        server.Get(path, [&site, command = command](const httplib::Request& q, httplib::Response& r) {
            send(q, r, site.api(command, queryOf(q)));
        });
    }
    for (const char* path : {"/assets/zorcast.css", "/assets/map-slider.js"}) {
        server.Get(path, [](const httplib::Request& q, httplib::Response& r) { send(q, r, *WebSite::asset(q.path)); });
    }
    // Anything else, and every failure of HTTP itself, is answered here:
    // nothing of the machine's files is ever served.
    const httplib::Server::HandlerWithResponse errorPage = [](const httplib::Request& q, httplib::Response& r) {
        if (!r.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        send(q, r, WebSite::httpError(q.path, r.status));
        return httplib::Server::HandlerResponse::Handled;
    };
    server.set_error_handler(errorPage);
    // Every address answers GET alone; any other method is refused before
    // a body is read.
    server.set_pre_routing_handler([](const httplib::Request& q, httplib::Response& r) {
        requestStart = Clock::now();
        if (q.method == "GET" || q.method == "HEAD") return httplib::Server::HandlerResponse::Unhandled;
        r.set_header("Allow", "GET, HEAD");
        send(q, r, WebSite::httpError(q.path, 405));
        return httplib::Server::HandlerResponse::Handled;
    });

    // One line a request on standard error, unless asked to be quiet.
    if (!options.quiet) {
        server.set_logger([errorFd](const httplib::Request& q, const httplib::Response& r) {
            say(errorFd, requestLogLine(q.method, q.path, r.status, Clock::now() - requestStart));
        });
    }

    // One server a port: no SO_REUSEPORT, which would let a second server
    // share the port unnoticed. The socket is kept to widen its backlog.
    int listeningFd = -1;
    server.set_socket_options([&listeningFd](int fd) {
        const int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listeningFd = fd;
    });

    int port = options.port;
    const bool bound = port == 0 ? (port = server.bind_to_any_port(options.host)) > 0
                                 : server.bind_to_port(options.host, port);
    const std::string address = urlHost(options.host) + ":" + std::to_string(options.port);
    if (!bound) {
        say(errorFd, "zorcast: cannot listen on " + address + "; is another server there, or is the address not this machine's?");
        return 1;
    }
    // The library listens with a backlog of 5, which drops the connections of
    // a burst of requests; Linux takes a second listen() as the wider one.
    if (listeningFd >= 0) ::listen(listeningFd, SOMAXCONN);
    if (!isLoopbackAddress(options.host)) {
        say(errorFd, "zorcast: warning: listening on " + address +
                         ", which other machines can reach; the page has no login, so anyone there can use it.");
    }
    say(errorFd, "zorcast: serving http://" + urlHost(options.host) + ":" + std::to_string(port) +
                     "/ until Ctrl-C or SIGTERM.");

    // With --fetch, NOAA's products are refreshed in the background once the
    // kept ones are 3 hours old (looked at every hour), one at a time and
    // never in a request's way; a refresh that fails keeps the old copies and
    // says so, and is tried again an hour later.
    std::atomic<bool> serving = true;
    std::thread refresher;
    if (options.fetch) {
        refresher = std::thread([&] {
            using namespace std::chrono_literals;
            while (serving) {
                for (const FetchResult& result : fetchWhenOlderThan(3h, options.fetchSource, 20s)) {
                    if (!result.problem.empty()) {
                        say(errorFd, "zorcast: " + std::string(factsOf(result.product).name) + " could not be fetched from " +
                                         result.url + ": " + result.problem + "; the copy kept before stays.");
                    }
                }
                for (int second = 0; second < 3600 && serving; ++second) std::this_thread::sleep_for(1s);
            }
        });
    }

    std::atomic<bool> listening = true;
    std::thread stopper([&] {
        int signalNumber = 0;
        ::sigwait(&stopping, &signalNumber);
        // Stop until the listening has ended: a signal that comes before the
        // server runs is not lost.
        while (listening) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const bool listened = server.listen_after_bind();
    listening = false;
    ::pthread_kill(stopper.native_handle(), SIGTERM);  // wakes it when the server ended by itself
    stopper.join();
    serving = false;
    if (refresher.joinable()) refresher.join();
    return listened ? 0 : 1;
}

}  // namespace zorcast
