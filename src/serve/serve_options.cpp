#include "serve/serve_options.h"

#include "cli/command_line.h"
#include "text/printable_text.h"

#include <arpa/inet.h>

namespace zorcast {
namespace {

std::string usage(const std::string& sentence) { return "zorcast: " + sentence + "; see zorcast serve --help."; }

// ADDR:PORT, [ADDR]:PORT for IPv6; the address must be a numeric one or localhost.
bool readListen(const std::string& text, ServeOptions& options) {
    std::string host;
    std::string port;
    if (text.starts_with('[')) {
        const std::size_t close = text.find("]:");
        if (close == std::string::npos) return false;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
        in6_addr address{};
        if (::inet_pton(AF_INET6, host.c_str(), &address) != 1) return false;
    } else {
        const std::size_t colon = text.rfind(':');
        if (colon == std::string::npos) return false;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        in_addr address{};
        if (host != "localhost" && ::inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
    }
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    const int number = std::stoi(port);
    if (number > 65535) return false;
    options.host = host;
    options.port = number;
    return true;
}

}  // namespace

ServeOptionsParse parseServeOptions(const std::vector<std::string>& arguments) {
    ServeOptionsParse parse;
    ServeOptions& options = parse.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        auto [name, value] = splitOption(arguments[i]);
        if (name == "--help" || name == "-h") {
            options.help = true;
            return parse;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                parse.usageError = usage(missingValueText(name));
                return parse;
            }
            value = arguments[++i];
        }
        if (name == "--listen") {
            if (!readListen(*value, options)) {
                parse.usageError = usage("--listen must be ADDRESS:PORT, as 127.0.0.1:8073 or [::1]:8073, not " +
                                         quotedExcerpt(*value));
                return parse;
            }
        } else if (name == "--qth") {
            options.homeStationFile = *value;
        } else if (name == "--paths") {
            options.pathListFile = *value;
        } else if (name == "--cty") {
            options.ctyFile = *value;
        } else if (name == "--bulletin") {
            options.bulletinFile = *value;
        } else if (name == "--outlook") {
            options.outlookFile = *value;
        } else {
            parse.usageError = usage(quotedExcerpt(name) + " is no option of the serve command");
            return parse;
        }
    }
    return parse;
}

bool isLoopbackAddress(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

std::string urlHost(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace zorcast
