/*
 * Downloads a list of addresses at the same time on one thread, through libcurl loaded at run
 * time. downloadAll makes one Transfer for each address, setUp ties it to a libcurl handle, runAll
 * drives them together, and resultOf turns each outcome into bytes or a problem. The results stand
 * in the order of the addresses, also when everything fails, so callers can match them by index.
 * Built without libcurl, the same two functions report that nothing can be downloaded.
 */
#include "fetch/download.h"

#ifdef ZORCAST_HAVE_LIBCURL
#include "io/loaded_library.h"

#include <curl/curl.h>
#include <memory>
#endif

namespace zorcast {

#ifdef ZORCAST_HAVE_LIBCURL
namespace {

// How often, at the least, a stop is looked for while the downloads wait.
constexpr int stopLookMilliseconds = 100;

// Filled by keep as the data arrives. The flag outlives the aborted transfer and lets resultOf
// name the size as the cause.
struct Received {
    std::string bytes;
    bool tooLarge = false;
};

// libcurl's write callback, called once for each piece of the body. Returning fewer bytes than
// were offered makes libcurl abort with a write error. The limit itself is allowed: with 1,048,000
// bytes held, a piece of 576 makes 1,048,576 and is kept, while one of 577 ends the transfer.
std::size_t keep(char* data, std::size_t size, std::size_t count, void* to) {
    Received& received = *static_cast<Received*>(to);
    const std::size_t length = size * count;
    if (received.bytes.size() + length > largestProductBytes) {
        received.tooLarge = true;
        return 0;  // ends the transfer
    }
    received.bytes.append(data, length);
    return length;
}

// libcurl, loaded and set up the first time something is downloaded (once,
// before any thread could ask for it): no other command loads it.
struct Curl {
    LoadedLibrary library{"libcurl.so.4"};
// Every function used, each named once, with the library it comes from.
#define ZORCAST_CURL_FUNCTIONS(X)        \
    X(library, curl_global_init)         \
    X(library, curl_easy_init)           \
    X(library, curl_easy_setopt)         \
    X(library, curl_easy_getinfo)        \
    X(library, curl_easy_cleanup)        \
    X(library, curl_easy_strerror)       \
    X(library, curl_multi_init)          \
    X(library, curl_multi_add_handle)    \
    X(library, curl_multi_remove_handle) \
    X(library, curl_multi_perform)       \
    X(library, curl_multi_poll)          \
    X(library, curl_multi_info_read)     \
    X(library, curl_multi_cleanup)
    // The list is expanded twice, here to declare the members and in the constructor to bind them,
    // so a function added to it gets both. The library member stands first because members are
    // initialised in the order of declaration.
    ZORCAST_CURL_FUNCTIONS(ZORCAST_LOADED_FUNCTION)

    Curl() {
        ZORCAST_CURL_FUNCTIONS(ZORCAST_BIND_LOADED_FUNCTION)
        if (library.usable()) curl_global_init(CURL_GLOBAL_DEFAULT);
    }
#undef ZORCAST_CURL_FUNCTIONS
};

// A static inside a function is made at the first call and once only, which puts off loading the
// library until canDownload or downloadAll needs it.
const Curl& curl() {
    static const Curl loaded;
    return loaded;
}

// One address's download while it runs; libcurl holds pointers into it.
struct Transfer {
    // The handle is made and released by downloadAll; a Transfer does not free it itself.
    CURL* handle = nullptr;
    Received received;
    char error[CURL_ERROR_SIZE] = "";
    // Set by runAll when libcurl reports an end, good or bad. Still false in resultOf, it means
    // the transfer was cut off by a stop.
    bool done = false;
    CURLcode code = CURLE_OK;
};

// Hands libcurl the addresses of transfer.received and transfer.error, so the Transfer must
// neither move nor die while its handle is in use. The address text is copied by libcurl and need
// not outlive the call.
void setUp(const Curl& api, Transfer& transfer, const std::string& url, std::chrono::seconds timeout) {
    CURL* handle = transfer.handle;
    api.curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    api.curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    api.curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https,http");
    api.curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    api.curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    // This limit covers the whole transfer, connecting included. libcurl takes 0 as no limit, so a
    // timeout of zero seconds would not mean "at once".
    api.curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
    api.curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeout.count()));
    // Refuses a body whose announced size is too large before it is fetched; keep still counts the
    // bytes for a server that announces none.
    api.curl_easy_setopt(handle, CURLOPT_MAXFILESIZE, static_cast<long>(largestProductBytes));
    api.curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl require that the certificate names the host asked for; the option
    // above checks who signed it.
    api.curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which would act on the whole process.
    api.curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    api.curl_easy_setopt(handle, CURLOPT_USERAGENT, "zorcast/" ZORCAST_VERSION);
    api.curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, keep);
    api.curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.received);
    api.curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.error);
}

// Needs the handle still alive, because the HTTP status is read from it, and moves the bytes out,
// so it is called once for each transfer. The order of the tests matters: a body cut off by keep
// also carries a libcurl error code, and asking for tooLarge first gives the real reason.
Download resultOf(const Curl& api, Transfer& transfer, std::chrono::seconds timeout) {
    Download result;
    const CURLcode code = transfer.code;
    long status = 0;
    api.curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
    if (!transfer.done) {
        result.problem = "it was stopped before it came";
        result.stopped = true;
    } else if (transfer.received.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.problem = "it is larger than 1 MB, which no product of NOAA's is";
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
        result.problem = "it was sent on more than five times (a redirect loop)";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.problem = "it did not come within " + std::to_string(timeout.count()) + " seconds";
    } else if (code != CURLE_OK) {
        result.problem = std::string("it could not be downloaded (") +
                         (transfer.error[0] != '\0' ? transfer.error : api.curl_easy_strerror(code)) + ")";
    } else if (status >= 400) {
        result.problem = "the server answered HTTP " + std::to_string(status);
    } else {
        result.bytes = std::move(transfer.received.bytes);
    }
    return result;
}

// Runs the transfers side by side until each is done or a stop is asked for.
void runAll(const Curl& api, CURLM* multi, std::vector<Transfer>& transfers, const StopAsked& stopAsked) {
    // Starts at the number of transfers so that the loop is entered at all; curl_multi_perform
    // then overwrites it with those still running. With no addresses the loop is skipped.
    int running = static_cast<int>(transfers.size());
    while (running > 0 && !(stopAsked && stopAsked())) {
        if (api.curl_multi_perform(multi, &running) != CURLM_OK) {
            // When the whole group fails, the unfinished transfers are marked done with an error,
            // so that resultOf reports a failed download rather than a stop. Those already
            // finished keep their own result.
            for (Transfer& transfer : transfers) {
                if (transfer.done) continue;
                transfer.done = true;
                transfer.code = CURLE_FAILED_INIT;
            }
            return;
        }
        int queued = 0;
        // Empties the queue of finished transfers after every step. The message belongs to libcurl
        // and does not last, so its result is copied at once.
        while (const CURLMsg* message = api.curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            for (Transfer& transfer : transfers) {
                if (transfer.handle != message->easy_handle) continue;
                transfer.done = true;
                transfer.code = message->data.result;
            }
        }
        // Wakes early when there is network activity, and otherwise after 100 milliseconds, so
        // that the loop gets back to stopAsked.
        if (running > 0) api.curl_multi_poll(multi, nullptr, 0, stopLookMilliseconds, nullptr);
    }
}

}  // namespace

bool canDownload() { return curl().library.usable(); }

std::vector<Download> downloadAll(const std::vector<std::string>& urls, std::chrono::seconds timeout,
                                  const StopAsked& stopAsked) {
    const Curl& api = curl();
    std::vector<Download> results(urls.size());
    const auto failAll = [&](const std::string& problem) {
        for (Download& result : results) result.problem = problem;
        return results;
    };
    if (!api.library.usable()) return failAll("libcurl could not be loaded (" + api.library.problem() + ")");
    // Declared before the transfers and freed when the function ends, by which time the last loop
    // has taken every handle out of it.
    const std::unique_ptr<CURLM, decltype(api.curl_multi_cleanup)> multi(api.curl_multi_init(), api.curl_multi_cleanup);
    if (multi == nullptr) return failAll("the downloader could not start");
    // Made at full size and never grown, since setUp gives libcurl pointers into the elements.
    std::vector<Transfer> transfers(urls.size());
    for (std::size_t i = 0; i < urls.size(); ++i) {
        transfers[i].handle = api.curl_easy_init();
        if (transfers[i].handle == nullptr) {
            for (Transfer& made : transfers) {
                if (made.handle != nullptr) api.curl_easy_cleanup(made.handle);
            }
            return failAll("the downloader could not start");
        }
        setUp(api, transfers[i], urls[i], timeout);
        api.curl_multi_add_handle(multi.get(), transfers[i].handle);
    }
    runAll(api, multi.get(), transfers, stopAsked);
    for (std::size_t i = 0; i < urls.size(); ++i) {
        // The result is read first, then the handle leaves the group, and only then is it freed;
        // the status could not be read from a freed handle.
        results[i] = resultOf(api, transfers[i], timeout);
        api.curl_multi_remove_handle(multi.get(), transfers[i].handle);
        api.curl_easy_cleanup(transfers[i].handle);
    }
    return results;
}

#else

bool canDownload() { return false; }

std::vector<Download> downloadAll(const std::vector<std::string>& urls, std::chrono::seconds, const StopAsked&) {
    const Download none{{}, "this zorcast was built without libcurl (libcurl4-openssl-dev), so it cannot download", false};
    return std::vector<Download>(urls.size(), none);
}

#endif

}  // namespace zorcast
