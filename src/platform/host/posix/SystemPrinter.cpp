#include "platform/host/printer/SystemPrinter.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "platform/host/DosNames.h"
#include "platform/host/Module.h"

namespace platform {

namespace {

// Devices are never created: a printer that is unplugged must not leave a
// plain file in its place.
constexpr std::string_view kDeviceDirectory = "/dev/";

// All of `bytes` on the descriptor opened without blocking, within
// `timeout`; false when the printer takes them not all in that time or
// fails (a FIFO whose reader has gone says so at once).
bool WriteInTime(int fd, std::string_view bytes, std::chrono::seconds timeout) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + timeout;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd room{fd, POLLOUT, 0};
    if (::poll(&room, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
  }
  return true;
}

class DeviceOutput final : public PrintOutput {
 public:
  DeviceOutput(int fd, std::chrono::seconds line_timeout) : fd_(fd), line_timeout_(line_timeout) {}
  ~DeviceOutput() override { Close(); }
  DeviceOutput(const DeviceOutput&) = delete;
  DeviceOutput& operator=(const DeviceOutput&) = delete;

  // One write a line, so that a printer that fails is noticed at its line.
  bool WriteLine(std::string_view cp437) override {
    return fd_ >= 0 &&
           WriteInTime(fd_, std::string(cp437) + std::string(kPrinterLineEnd), line_timeout_);
  }
  bool Close() override {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
  std::chrono::seconds line_timeout_;
};

// The module's entry: an output on the queue (the default one when `queue`
// is empty), or null when it does not answer.
using OpenCupsOutput = PrintOutput* (*)(const char* queue);

// The module stays loaded once loaded: a later load only finds it again.
std::unique_ptr<PrintOutput> OpenCupsQueue(const std::string& queue) {
  const auto open = reinterpret_cast<OpenCupsOutput>(
      LoadModuleSymbol(kPrinterModuleName, "PalimexOpenCupsOutput"));
  if (open == nullptr) return nullptr;
  return std::unique_ptr<PrintOutput>(open(queue.c_str()));
}

}  // namespace

std::unique_ptr<PrintOutput> SystemPrinter::Open() {
  if (setting_.starts_with('/')) return OpenPrinterDevice(setting_, line_timeout_);
  return OpenCupsQueue(setting_);
}

std::unique_ptr<PrintOutput> OpenPrinterDevice(const std::string& path,
                                               std::chrono::seconds line_timeout) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error) && IsReadOnly(path)) return nullptr;
  const int create = path.starts_with(kDeviceDirectory) ? 0 : O_CREAT;
  // Without blocking: a printer that is off, or a FIFO that nobody reads,
  // answers at once that it is not there instead of holding the program.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | create, 0666);
  if (fd < 0) return nullptr;
  return std::make_unique<DeviceOutput>(fd, line_timeout);
}

}  // namespace platform
