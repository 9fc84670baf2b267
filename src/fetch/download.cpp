#include "fetch/download.h"

#ifdef ZORCAST_HAVE_LIBCURL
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

// libcurl is set up once, before any thread could ask for it.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

}  // namespace

bool canDownload() { return true; }

Download download(const std::string& url, std::chrono::seconds timeout) {
    static const CurlLibrary library;
    Download result;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        result.problem = "the downloader could not start";
        return result;
    }
    Received received;
    char error[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE, static_cast<long>(largestProductBytes));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "zorcast/" ZORCAST_VERSION);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (received.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.problem = "it is larger than 1 MB, which no product of NOAA's is";
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
        result.problem = "it was sent on more than five times (a redirect loop)";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.problem = "it did not come within " + std::to_string(timeout.count()) + " seconds";
    } else if (code != CURLE_OK) {
        result.problem = std::string("it could not be downloaded (") + (*error != '\0' ? error : curl_easy_strerror(code)) + ")";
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
