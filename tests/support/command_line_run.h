#pragma once

#include "cli/run_command_line.h"
#include "support/scratch_folder.h"

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zorcast::testing {

inline const std::vector<std::string> marchWeather = {"--flux", "150", "--a-index", "10", "--k-index", "3",
                                               "--activity", "2", "--field", "4", "--date", "03/21/90"};

// A command line run in a folder with the home station and a path list;
// what it wrote to standard output and to standard error.
struct BatchRun {
    ScratchFolder folder;
    int status = -1;
    std::string out;
    std::string err;

    BatchRun() {
        folder.write("ZOR_QTH.DAT", myStationFile);
        folder.write("ZOR_PATH.DAT", "LONDON,51.5,.1\n\"HONOLULU, HAWAII\",21.3,157.9\nCAPE TOWN,-33.9,-18.4\n");
    }
    BatchRun& run(std::vector<std::string> arguments, bool withWeather = true) {
        // The day's figures, but those the arguments give themselves: an
        // option is given once.
        if (withWeather) {
            std::vector<std::string> weather;
            for (std::size_t i = 0; i + 1 < marchWeather.size(); i += 2) {
                if (std::find(arguments.begin(), arguments.end(), marchWeather[i]) != arguments.end()) continue;
                weather.insert(weather.end(), {marchWeather[i], marchWeather[i + 1]});
            }
            arguments.insert(arguments.begin() + 1, weather.begin(), weather.end());
        }
        const int outFd = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        status = runCommandLine(arguments, outFd, errFd);
        ::close(outFd);
        ::close(errFd);
        out = folder.read("stdout.txt");
        err = folder.read("stderr.txt");
        return *this;
    }
};

// RFC 4180 records: fields split at commas outside quotes, records at CR LF.
inline std::vector<std::vector<std::string>> readCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record.push_back(field);
            field.clear();
            records.push_back(record);
            record.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

// Whether the text is one JSON value and nothing else (RFC 8259 grammar).
class JsonChecker {
public:
    explicit JsonChecker(const std::string& text) : t_(text) {}
    bool valid() {
        skip();
        if (!value()) return false;
        skip();
        return i_ == t_.size();
    }

private:
    void skip() {
        while (i_ < t_.size() && std::string_view(" \t\r\n").find(t_[i_]) != std::string_view::npos) ++i_;
    }
    bool literal(std::string_view word) {
        if (t_.compare(i_, word.size(), word) != 0) return false;
        i_ += word.size();
        return true;
    }
    bool string() {
        if (t_[i_] != '"') return false;
        for (++i_; i_ < t_.size(); ++i_) {
            const auto c = static_cast<unsigned char>(t_[i_]);
            if (c < 0x20) return false;
            if (c == '\\') {
                ++i_;
                if (i_ < t_.size() && t_[i_] == 'u') i_ += 4;
            } else if (c == '"') {
                ++i_;
                return true;
            }
        }
        return false;
    }
    bool number() {
        const std::size_t start = i_;
        if (t_[i_] == '-') ++i_;
        if (i_ >= t_.size() || !std::isdigit(static_cast<unsigned char>(t_[i_]))) return false;
        if (t_[i_] == '0' && i_ + 1 < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_ + 1]))) return false;
        while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
        if (i_ < t_.size() && t_[i_] == '.') {
            ++i_;
            if (i_ >= t_.size() || !std::isdigit(static_cast<unsigned char>(t_[i_]))) return false;
            while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
        }
        if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
            ++i_;
            if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
            while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
        }
        return i_ > start;
    }
    bool sequence(char close, bool members) {
        ++i_;
        skip();
        if (t_[i_] == close) return ++i_, true;
        for (;;) {
            skip();
            if (members) {
                if (!string()) return false;
                skip();
                if (t_[i_++] != ':') return false;
                skip();
            }
            if (!value()) return false;
            skip();
            if (t_[i_] == close) return ++i_, true;
            if (t_[i_++] != ',') return false;
        }
    }
    bool value() {
        if (i_ >= t_.size()) return false;
        switch (t_[i_]) {
        case '{': return sequence('}', true);
        case '[': return sequence(']', false);
        case '"': return string();
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: return number();
        }
    }

    const std::string& t_;
    std::size_t i_ = 0;
};

}  // namespace zorcast::testing
