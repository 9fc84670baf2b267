#include "io/output_device.h"

#include "io/write_all.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace zorcast {

OutputDevice::~OutputDevice() { closeOutputDevice(*this); }

OutputDevice::OutputDevice(OutputDevice&& other) noexcept
    : name_(std::move(other.name_)),
      fd_(std::exchange(other.fd_, -1)),
      lastError_(other.lastError_),
      pending_(std::move(other.pending_)) {}

OutputDevice& OutputDevice::operator=(OutputDevice&& other) noexcept {
    if (this != &other) {
        closeOutputDevice(*this);
        name_ = std::move(other.name_);
        fd_ = std::exchange(other.fd_, -1);
        lastError_ = other.lastError_;
        pending_ = std::move(other.pending_);
    }
    return *this;
}

bool OutputDevice::flush() {
    if (fd_ < 0) {
        lastError_ = EBADF;
        lastFlushed_ = 0;
        pending_.clear();
        return false;
    }
    lastFlushed_ = writeAll(fd_, pending_, lastError_);
    const bool complete = lastFlushed_ == pending_.size();
    pending_.clear();
    return complete;
}

std::string OutputDevice::lastErrorText() const { return std::strerror(lastError_); }

bool openOutputDevice(OutputDevice& device, std::string_view name) {
    closeOutputDevice(device);
    device.name_ = std::string(name);
    device.fd_ = ::open(device.name_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (device.fd_ < 0) {
        device.lastError_ = errno;
        return false;
    }
    return true;
}

bool closeOutputDevice(OutputDevice& device) {
    if (device.fd_ < 0) return true;
    const bool sent = device.pending_.empty() || device.flush();
    ::close(device.fd_);
    device.fd_ = -1;
    return sent;
}

}  // namespace zorcast
