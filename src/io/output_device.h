#pragma once

#include <string>
#include <string_view>

namespace zorcast {

// The printer device or file that reports go to, open for appending: it is
// created when absent and never emptied. Text is collected and handed to
// the device by flush, which tells whether the device took all of it.
class OutputDevice {
public:
    OutputDevice() = default;
    ~OutputDevice();
    OutputDevice(OutputDevice&& other) noexcept;
    OutputDevice& operator=(OutputDevice&& other) noexcept;
    OutputDevice(const OutputDevice&) = delete;
    OutputDevice& operator=(const OutputDevice&) = delete;

    const std::string& name() const { return name_; }
    bool isOpen() const { return fd_ >= 0; }
    void write(std::string_view text) { pending_ += text; }
    // How much is written but not yet sent.
    std::size_t pendingBytes() const { return pending_.size(); }
    // Sends what was written; false when the device refused any of it
    // (what it refused is dropped, so a retry sends a whole report again).
    bool flush();
    // How many bytes the last flush handed to the device.
    std::size_t lastFlushedBytes() const { return lastFlushed_; }
    // The system's words for the last failure, such as "No space left on device".
    std::string lastErrorText() const;

    friend bool openOutputDevice(OutputDevice& device, std::string_view name);
    friend bool closeOutputDevice(OutputDevice& device);

private:
    std::string name_;
    int fd_ = -1;
    int lastError_ = 0;
    std::size_t lastFlushed_ = 0;
    std::string pending_;
};

// Gives the device its name and opens it for appending, creating a file that
// does not exist. False, with the device closed, when it cannot be opened.
bool openOutputDevice(OutputDevice& device, std::string_view name);

// Sends what is left and closes the device; false when the last text was refused.
bool closeOutputDevice(OutputDevice& device);

}  // namespace zorcast
