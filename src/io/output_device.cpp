#include "io/output_device.h"

#include "io/signal_watch.h"
#include "io/write_all.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zorcast {

OutputDevice::~OutputDevice() { closeOutputDevice(*this); }

OutputDevice::OutputDevice(OutputDevice&& other) noexcept = default;

OutputDevice& OutputDevice::operator=(OutputDevice&& other) noexcept {
    if (this != &other) {
        closeOutputDevice(*this);
        name_ = std::move(other.name_);
        fd_ = std::move(other.fd_);
        regularFile_ = other.regularFile_;
        lastError_ = other.lastError_;
        lastFlushed_ = other.lastFlushed_;
        leftPart_ = other.leftPart_;
        pending_ = std::move(other.pending_);
    }
    return *this;
}

off_t OutputDevice::length() const {
    struct stat status {};
    if (!fd_.valid() || !regularFile_ || ::fstat(fd_.get(), &status) != 0) return -1;
    return status.st_size;
}

std::string OutputDevice::firstBytes(std::size_t most) const {
    if (!fd_.valid() || !regularFile_) return {};
    // The device is open for appending only: the same file is opened again to be read.
    const OwnedFd reader(::open(name_.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    struct stat opened {};
    struct stat read {};
    if (!reader.valid() || ::fstat(fd_.get(), &opened) != 0 || ::fstat(reader.get(), &read) != 0 ||
        opened.st_dev != read.st_dev || opened.st_ino != read.st_ino) {
        return {};
    }
    std::string bytes(most, '\0');
    std::size_t taken = 0;
    while (taken < most) {
        const ssize_t got = ::pread(reader.get(), bytes.data() + taken, most - taken, static_cast<off_t>(taken));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        taken += static_cast<std::size_t>(got);
    }
    bytes.resize(taken);
    return bytes;
}

bool OutputDevice::cutBackTo(off_t length) {
    if (length < 0 || !regularFile_) return false;
    return ::ftruncate(fd_.get(), length) == 0;
}

bool OutputDevice::flush(std::span<const std::size_t> reportEnds) {
    lastFlushed_ = 0;
    leftPart_ = false;
    if (!fd_.valid()) {
        lastError_ = EBADF;
        pending_.clear();
        return false;
    }
    const off_t before = length();
    const std::size_t taken = writeAll(fd_.get(), pending_, lastError_);
    const bool complete = taken == pending_.size();
    lastFlushed_ = taken;
    if (!complete) {
        // Keep the reports the device took whole, and nothing of the one it cut.
        std::size_t whole = 0;
        for (std::size_t end : reportEnds) {
            if (end <= taken) whole = end;
        }
        if (before >= 0 && cutBackTo(before + static_cast<off_t>(whole))) {
            lastFlushed_ = whole;
        } else {
            leftPart_ = taken != whole;
        }
    }
    pending_.clear();
    return complete;
}

std::string OutputDevice::lastErrorText() const { return std::strerror(lastError_); }

bool openOutputDevice(OutputDevice& device, std::string_view name) {
    closeOutputDevice(device);
    device.name_ = std::string(name);
    do {
        // A FIFO waits here for its reader; a terminating signal ends the wait.
        device.fd_ = OwnedFd(::open(device.name_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
    } while (!device.fd_.valid() && errno == EINTR && caughtSignal() == 0);
    if (!device.fd_.valid()) {
        device.lastError_ = errno;
        return false;
    }
    struct stat status {};
    device.regularFile_ = ::fstat(device.fd_.get(), &status) == 0 && S_ISREG(status.st_mode);
    return true;
}

bool closeOutputDevice(OutputDevice& device) {
    if (!device.fd_.valid()) return true;
    const bool sent = device.pending_.empty() || device.flush();
    const bool closed = device.fd_.close();
    if (!closed && sent) device.lastError_ = errno;
    return sent && closed;
}

}  // namespace zorcast
