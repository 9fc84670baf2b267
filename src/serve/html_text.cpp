#include "serve/html_text.h"

#include "text/utf8_text.h"

namespace zorcast {

std::string htmlText(std::string_view text) {
    const std::string valid = validUtf8(text);
    std::string html;
    html.reserve(valid.size());
    for (const char c : valid) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        case '\'': html += "&#39;"; break;
        case '\t':
        case '\n': html += c; break;
        default: html += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c; break;
        }
    }
    return html;
}

std::string queryValue(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hexDigits[byte >> 4];
            encoded += hexDigits[byte & 15];
        }
    }
    return encoded;
}

std::string queryString(const QueryParameters& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        if (!query.empty()) query += '&';
        query += queryValue(name) + "=" + queryValue(value);
    }
    return query;
}

}  // namespace zorcast
