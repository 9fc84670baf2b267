#include "fetch/download.h"

#ifdef ZORCAST_HAVE_LIBCURL
#include "io/loaded_library.h"

#include <curl/curl.h>
#endif

namespace zorcast {

#ifdef ZORCAST_HAVE_LIBCURL
namespace {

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
    decltype(::curl_easy_perform)* perform = nullptr;
    decltype(::curl_easy_getinfo)* getinfo = nullptr;
    decltype(::curl_easy_cleanup)* cleanup = nullptr;
    decltype(::curl_easy_strerror)* strerror = nullptr;

    Curl() {
        library.bind(globalInit, "curl_global_init");
        library.bind(init, "curl_easy_init");
        library.bind(setopt, "curl_easy_setopt");
        library.bind(perform, "curl_easy_perform");
        library.bind(getinfo, "curl_easy_getinfo");
        library.bind(cleanup, "curl_easy_cleanup");
        library.bind(strerror, "curl_easy_strerror");
        if (library.usable()) globalInit(CURL_GLOBAL_DEFAULT);
    }
};

const Curl& curl() {
    static const Curl loaded;
    return loaded;
}

}  // namespace

bool canDownload() { return curl().library.usable(); }

Download download(const std::string& url, std::chrono::seconds timeout) {
    const Curl& api = curl();
    Download result;
    if (!api.library.usable()) {
        result.problem = "libcurl could not be loaded (" + api.library.problem() + ")";
        return result;
    }
    CURL* handle = api.init();
    if (handle == nullptr) {
        result.problem = "the downloader could not start";
        return result;
    }
    Received received;
    char error[CURL_ERROR_SIZE] = "";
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
    api.setopt(handle, CURLOPT_WRITEDATA, &received);
    api.setopt(handle, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = api.perform(handle);
    long status = 0;
    api.getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    api.cleanup(handle);
    if (received.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.problem = "it is larger than 1 MB, which no product of NOAA's is";
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
        result.problem = "it was sent on more than five times (a redirect loop)";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.problem = "it did not come within " + std::to_string(timeout.count()) + " seconds";
    } else if (code != CURLE_OK) {
        result.problem = std::string("it could not be downloaded (") + (*error != '\0' ? error : api.strerror(code)) + ")";
    } else if (status >= 400) {
        result.problem = "the server answered HTTP " + std::to_string(status);
    } else {
        result.bytes = std::move(received.bytes);
    }
    return result;
}

#else

bool canDownload() { return false; }

Download download(const std::string&, std::chrono::seconds) {
    return {{}, "this zorcast was built without libcurl (libcurl4-openssl-dev), so it cannot download"};
}

#endif

}  // namespace zorcast
