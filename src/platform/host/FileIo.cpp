#include "platform/host/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/host/DosNames.h"

namespace platform {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReadAll(int fd, std::span<char> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool FlushDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  return ::close(fd) == 0 && flushed;
}

bool ReadAtMost(int fd, std::size_t max_bytes, std::string& bytes, bool& more) {
  char buffer[4096];
  more = false;
  for (;;) {
    // Once `max_bytes` are in, one byte more tells whether the file goes on.
    const std::size_t wanted =
        std::max<std::size_t>(1, std::min(sizeof buffer, max_bytes - bytes.size()));
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (bytes.size() == max_bytes) {
      more = true;
      return true;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

int OpenSharedFile(const std::filesystem::path& path, int flags) {
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0 || IsPlantedLink(path)) return -1;
  // A name that is no link is opened as no link, so that one put in its
  // place meanwhile is refused too. Without waiting: a FIFO would hold the
  // open until a writer came.
  const int follow = S_ISLNK(entry.st_mode) ? 0 : O_NOFOLLOW;
  const int fd = ::open(path.c_str(), flags | follow | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool CreateFileWith(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path dir = FolderOf(path);
  if (IsReadOnly(dir)) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  if (!done) ::unlink(path.c_str());
  return done && FlushDirectory(dir);
}

}  // namespace platform
