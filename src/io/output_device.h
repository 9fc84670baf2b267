#pragma once

#include "io/owned_fd.h"

#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zorcast {

// The printer device or file that reports go to, open for appending: it is
// created when absent and never emptied by the program. Text is collected
// and handed to the device by flush, which tells whether the device took all
// of it. A report is appended whole or not at all where the device can be
// cut back (a regular file); a printer keeps what it took.
class OutputDevice {
public:
    OutputDevice() = default;
    ~OutputDevice();
    OutputDevice(OutputDevice&& other) noexcept;
    OutputDevice& operator=(OutputDevice&& other) noexcept;
    OutputDevice(const OutputDevice&) = delete;
    OutputDevice& operator=(const OutputDevice&) = delete;

    const std::string& name() const { return name_; }
    bool isOpen() const { return fd_.valid(); }
    // Whether a refused write can be taken back: the device is a regular file.
    bool canCutBack() const { return regularFile_; }
    void write(std::string_view text) { pending_ += text; }
    // How much is written but not yet sent.
    std::size_t pendingBytes() const { return pending_.size(); }
    // Sends what was written; false when the device refused any of it.
    // reportEnds are the offsets in what was pending where reports end (all
    // of it is one report when none are given): a regular file is cut back
    // to the end of the last report it took whole; what was refused is
    // dropped, so a retry sends whole reports again.
    bool flush(std::span<const std::size_t> reportEnds = {});
    // How many of the bytes of the last flush stand in the device now.
    std::size_t lastFlushedBytes() const { return lastFlushed_; }
    // Whether the last flush left part of a report in a device that cannot
    // be cut back (a printer that took some of it).
    bool lastFlushLeftPart() const { return leftPart_; }
    // The system's words for the last failure, such as "No space left on device".
    std::string lastErrorText() const;
    int lastError() const { return lastError_; }
    // The device's length in bytes when it is a regular file, else -1.
    off_t length() const;
    // Up to the first `most` bytes the device holds when it is a regular
    // file (read through a descriptor of their own), else nothing.
    std::string firstBytes(std::size_t most) const;
    // Cuts a regular file back to the length it had; false when it cannot.
    bool cutBackTo(off_t length);

    friend bool openOutputDevice(OutputDevice& device, std::string_view name);
    friend bool closeOutputDevice(OutputDevice& device);

private:
    std::string name_;
    OwnedFd fd_;
    bool regularFile_ = false;
    int lastError_ = 0;
    std::size_t lastFlushed_ = 0;
    bool leftPart_ = false;
    std::string pending_;
};

// Gives the device its name and opens it for appending, creating a file that
// does not exist. False, with the device closed, when it cannot be opened
// (or a terminating signal ended the wait for a FIFO's reader).
bool openOutputDevice(OutputDevice& device, std::string_view name);

// Sends what is left and closes the device; false when the last text was
// refused or the close reported a failure.
bool closeOutputDevice(OutputDevice& device);

}  // namespace zorcast
