// The calls on files whose system calls differ between Linux and Windows,
// inside the host room: posix/SystemFiles.cpp and windows/SystemFiles.cpp
// implement them, so that the rest of the room is written once over them.
// Descriptors are the C library's on both systems. No call throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/RecordFile.h"

namespace platform {

// What a name is, without following it when it is a link.
enum class EntryKind { None, Regular, Link, Other, Unknown };
EntryKind EntryKindOf(const std::filesystem::path& path);

// A new file of that name for writing (and reading, `with_reading`), never
// an existing one, nor one reached through a link: -1 when the name is
// taken or the file cannot be made, `name_taken` telling which.
int CreateExclusive(const std::filesystem::path& path, bool with_reading, bool& name_taken);
inline int CreateExclusive(const std::filesystem::path& path, bool with_reading = false) {
  bool name_taken = false;
  return CreateExclusive(path, with_reading, name_taken);
}

// Puts the file's content on the disk.
bool SyncFile(int fd);
bool CloseFile(int fd);
bool RemoveFile(const std::filesystem::path& path);

// The whole file `from` takes the name `to`, in one step, over the file
// that had it. On Windows the old file's rights and attributes go to the new
// one, as a file replaced in place keeps them.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
enum class RenameOutcome { Done, NameTaken, Failed };
// The same, where no file has the name `to`; where the file system cannot
// tell, a plain rename.
RenameOutcome RenameWithoutReplacing(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

// The permission bits that a file replaced gives its new content, where
// they are the file's own (none on Windows, where a file's rights go with
// RenameOver), and their setting on the new file.
std::optional<unsigned> PermissionsToKeep(const std::filesystem::path& path);
bool GivePermissions(int fd, unsigned permissions);

// Linux's unnamed temporary files: `bytes` written into one of `dir`, given
// `permissions`, and linked at `target` (through a name from `fresh_name`
// renamed over it when a file has the name). Unsupported where the system
// or the file system has none (Windows among them).
enum class UnnamedOutcome { Done, Failed, Unsupported };
UnnamedOutcome ReplaceThroughUnnamedFile(const std::filesystem::path& dir,
                                         const std::filesystem::path& target,
                                         std::optional<unsigned> permissions,
                                         std::string_view bytes,
                                         const std::function<std::filesystem::path()>& fresh_name);

std::optional<std::uint64_t> FileSize(int fd);
bool SeekTo(int fd, std::uint64_t offset);
bool ResizeFile(int fd, std::uint64_t bytes);
// A lock of the byte at `offset`, taken without waiting, that lasts until
// the descriptor closes: the byte-range locks that file servers honour for
// the room's other PCs.
LockAttempt LockByte(int fd, std::uint64_t offset, FileLock kind);
// True while `path` names the file open as `fd`.
bool IsSameFile(int fd, const std::filesystem::path& path);

// The entry of `dir` that the system opens by the name `name`, as the
// folder spells it (Windows matches names without regard to case, and by
// their short names too); none when there is none.
std::optional<std::filesystem::path> EntryNamed(const std::filesystem::path& dir,
                                                const std::filesystem::path& name);

// The short name that the system itself gives a long name (Windows keeps
// one where the volume makes them); none where it keeps none.
std::optional<std::string> SystemShortName(const std::filesystem::path& path);

}  // namespace platform
