#include "cli/run_command_line.h"
#include "fetch/fetch_products.h"
#include "serve/web_site.h"

#include "support/cache_folder.h"
#include "support/child_process.h"
#include "support/command_line_run.h"
#include "support/server_process.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>

namespace zorcast {
namespace {

using namespace std::chrono_literals;

const std::string noaa = std::string(ZORCAST_TEST_DATA) + "/noaa/";

std::string fixture(const std::string& name) { return testing::ScratchFolder::readFile(noaa + name); }

// The bulletin with its issue line naming another issue.
std::string bulletinIssued(const std::string& issue) {
    std::string text = fixture("wwv.txt");
    const std::size_t at = text.find(":Issued: ") + 9;
    return text.replace(at, text.find('\n', at) - at, issue);
}

// An issue of an hour ago, as NOAA's header writes it: fresh for the run.
std::string freshIssue() {
    const std::time_t hourAgo = std::time(nullptr) - 3600;
    std::tm utc{};
    ::gmtime_r(&hourAgo, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y %b %d %H00 UTC", &utc);
    return text;
}

// A server of the test's own on loopback, in NOAA's layout under each way
// of failing: /ok/ serves the products; /truncated/ stops half-way; /error/
// answers 500; /loop/ sends every request back to itself; /slow/ answers
// after three seconds; /huge/ sends 5 MB; /html/ an error page in place of
// the text; /gap/ a prediction with a month missing; /nul/ a bulletin with a
// NUL byte; /old/ a bulletin of 2019; /fresh/ one issued an hour ago.
class NoaaServer {
public:
    NoaaServer() {
        const auto product = [](const std::string& path) {
            if (path.ends_with("wwv.txt")) return fixture("wwv.txt");
            if (path.ends_with("27-day-outlook.txt")) return fixture("27-day-outlook.txt");
            return fixture("predicted-solar-cycle.json");
        };
        server_.Get("/ok/.*", [=](const httplib::Request& q, httplib::Response& r) { r.set_content(product(q.path), "text/plain"); });
        server_.Get("/truncated/.*", [=](const httplib::Request& q, httplib::Response& r) {
            const std::string body = product(q.path);
            r.set_content_provider(body.size(), "text/plain", [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // the connection drops half-way
                sink.write(body.data(), body.size() / 2);
                return true;
            });
        });
        server_.Get("/error/.*", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("Internal Server Error", "text/plain");
        });
        server_.Get("/loop/.*", [](const httplib::Request& q, httplib::Response& r) { r.set_redirect(q.path); });
        server_.Get("/slow/.*", [=](const httplib::Request& q, httplib::Response& r) {
            std::this_thread::sleep_for(3s);
            r.set_content(product(q.path), "text/plain");
        });
        server_.Get("/huge/.*", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(5 * 1024 * 1024, 'x'), "text/plain");
        });
        server_.Get("/html/.*", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(fixture("error.html"), "text/html");
        });
        server_.Get("/gap/.*", [=](const httplib::Request& q, httplib::Response& r) {
            r.set_content(q.path.ends_with(".json") ? fixture("predicted-solar-cycle-gap.json") : product(q.path),
                          "text/plain");
        });
        server_.Get("/nul/.*", [=](const httplib::Request& q, httplib::Response& r) {
            std::string body = product(q.path);
            if (q.path.ends_with("wwv.txt")) body[body.find("Solar flux") - 1] = '\0';
            r.set_content(body, "text/plain");
        });
        const auto withBulletin = [=](const std::string& bulletin) {
            return [=](const httplib::Request& q, httplib::Response& r) {
                r.set_content(q.path.ends_with("wwv.txt") ? bulletin : product(q.path), "text/plain");
            };
        };
        server_.Get("/old/.*", withBulletin(bulletinIssued("2019 Mar 01 0605 UTC")));
        server_.Get("/fresh/.*", withBulletin(bulletinIssued(freshIssue())));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~NoaaServer() {
        server_.stop();
        thread_.join();
    }
    std::string base(const std::string& way) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + way + "/"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

using testing::CacheFolder;

TEST(Fetch, KeepsEachProductThatReads) {
    const NoaaServer server;
    const CacheFolder cache;
    const std::vector<FetchResult> results = fetchProducts(server.base("ok"), 5s);
    ASSERT_EQ(results.size(), 3u);
    for (const FetchResult& result : results) EXPECT_EQ(result.problem, "") << result.url;
    EXPECT_EQ(results[0].issued, "2026 Dec 23 0605 UTC");
    EXPECT_EQ(cache.kept(Product::Bulletin), fixture("wwv.txt"));
    EXPECT_EQ(cache.kept(Product::Outlook), fixture("27-day-outlook.txt"));
    EXPECT_EQ(cache.kept(Product::SolarCycle), fixture("predicted-solar-cycle.json"));
    EXPECT_LT(keptAge(Product::Bulletin)->count(), 60);
}

// Whatever goes wrong, the copy kept before stays as it was and the problem is said.
TEST(Fetch, AFailedDownloadLeavesTheKeptCopy) {
    const NoaaServer server;
    struct Case {
        const char* way;
        const char* problem;       // the start of what is said of the bulletin (or of the prediction)
        bool bulletinRefused;      // the bulletin, else the prediction alone
    };
    const Case cases[] = {
        {"truncated", "it could not be downloaded (", true},
        {"error", "the server answered HTTP 500", true},
        {"loop", "it was sent on more than five times (a redirect loop)", true},
        {"slow", "it did not come within 1 seconds", true},
        {"huge", "it is larger than 1 MB, which no product of NOAA's is", true},
        {"html", "it is no Geophysical Alert Message", true},
        {"gap", "it is no predicted solar cycle: a month is missing before 2027-05", false},
        {"nul", "it holds NUL bytes, which no product of NOAA's does", true},
        {"old", "it is the issue of 2019 Mar 01 0605 UTC, older than the one of 2026 Dec 23 0605 UTC kept", true},
    };
    for (const Case& c : cases) {
        const CacheFolder cache;
        ASSERT_TRUE(fetchProducts(server.base("ok"), 5s)[0].problem.empty());
        const std::vector<FetchResult> results = fetchProducts(server.base(c.way), 1s);
        const FetchResult& refused = c.bulletinRefused ? results[0] : results[2];
        EXPECT_TRUE(refused.problem.starts_with(c.problem)) << c.way << ": " << refused.problem;
        EXPECT_EQ(cache.kept(Product::Bulletin), fixture("wwv.txt")) << c.way;
        EXPECT_EQ(cache.kept(Product::SolarCycle), fixture("predicted-solar-cycle.json")) << c.way;
        // Nothing half-written is left beside the kept copies.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(cache.folder().path() / "cache/zorcast")) {
            ++files;
        }
        EXPECT_EQ(files, 3u) << c.way;
    }
}

// From a fetch to a forecast: the kept bulletin gives the figures and its
// age is said; a date months ahead takes the predicted flux.
TEST(Fetch, TheCommandsUseWhatWasFetched) {
    const NoaaServer server;
    const CacheFolder cache;
    testing::BatchRun batch;
    const std::string issue = freshIssue();
    batch.run({"fetch", "--source", server.base("fresh")}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("kept the Geophysical Alert Message, issued " + issue + ", in "), std::string::npos)
        << batch.out;
    batch.run({"fetch", "--status"}, false);
    EXPECT_NE(batch.out.find("wwv.txt: the Geophysical Alert Message, issued " + issue + ", fetched 0 minutes ago\n"),
              std::string::npos)
        << batch.out;

    batch.run({"forecast", "--to", "JO01", "--offline", "--format", "json"}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.err, "zorcast: using the Geophysical Alert Message issued " + issue + ", fetched 0 minutes ago.\n");
    EXPECT_NE(batch.out.find("\"solar_flux\": 148, \"a_index\": 6, \"k_index\": 1.33, \"solar_activity\": 2"),
              std::string::npos)
        << batch.out.substr(0, 400);

    // Nine months ahead: the month's predicted flux, and a quiet day's A, K and activity.
    const std::time_t later = std::time(nullptr) + 270L * 24 * 3600;
    std::tm day{};
    ::localtime_r(&later, &day);
    char date[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &day);
    batch.run({"forecast", "--to", "JO01", "--date", date, "--format", "json"}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.err.find("is the predicted 10.7 cm flux of " + std::string(date) + "'s month"), std::string::npos)
        << batch.err;
    EXPECT_NE(batch.out.find("\"a_index\": 5, \"k_index\": 1, \"solar_activity\": 1, \"geomagnetic_field\": 5"),
              std::string::npos)
        << batch.out.substr(0, 400);
    EXPECT_NE(batch.out.find("\"solar_flux\": \"prediction\", \"a_index\": \"quiet day\""), std::string::npos);
    batch.run({"forecast", "--to", "JO01", "--date", date, "--range"}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("LOW"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find("HIGH"), std::string::npos) << batch.out;
}

// The page opens with the kept day's figures filled in, says where they come
// from, and answers a request that names only the far end.
TEST(Fetch, ThePageOpensFilled) {
    const NoaaServer server;
    const CacheFolder cache;
    testing::BatchRun batch;
    ASSERT_TRUE(fetchProducts(server.base("ok"), 5s)[0].problem.empty());
    WebSite site(ServeOptions{}, 1);
    const WebAnswer first = site.forecastPage({});
    ASSERT_EQ(first.status, 200);
    EXPECT_NE(first.body.find("name=\"flux\" value=\"148\""), std::string::npos);
    EXPECT_NE(first.body.find("name=\"k-index\" value=\"1.33\""), std::string::npos);
    EXPECT_NE(first.body.find("name=\"activity\" value=\"2\""), std::string::npos);  // R1 occurred: moderate
    EXPECT_NE(first.body.find("Filled in from the Geophysical Alert Message issued 2026 Dec 23 0605 UTC, fetched 0 "
                              "minutes ago."),
              std::string::npos);
    // The first visit shows what is open now to the path list's destinations, each a link to its forecast.
    EXPECT_NE(first.body.find("<h2>Open now from MY STATION</h2>"), std::string::npos);
    EXPECT_NE(first.body.find("<a href=\"/?to=51.5%2C0.1&amp;to-name=LONDON\">LONDON</a>"), std::string::npos);
    const WebAnswer answer = site.forecastPage({{"to", "JO01"}});
    ASSERT_EQ(answer.status, 200) << answer.body.substr(0, 2000);
    EXPECT_NE(answer.body.find("A-INDEX 6 / SOLAR FLUX 148"), std::string::npos);
    // The hour of the clock is marked in the tables.
    EXPECT_NE(answer.body.find("<tr class=\"now\">"), std::string::npos);
    EXPECT_NE(answer.body.find("<th class=\"now\">"), std::string::npos);
    EXPECT_EQ(site.api(WebCommand::Outlook, {{"to", "JO01"}, {"activity", "2"}}).status, 200);
}

// --fetch fetches first only when the kept copies are older than 3 hours; without it nothing is fetched.
TEST(Fetch, FetchFirstOnlyWhenTheKeptCopiesAreOld) {
    const NoaaServer server;
    const CacheFolder cache;
    testing::BatchRun batch;
    ASSERT_TRUE(fetchProducts(server.base("ok"), 5s)[0].problem.empty());
    const auto age = [](std::chrono::hours hours) {
        const std::string path = keptPath(Product::Bulletin);
        const std::time_t then = std::time(nullptr) - static_cast<std::time_t>(hours.count() * 3600);
        const timespec times[2] = {{then, 0}, {then, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    };
    age(std::chrono::hours(2));
    batch.run({"forecast", "--to", "JO01", "--fetch", "--source", server.base("error")}, false);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.err.find("could not be fetched"), std::string::npos) << batch.err;  // fresh enough: not asked
    age(std::chrono::hours(4));
    batch.run({"forecast", "--to", "JO01", "--fetch", "--source", server.base("error")}, false);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.err.find("could not be fetched from " + server.base("error") + "text/wwv.txt: the server answered "
                             "HTTP 500; the copy kept before stays"),
              std::string::npos)
        << batch.err;
    batch.run({"forecast", "--to", "JO01", "--fetch", "--source", server.base("ok")}, false);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_LT(keptAge(Product::Bulletin)->count(), 60);
    // Two days old: still used, with a warning.
    age(std::chrono::hours(50));
    batch.run({"forecast", "--to", "JO01", "--offline"}, false);
    EXPECT_EQ(batch.status, 0);
    EXPECT_NE(batch.err.find("zorcast: warning: using the Geophysical Alert Message issued 2026 Dec 23 0605 UTC, "
                             "fetched 2 days ago; run zorcast fetch for today's."),
              std::string::npos)
        << batch.err;
}

// What a fetch says of its source and of what it leaves: a plain http://
// source is warned of once a run, a refusal with nothing kept before says
// so, and an old issue is warned of from its issue, however lately fetched.
TEST(Fetch, SaysWhatTheSourceAndTheKeptCopiesAre) {
    const NoaaServer server;
    const CacheFolder cache;
    testing::BatchRun batch;
    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
        return found;
    };
    const std::string warning = "zorcast: warning: fetching from " + server.base("error") +
                                " over plain HTTP, so what comes could have been changed on the way; give an "
                                "https:// address where the mirror has one.\n";
    batch.run({"fetch", "--source", server.base("error")}, false);
    EXPECT_EQ(batch.status, 1);
    EXPECT_TRUE(batch.err.starts_with(warning)) << batch.err;
    EXPECT_EQ(count(batch.err, "over plain HTTP"), 1u) << batch.err;
    EXPECT_NE(batch.err.find("was refused: the server answered HTTP 500; none is kept.\n"), std::string::npos) << batch.err;
    EXPECT_EQ(batch.err.find("kept before stays"), std::string::npos) << batch.err;
    batch.run({"forecast", "--to", "JO01", "--fetch", "--source", server.base("error")}, false);
    EXPECT_TRUE(batch.err.starts_with(warning)) << batch.err;
    EXPECT_EQ(count(batch.err, "over plain HTTP"), 1u) << batch.err;

    // The 2019 issue, kept where nothing newer was, is as old as its issue.
    batch.run({"fetch", "--source", server.base("old")}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    batch.run({"forecast", "--to", "JO01", "--offline"}, false);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_TRUE(batch.err.starts_with("zorcast: warning: using the Geophysical Alert Message issued 2019 Mar 01 0605 "
                                      "UTC, fetched 0 minutes ago, an issue "))
        << batch.err;
    EXPECT_NE(batch.err.find(" days old; run zorcast fetch for today's.\n"), std::string::npos) << batch.err;
    batch.run({"fetch", "--status"}, false);
    EXPECT_NE(batch.out.find("issued 2019 Mar 01 0605 UTC, fetched 0 minutes ago (older than 48 hours)\n"),
              std::string::npos)
        << batch.out;
}

// The status reads each kept copy as a fetch would have and says when one does not read.
TEST(Fetch, TheStatusSaysWhenAKeptCopyDoesNotRead) {
    const NoaaServer server;
    struct Case {
        const char* what;
        std::string bytes;
        const char* said;
    };
    const Case cases[] = {
        {"an error page", fixture("error.html"),
         "wwv.txt: the Geophysical Alert Message, fetched 0 minutes ago, does not read: it is no Geophysical Alert "
         "Message (it gives no solar flux, A index and K index); run zorcast fetch for a new copy\n"},
        {"a NUL byte", std::string(fixture("wwv.txt")).insert(20, 1, '\0'),
         "wwv.txt: the Geophysical Alert Message, fetched 0 minutes ago, does not read: it holds NUL bytes, which no "
         "product of NOAA's does; run zorcast fetch for a new copy\n"},
        {"more than a product can be", std::string(2 * 1024 * 1024, 'x'),
         "wwv.txt: the Geophysical Alert Message, fetched 0 minutes ago, does not read: it is larger than 1 MB, which "
         "no product of NOAA's is; run zorcast fetch for a new copy\n"},
    };
    for (const Case& c : cases) {
        const CacheFolder cache;
        testing::BatchRun batch;
        ASSERT_TRUE(fetchProducts(server.base("ok"), 5s)[0].problem.empty());
        std::ofstream(keptPath(Product::Bulletin), std::ios::binary | std::ios::trunc) << c.bytes;
        batch.run({"fetch", "--status"}, false);
        EXPECT_EQ(batch.status, 0) << c.what;
        EXPECT_NE(batch.out.find(c.said), std::string::npos) << c.what << ":\n" << batch.out;
        EXPECT_NE(batch.out.find("27-day-outlook.txt: the 27-day outlook, issued 2026 Dec 22 0148 UTC"), std::string::npos)
            << c.what << ":\n" << batch.out;
    }
}

// A listener on loopback that takes connections and never answers them.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 16) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~SilentServer() {
        for (const int fd : taken_) ::close(fd);
        ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Takes connections until there are that many or the patience runs out; how many there are.
    std::size_t take(std::size_t wanted, std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (taken_.size() < wanted && std::chrono::steady_clock::now() < deadline) {
            pollfd wait{fd_, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) continue;
            if (const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC); fd >= 0) taken_.push_back(fd);
        }
        return taken_.size();
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> taken_;
};

// A server that takes the connections and never answers: the three
// products are asked for at once, and SIGTERM ends the run within a
// second, long before the 20 seconds a download may take.
TEST(Fetch, ASignalEndsTheDownloads) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        bool serve;
    };
    const Case cases[] = {
        {"fetch", {"fetch", "--timeout", "20"}, false},
        {"forecast --fetch", {"forecast", "--to", "JO01", "--fetch"}, false},
        {"serve --fetch", {"--quiet", "--fetch"}, true},
    };
    for (const Case& c : cases) {
        const CacheFolder cache;
        const testing::BatchRun batch;  // the station and the path list in the current folder
        SilentServer silent;
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--source", silent.base()});
        std::optional<testing::ChildProcess> child;
        std::optional<testing::ServerProcess> server;
        if (c.serve) {
            server.emplace(arguments);
            ASSERT_NE(server->port(), 0) << c.what << ": " << server->said();
        } else {
            child.emplace(arguments, testing::ChildProcess::Options{});
        }
        testing::ChildProcess& running = c.serve ? server->child() : *child;
        EXPECT_EQ(silent.take(3, 10s), 3u) << c.what;
        const auto signalled = std::chrono::steady_clock::now();
        running.signal(SIGTERM);
        const std::optional<int> status = running.wait(5s);
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, 5s) << c.what;
        ASSERT_TRUE(status.has_value()) << c.what << " went on after SIGTERM";
        EXPECT_EQ(*status, c.serve ? 0 : 128 + SIGTERM) << c.what << ": " << running.errors();
    }
}

TEST(Fetch, NothingKeptIsAUsageErrorThatNamesTheWay) {
    const CacheFolder cache;
    testing::BatchRun batch;
    batch.run({"forecast", "--to", "JO01"}, false);
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("or run zorcast fetch to keep NOAA's"), std::string::npos) << batch.err;
    batch.run({"outlook", "--to", "JO01", "--activity", "2"}, false);
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("or a kept one: run zorcast fetch"), std::string::npos) << batch.err;
}

}  // namespace
}  // namespace zorcast
