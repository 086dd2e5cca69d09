/*
 * Loops over read and write until the wanted bytes are through, and builds whole new files on top;
 * a call interrupted by a signal (EINTR) is simply made again.
 */
#include "platform/host/FileIo.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/host/DosNames.h"
#include "platform/host/SystemFiles.h"

namespace platform {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero counts as failure too, or a write that makes no progress would loop for ever.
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

// Appends to `bytes`, whose length on entry counts towards the limit and must not exceed it, as
// the subtraction is unsigned. With `max_bytes` 5000, nothing held and full reads, it asks for
// 4096, 904, then 1.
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

bool CreateFileWith(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path dir = FolderOf(path);
  if (IsReadOnly(dir)) return false;
  const int fd = CreateExclusive(path);
  if (fd < 0) return false;
  bool done = WriteAll(fd, bytes) && SyncFile(fd);
  // CloseFile stands first so that the descriptor is closed even after a failed write.
  done = CloseFile(fd) && done;
  if (!done) RemoveFile(path);
  return done && FlushDirectory(dir);
}

}  // namespace platform
