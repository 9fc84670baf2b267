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

struct Received {
    std::string bytes;
    bool tooLarge = false;
};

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
    decltype(::curl_global_init)* globalInit = nullptr;
    decltype(::curl_easy_init)* init = nullptr;
    decltype(::curl_easy_setopt)* setopt = nullptr;
    decltype(::curl_easy_getinfo)* getinfo = nullptr;
    decltype(::curl_easy_cleanup)* cleanup = nullptr;
    decltype(::curl_easy_strerror)* strerror = nullptr;
    decltype(::curl_multi_init)* multiInit = nullptr;
    decltype(::curl_multi_add_handle)* multiAdd = nullptr;
    decltype(::curl_multi_remove_handle)* multiRemove = nullptr;
    decltype(::curl_multi_perform)* multiPerform = nullptr;
    decltype(::curl_multi_poll)* multiPoll = nullptr;
    decltype(::curl_multi_info_read)* multiInfoRead = nullptr;
    decltype(::curl_multi_cleanup)* multiCleanup = nullptr;

    Curl() {
        library.bind(globalInit, "curl_global_init");
        library.bind(init, "curl_easy_init");
        library.bind(setopt, "curl_easy_setopt");
        library.bind(getinfo, "curl_easy_getinfo");
        library.bind(cleanup, "curl_easy_cleanup");
        library.bind(strerror, "curl_easy_strerror");
        library.bind(multiInit, "curl_multi_init");
        library.bind(multiAdd, "curl_multi_add_handle");
        library.bind(multiRemove, "curl_multi_remove_handle");
        library.bind(multiPerform, "curl_multi_perform");
        library.bind(multiPoll, "curl_multi_poll");
        library.bind(multiInfoRead, "curl_multi_info_read");
        library.bind(multiCleanup, "curl_multi_cleanup");
        if (library.usable()) globalInit(CURL_GLOBAL_DEFAULT);
    }
};

const Curl& curl() {
    static const Curl loaded;
    return loaded;
}

// One address's download while it runs; libcurl holds pointers into it.
struct Transfer {
    CURL* handle = nullptr;
    Received received;
    char error[CURL_ERROR_SIZE] = "";
    bool done = false;
    CURLcode code = CURLE_OK;
};

void setUp(const Curl& api, Transfer& transfer, const std::string& url, std::chrono::seconds timeout) {
    CURL* handle = transfer.handle;
    api.setopt(handle, CURLOPT_URL, url.c_str());
    api.setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    api.setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https,http");
    api.setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    api.setopt(handle, CURLOPT_MAXREDIRS, 5L);
    api.setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
    api.setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeout.count()));
    api.setopt(handle, CURLOPT_MAXFILESIZE, static_cast<long>(largestProductBytes));
    api.setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    api.setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    api.setopt(handle, CURLOPT_NOSIGNAL, 1L);
    api.setopt(handle, CURLOPT_USERAGENT, "zorcast/" ZORCAST_VERSION);
    api.setopt(handle, CURLOPT_WRITEFUNCTION, keep);
    api.setopt(handle, CURLOPT_WRITEDATA, &transfer.received);
    api.setopt(handle, CURLOPT_ERRORBUFFER, transfer.error);
}

Download resultOf(const Curl& api, Transfer& transfer, std::chrono::seconds timeout) {
    Download result;
    const CURLcode code = transfer.code;
    long status = 0;
    api.getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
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
                         (transfer.error[0] != '\0' ? transfer.error : api.strerror(code)) + ")";
    } else if (status >= 400) {
        result.problem = "the server answered HTTP " + std::to_string(status);
    } else {
        result.bytes = std::move(transfer.received.bytes);
    }
    return result;
}

// Runs the transfers side by side until each is done or a stop is asked for.
void runAll(const Curl& api, CURLM* multi, std::vector<Transfer>& transfers, const StopAsked& stopAsked) {
    int running = static_cast<int>(transfers.size());
    while (running > 0 && !(stopAsked && stopAsked())) {
        if (api.multiPerform(multi, &running) != CURLM_OK) {
            for (Transfer& transfer : transfers) {
                if (transfer.done) continue;
                transfer.done = true;
                transfer.code = CURLE_FAILED_INIT;
            }
            return;
        }
        int queued = 0;
        while (const CURLMsg* message = api.multiInfoRead(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            for (Transfer& transfer : transfers) {
                if (transfer.handle != message->easy_handle) continue;
                transfer.done = true;
                transfer.code = message->data.result;
            }
        }
        if (running > 0) api.multiPoll(multi, nullptr, 0, stopLookMilliseconds, nullptr);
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
    const std::unique_ptr<CURLM, decltype(api.multiCleanup)> multi(api.multiInit(), api.multiCleanup);
    if (multi == nullptr) return failAll("the downloader could not start");
    std::vector<Transfer> transfers(urls.size());
    for (std::size_t i = 0; i < urls.size(); ++i) {
        transfers[i].handle = api.init();
        if (transfers[i].handle == nullptr) {
            for (Transfer& made : transfers) {
                if (made.handle != nullptr) api.cleanup(made.handle);
            }
            return failAll("the downloader could not start");
        }
        setUp(api, transfers[i], urls[i], timeout);
        api.multiAdd(multi.get(), transfers[i].handle);
    }
    runAll(api, multi.get(), transfers, stopAsked);
    for (std::size_t i = 0; i < urls.size(); ++i) {
        results[i] = resultOf(api, transfers[i], timeout);
        api.multiRemove(multi.get(), transfers[i].handle);
        api.cleanup(transfers[i].handle);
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
