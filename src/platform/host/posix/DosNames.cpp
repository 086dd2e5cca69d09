#include "platform/host/DosNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace fs = std::filesystem;

bool CanReadFolder(const fs::path& dir) {
  std::error_code error;
  const fs::file_status status = fs::status(dir, error);
  constexpr fs::perms kReadBits =
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  if (error || !fs::is_directory(status) || (status.permissions() & kReadBits) == fs::perms::none) {
    return false;
  }
  // Opened as a listing is, without reading a single entry: a folder of
  // many files costs no more to check than one of a few.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool IsPlantedLink(const fs::path& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return false;
  if (link.st_uid == ::geteuid()) return false;
  struct stat folder {};
  return ::stat(FolderOf(path).c_str(), &folder) != 0 || link.st_uid != folder.st_uid;
}

HostFileKind KindOf(const fs::path& path) {
  if (IsPlantedLink(path)) return HostFileKind::Unusable;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return errno == ENOENT ? HostFileKind::Missing : HostFileKind::Unusable;
  if (!S_ISREG(info.st_mode)) return HostFileKind::Unusable;
  // The folder that holds the file itself, wherever the links lead.
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  return !error && CanReadFolder(real.parent_path()) ? HostFileKind::Regular
                                                     : HostFileKind::Unusable;
}

bool IsReadOnly(const fs::path& file) {
  std::error_code error;
  const fs::perms perms = fs::status(file, error).permissions();
  if (error) return false;
  constexpr fs::perms kWriteBits =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Root passes the system's check: the bits alone decide for root.
  return (perms & kWriteBits) == fs::perms::none ||
         ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
}

}  // namespace platform
