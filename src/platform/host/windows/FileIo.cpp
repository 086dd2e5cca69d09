#include "platform/host/FileIo.h"

#include <fcntl.h>
#include <io.h>

#include "platform/host/DosNames.h"
#include "platform/host/SystemFiles.h"
#include "platform/host/windows/Wide.h"

namespace platform {

// NTFS and the SMB servers write a rename through to the disk themselves
// (RenameOver asks it): Windows has no flush of a folder's entries.
bool FlushDirectory(const std::filesystem::path&) {
  return true;
}

int OpenSharedFile(const std::filesystem::path& path, int flags) {
  const EntryKind kind = EntryKindOf(path);
  if (kind == EntryKind::None || kind == EntryKind::Unknown || IsPlantedLink(path)) return -1;
  const bool writing = (flags & O_RDWR) != 0;
  // A name that is no link is opened as no link, so that one put in its
  // place meanwhile is refused too.
  const HANDLE handle = CreateFileW(
      path.c_str(), GENERIC_READ | (writing ? GENERIC_WRITE : 0),
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
      FILE_ATTRIBUTE_NORMAL | (kind == EntryKind::Link ? 0 : FILE_FLAG_OPEN_REPARSE_POINT),
      nullptr);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  // A device (COM1, a printer port) or a pipe is no file.
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    CloseHandle(handle);
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                 _O_BINARY | (writing ? _O_RDWR : _O_RDONLY));
  if (fd < 0) CloseHandle(handle);
  return fd;
}

}  // namespace platform
