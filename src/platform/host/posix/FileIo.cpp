#include "platform/host/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/DosNames.h"

namespace platform {

bool FlushDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  return ::close(fd) == 0 && flushed;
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

}  // namespace platform
