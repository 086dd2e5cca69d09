#include "platform/host/SystemFiles.h"

#include <fcntl.h>
#include <io.h>

#include "platform/host/Utf8Paths.h"
#include "platform/host/windows/Wide.h"

namespace platform {

namespace fs = std::filesystem;
using windows::HandleOf;
using windows::ScopedHandle;

namespace {

// Every open of the program's files lets the room's other PCs read, write,
// and rename over them at once.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

EntryKind EntryKindOf(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return IsMissing(GetLastError()) ? EntryKind::None : EntryKind::Unknown;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Link;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Other : EntryKind::Regular;
}

int CreateExclusive(const fs::path& path, bool with_reading, bool& name_taken) {
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE | (with_reading ? GENERIC_READ : 0),
                                    kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  name_taken = handle == INVALID_HANDLE_VALUE &&
               (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                 _O_BINARY | (with_reading ? _O_RDWR : _O_WRONLY));
  if (fd < 0) CloseHandle(handle);
  return fd;
}

bool SyncFile(int fd) {
  return FlushFileBuffers(HandleOf(fd)) != 0;
}

bool CloseFile(int fd) {
  return _close(fd) == 0;
}

bool RemoveFile(const fs::path& path) {
  return DeleteFileW(path.c_str()) != 0;
}

// ReplaceFileW keeps the old file's rights, attributes and identity, as a
// share's rights for the class ask; where it cannot (a file system or a
// server that lacks it), a plain replacing move.
bool RenameOver(const fs::path& from, const fs::path& to) {
  if (GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES &&
      ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                   REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                   nullptr)) {
    return true;
  }
  return MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

RenameOutcome RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return RenameOutcome::Done;
  const DWORD error = GetLastError();
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? RenameOutcome::NameTaken
                                                                     : RenameOutcome::Failed;
}

// A Windows file's rights are its access control list, which RenameOver
// carries to the new content: no bits of its own to keep.
std::optional<unsigned> PermissionsToKeep(const fs::path&) {
  return std::nullopt;
}

bool GivePermissions(int, unsigned) {
  return true;
}

UnnamedOutcome ReplaceThroughUnnamedFile(const fs::path&, const fs::path&, std::optional<unsigned>,
                                         std::string_view, const std::function<fs::path()>&) {
  return UnnamedOutcome::Unsupported;
}

std::optional<std::uint64_t> FileSize(int fd) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(HandleOf(fd), &size)) return std::nullopt;
  return static_cast<std::uint64_t>(size.QuadPart);
}

bool SeekTo(int fd, std::uint64_t offset) {
  return _lseeki64(fd, static_cast<__int64>(offset), SEEK_SET) == static_cast<__int64>(offset);
}

bool ResizeFile(int fd, std::uint64_t bytes) {
  return _chsize_s(fd, static_cast<__int64>(bytes)) == 0;
}

// LockFileEx: the byte-range locks that Windows servers keep for every
// client over SMB, held by this handle alone, so that another open of the
// same file in this process is refused too.
LockAttempt LockByte(int fd, std::uint64_t offset, FileLock kind) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  const DWORD flags =
      LOCKFILE_FAIL_IMMEDIATELY | (kind == FileLock::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  if (LockFileEx(HandleOf(fd), flags, 0, 1, 0, &where)) return LockAttempt::Locked;
  const DWORD error = GetLastError();
  return error == ERROR_LOCK_VIOLATION || error == ERROR_SHARING_VIOLATION ||
                 error == ERROR_IO_PENDING
             ? LockAttempt::Busy
             : LockAttempt::Refused;
}

bool IsSameFile(int fd, const fs::path& path) {
  const ScopedHandle named(windows::OpenForAttributes(path, true));
  BY_HANDLE_FILE_INFORMATION open_file{};
  BY_HANDLE_FILE_INFORMATION named_file{};
  return named.IsValid() && GetFileInformationByHandle(HandleOf(fd), &open_file) &&
         GetFileInformationByHandle(named.Get(), &named_file) &&
         open_file.dwVolumeSerialNumber == named_file.dwVolumeSerialNumber &&
         open_file.nFileIndexHigh == named_file.nFileIndexHigh &&
         open_file.nFileIndexLow == named_file.nFileIndexLow;
}

std::optional<fs::path> EntryNamed(const fs::path& dir, const fs::path& name) {
  // The search would take them for wildcards.
  if (name.native().find_first_of(L"*?") != std::wstring::npos) return std::nullopt;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((dir / name).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  FindClose(search);
  return dir / found.cFileName;
}

std::optional<std::string> SystemShortName(const fs::path& path) {
  wchar_t buffer[MAX_PATH];
  const DWORD size = GetShortPathNameW(path.c_str(), buffer, MAX_PATH);
  if (size == 0 || size >= MAX_PATH) return std::nullopt;
  const fs::path short_path(buffer);
  if (short_path.filename() == path.filename()) return std::nullopt;
  return Utf8Of(short_path.filename());
}

}  // namespace platform
