#pragma once

#include "io/owned_fd.h"

#include <array>
#include <istream>
#include <streambuf>
#include <string>

namespace zorcast {

// A data file opened once for reading, so that a pipe or a FIFO works as
// well as a plain file. Reading stops, as at the end of the file, when a
// terminating signal arrives; interrupted() then tells so.
class DataFile {
public:
    DataFile() : stream_(&buffer_) {}
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Opens the file by name for reading. Returns an empty text on success,
    // otherwise why it cannot be read ("No such file or directory", "it is
    // a folder").
    std::string open(const std::string& name);
    // A file read whole is no larger than this: reading stops after it, and
    // readFailed() and readProblem() then tell so.
    static constexpr std::size_t largestWholeFile = 1024 * 1024;
    void limitToWholeFileSize() { buffer_.limit = largestWholeFile; }
    void close();
    bool isOpen() const { return buffer_.fd.valid(); }
    // Whether it is a plain file, read as fast as it can be; a pipe, a FIFO
    // or a terminal gives what its writer has written so far.
    bool plainFile() const { return plainFile_; }

    std::istream& stream() { return stream_; }
    // Whether a read failed (the reason is in readErrorText) or a signal cut it short.
    bool readFailed() const { return buffer_.error != 0; }
    std::string readErrorText() const;
    bool interrupted() const { return buffer_.interrupted; }
    // What the reading found wrong with the file, for "... is not usable: ":
    // "it is larger than 1 MB, ...", "it cannot be read (Input/output error)";
    // nothing when the reading went well.
    std::string readProblem() const;

private:
    struct Buffer : std::streambuf {
        OwnedFd fd;
        int error = 0;
        bool interrupted = false;
        bool tooLarge = false;
        std::size_t limit = static_cast<std::size_t>(-1);
        std::size_t taken = 0;
        // Left as it is until read into: clearing 64 KB costs more than
        // reading a small file, which the server does at every request.
        std::array<char, 64 * 1024> bytes;
        int_type underflow() override;
        void reset() { setg(nullptr, nullptr, nullptr); }
    };

    Buffer buffer_;
    std::istream stream_;
    bool plainFile_ = false;
};

// Whether the two names lead to one and the same file (device and inode);
// false when either does not exist.
bool sameFile(const std::string& first, const std::string& second);

// Whether writing under the name would write the file at the path: the two
// lead to the same file, or, where the path names none yet, the name (its
// links followed, a dangling one too, as opening it for writing does)
// stands for the same name in the same folder.
bool writesOver(const std::string& name, const std::string& path);

// The current folder, for messages that say where a file is looked for.
std::string currentFolder();

}  // namespace zorcast
