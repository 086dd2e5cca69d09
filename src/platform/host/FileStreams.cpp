/*
 * Connects standard streams to a descriptor: an empty read area calls underflow, a full write area
 * calls overflow, which empties it through sync. SharedFileStream owns its descriptor and closes
 * it; the buffer only borrows it.
 */
#include "platform/host/FileStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host/FileIo.h"
#include "platform/host/SystemFiles.h"

namespace platform {

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
  setg(in_, in_, in_);
  setp(out_, out_ + kSize);
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
  for (;;) {
    const ssize_t got = ::read(fd_, in_, kSize);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return traits_type::eof();
    setg(in_, in_, in_ + got);
    // to_int_type keeps a byte of 255 apart from the end of the file.
    return traits_type::to_int_type(in_[0]);
  }
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch) {
  if (sync() != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) sputc(traits_type::to_char_type(ch));
  return traits_type::not_eof(ch);
}

int DescriptorBuffer::sync() {
  const bool written = WriteAll(fd_, std::string_view(pbase(), pptr() - pbase()));
  // Reset even after a failed write: those bytes are dropped, not tried again. No destructor calls
  // sync, so a writer must flush before the buffer goes.
  setp(out_, out_ + kSize);
  return written ? 0 : -1;
}

// Without a buffer the stream starts in a bad state, so reading before Open fails.
SharedFileStream::SharedFileStream() : std::istream(nullptr) {}

SharedFileStream::~SharedFileStream() {
  if (fd_ >= 0) CloseFile(fd_);
}

bool SharedFileStream::Open(const std::filesystem::path& path) {
  fd_ = OpenSharedFile(path, O_RDONLY);
  if (fd_ < 0) {
    setstate(std::ios::failbit);
    return false;
  }
  buffer_ = std::make_unique<DescriptorBuffer>(fd_);
  rdbuf(buffer_.get());
  clear();
  return true;
}

}  // namespace platform
