// Standard streams over a host file descriptor, so that a file opened with
// the care that a shared folder asks (FileIo.h) is read or written through
// that very descriptor, never opened a second time by its name.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <streambuf>

namespace platform {

// Reads or writes `fd`, which it does not own, in pieces of 64 KiB.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);

 protected:
  int_type underflow() override;
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  static constexpr std::size_t kSize = std::size_t{64} << 10;
  int fd_;
  char in_[kSize];
  char out_[kSize];
};

// A file of a folder that others may write in, read as a stream: opened by
// OpenSharedFile, so that a planted link, a FIFO or a device is refused.
class SharedFileStream : public std::istream {
 public:
  SharedFileStream();
  ~SharedFileStream() override;
  SharedFileStream(const SharedFileStream&) = delete;
  SharedFileStream& operator=(const SharedFileStream&) = delete;

  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::unique_ptr<DescriptorBuffer> buffer_;
};

}  // namespace platform
