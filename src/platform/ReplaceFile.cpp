#include "platform/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/Cp437.h"
#include "platform/DosNames.h"
#include "platform/FileIo.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A new file of the directory under a name that nobody else uses.
int CreateTemporary(const fs::path& dir, std::string_view name, fs::path& path) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08X.tmp", random());
    path = dir / ("." + Cp437ToUtf8(name) + suffix);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool ReplaceFile(const fs::path& dir, std::string_view name, std::string_view bytes) {
  // In a folder that cannot be read, the file that the name answers to
  // cannot be known: it might be replaced by the wrong one.
  if (!IsPlainFileName(name) || !CanReadFolder(dir) || IsReadOnly(dir)) return false;
  const fs::path target = FindFile(dir, name).value_or(NewFilePath(dir, name));
  const HostFileKind kind = KindOf(target);
  if (kind == HostFileKind::Unusable || (kind == HostFileKind::Regular && IsReadOnly(target))) return false;
  struct stat old {};
  const bool exists = kind == HostFileKind::Regular && ::stat(target.c_str(), &old) == 0;

  fs::path temporary;
  const int fd = CreateTemporary(dir, name, temporary);
  if (fd < 0) return false;
  bool done = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, bytes) &&
              ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  done = done && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!done) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The new content is in place; a failed flush of the directory entry is
  // still reported, since the rename might not survive a power cut.
  return FlushDirectory(dir);
}

}  // namespace platform
