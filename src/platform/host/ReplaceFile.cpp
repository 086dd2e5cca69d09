/*
 * Puts new content under a file name in one step: the bytes go to a hidden temporary file in the
 * target's folder, are synced and closed, and only then renamed to the final name, after which the
 * folder is flushed. ReplaceFile and WriteNewFile take the whole content at once, while OutputFile
 * spreads the same path over Begin, writes to its stream or temporary path, and Commit. A failure
 * before the rename removes the temporary file. What a kill leaves behind is recognised by its
 * name and age in RemoveStaleTemporaryFiles.
 */
#include "platform/host/ReplaceFile.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "platform/host/DosNames.h"
#include "platform/host/FileIo.h"
#include "platform/host/FileStreams.h"
#include "platform/host/SystemFiles.h"
#include "platform/host/Utf8Paths.h"
#include "platform/machine/Cp437.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";
// Must agree with the "%08X" in TemporaryPath: IsTemporaryName counts back this many digits, so a
// different width there would leave stale files unrecognised.
constexpr std::size_t kNumberDigits = 8;
constexpr auto kStaleAfter = std::chrono::minutes(1);
constexpr int kNameAttempts = 100;

// ".PALIMEX.CFG.0123ABCD.tmp": a name under which a new content of the file
// of the host name `host_name` waits to replace it.
fs::path TemporaryPath(const fs::path& dir, const std::string& host_name, std::uint32_t number) {
  // A dot, eight digits and the closing zero take 10 of the 16 bytes; a 32-bit number never needs
  // more than eight hex digits.
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08X", number);
  return dir / PathFromUtf8("." + host_name + suffix + std::string(kTemporaryEnd));
}

bool IsTemporaryName(std::string_view host_name) {
  constexpr std::size_t kTail = 1 + kNumberDigits + kTemporaryEnd.size();  // ".0123ABCD.tmp"
  // The shortest match is 15 characters: the leading dot, one character of a name and the 13 of
  // the tail, as in ".A.0123ABCD.tmp".
  if (host_name.size() < 1 + 1 + kTail || host_name[0] != '.' ||
      !host_name.ends_with(kTemporaryEnd))
    return false;
  // For ".PALIMEX.CFG.0123ABCD.tmp", 25 characters long, this takes 9 characters from offset 12:
  // ".0123ABCD". Only capital hex digits pass, as "%08X" writes them.
  const std::string_view number = host_name.substr(host_name.size() - kTail, 1 + kNumberDigits);
  return number[0] == '.' && std::all_of(number.begin() + 1, number.end(), [](char ch) {
           return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F');
         });
}

// What is replaced: its host path, and the old file's permissions when
// there is one to keep.
struct Target {
  fs::path Path;
  std::optional<unsigned> OldPermissions;
};

// The sync comes last and must succeed before a caller renames the file; otherwise the name could
// reach the disk ahead of the content. Without `permissions` the file keeps the mode it was
// created with.
bool WriteContent(int fd, std::optional<unsigned> permissions, std::string_view bytes) {
  return (!permissions || GivePermissions(fd, *permissions)) && WriteAll(fd, bytes) && SyncFile(fd);
}

// A new file of the directory under a name that nobody else uses, for the
// new content of the file of the host name `host_name`.
int CreateTemporary(const fs::path& dir, const std::string& host_name, fs::path& path) {
  std::random_device random;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    path = TemporaryPath(dir, host_name, random());
    bool name_taken = false;
    const int fd = CreateExclusive(path, false, name_taken);
    // Only a taken name is worth another number; for other failures, such as a full disk, the -1
    // is returned at once.
    if (fd >= 0 || !name_taken) return fd;
  }
  return -1;
}

bool ReplaceThroughNamedFile(const fs::path& dir, std::string_view name, const Target& target,
                             std::string_view bytes) {
  fs::path temporary;
  const int fd = CreateTemporary(dir, Cp437ToUtf8(name), temporary);
  if (fd < 0) return false;
  bool done = WriteContent(fd, target.OldPermissions, bytes);
  // CloseFile stands first so that the descriptor is closed even when the writing failed, and a
  // failed close also stops the rename.
  done = CloseFile(fd) && done;
  done = done && RenameOver(temporary, target.Path);
  if (!done) RemoveFile(temporary);
  return done;
}

}  // namespace

bool ReplaceFile(const fs::path& dir, std::string_view name, std::string_view bytes,
                 TemporaryFile way) {
  // In a folder that cannot be read, the file that the name answers to
  // cannot be known: it might be replaced by the wrong one.
  if (!IsPlainFileName(name) || !CanReadFolder(dir) || IsReadOnly(dir)) return false;
  // An existing file keeps the spelling found in the folder; NewFilePath supplies the path only
  // when none answers to the name.
  Target target{FindFile(dir, name).value_or(NewFilePath(dir, name)), std::nullopt};
  const HostFileKind kind = KindOf(target.Path);
  if (kind == HostFileKind::Unusable || (kind == HostFileKind::Regular && IsReadOnly(target.Path)))
    return false;
  if (kind == HostFileKind::Regular) target.OldPermissions = PermissionsToKeep(target.Path);

  // Starting from Unsupported sends the Named way straight to the named file below. A Failed
  // outcome of the unnamed way is final and isn't tried again.
  UnnamedOutcome outcome = UnnamedOutcome::Unsupported;
  if (way == TemporaryFile::Unnamed) {
    std::random_device random;
    const std::string host_name = Cp437ToUtf8(name);
    outcome = ReplaceThroughUnnamedFile(dir, target.Path, target.OldPermissions, bytes,
                                        [&] { return TemporaryPath(dir, host_name, random()); });
  }
  if (outcome == UnnamedOutcome::Unsupported) {
    outcome = ReplaceThroughNamedFile(dir, name, target, bytes) ? UnnamedOutcome::Done
                                                                : UnnamedOutcome::Failed;
  }
  // The new content is in place; a failed flush of the directory entry is
  // still reported, since the rename might not survive a power cut.
  return outcome == UnnamedOutcome::Done && FlushDirectory(dir);
}

NewFileOutcome WriteNewFile(const fs::path& dir, std::string_view name, std::string_view bytes) {
  if (!IsPlainFileName(name) || !CanReadFolder(dir) || IsReadOnly(dir))
    return NewFileOutcome::Failed;
  if (FindFile(dir, name)) return NewFileOutcome::NameTaken;
  fs::path temporary;
  const int fd = CreateTemporary(dir, Cp437ToUtf8(name), temporary);
  if (fd < 0) return NewFileOutcome::Failed;
  const fs::path target = NewFilePath(dir, name);
  const bool written = WriteContent(fd, std::nullopt, bytes);
  NewFileOutcome outcome =
      CloseFile(fd) && written ? NewFileOutcome::Written : NewFileOutcome::Failed;
  if (outcome == NewFileOutcome::Written) {
    // The name was free when FindFile looked, but another process may have taken it during the
    // writing, so the rename checks again and can still answer NameTaken.
    const RenameOutcome renamed = RenameWithoutReplacing(temporary, target);
    if (renamed != RenameOutcome::Done)
      outcome =
          renamed == RenameOutcome::NameTaken ? NewFileOutcome::NameTaken : NewFileOutcome::Failed;
  }
  if (outcome != NewFileOutcome::Written) {
    RemoveFile(temporary);
    return outcome;
  }
  // A name that might not survive a power cut is no new file.
  if (FlushDirectory(dir)) return outcome;
  // The temporary name is gone after the rename, so here the file is removed under its final name.
  RemoveFile(target);
  return NewFileOutcome::Failed;
}

// With no buffer the stream is in a bad state, so writes before Begin fail; setting the buffer in
// Begin clears that state.
OutputFile::OutputFile() : stream_(nullptr) {}

// A descriptor still open means that Begin succeeded and Commit was never called, so the
// unfinished file is dropped.
OutputFile::~OutputFile() {
  if (fd_ < 0) return;
  CloseFile(fd_);
  RemoveFile(temporary_);
}

bool OutputFile::Begin(const fs::path& path) {
  // A link passes this check and keeps no permissions, since the rename replaces the link itself.
  const EntryKind old = EntryKindOf(path);
  if (old == EntryKind::Other || old == EntryKind::Unknown) return false;
  if (old == EntryKind::Regular) {
    if (IsReadOnly(path)) return false;
    old_permissions_ = PermissionsToKeep(path);
  }
  path_ = path;
  // A path that ends in a separator has an empty file name and so nothing to rename to.
  if (path.filename().empty() || IsReadOnly(FolderOf(path))) return false;
  fd_ = CreateTemporary(FolderOf(path), Utf8Of(path.filename()), temporary_);
  if (fd_ < 0) return false;
  buffer_ = std::make_unique<DescriptorBuffer>(fd_);
  stream_.rdbuf(buffer_.get());
  return true;
}

// The stream is flushed first because SyncFile sees only what has reached the descriptor. A write
// error stays in the stream's state, so a later Commit fails too.
bool OutputFile::Sync() {
  return fd_ >= 0 && stream_.flush().good() && SyncFile(fd_);
}

bool OutputFile::Commit() {
  if (fd_ < 0) return false;
  stream_.flush();
  const bool written = stream_.good() &&
                       (!old_permissions_ || GivePermissions(fd_, *old_permissions_)) &&
                       SyncFile(fd_);
  const bool closed = CloseFile(fd_);
  // Marks the file as finished whatever the outcome: the destructor then leaves it alone, and a
  // second Commit returns false.
  fd_ = -1;
  // False from FlushDirectory comes after the rename, so the new content already has the name
  // then.
  if (written && closed && RenameOver(temporary_, path_)) return FlushDirectory(FolderOf(path_));
  RemoveFile(temporary_);
  return false;
}

void RemoveStaleTemporaryFiles(const fs::path& dir) {
  const auto stale_before = fs::file_time_type::clock::now() - kStaleAfter;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    // The link's own status is asked, so a link with a matching name is left alone.
    if (!IsTemporaryName(Utf8Of(it->path().filename())) ||
        !fs::is_regular_file(it->symlink_status(ignored))) {
      continue;
    }
    // A failed reading of the time sets `ignored`, and the file stays. At 12:05:00, one last
    // written at 12:04:30 is kept and one from 12:03:00 goes.
    const auto written = it->last_write_time(ignored);
    if (!ignored && written < stale_before) fs::remove(it->path(), ignored);
  }
}

}  // namespace platform
