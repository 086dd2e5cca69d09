// The journal of the working directory: appended to under the lock of the
// shared folder's files (SharedLock.h), so that no line of another PC comes
// in the middle of one.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>

#include "platform/host/DosNames.h"
#include "platform/host/RecordFile.h"
#include "platform/host/ReplaceFile.h"
#include "results/Journal.h"

namespace results {

namespace {

namespace fs = std::filesystem;

// Forgetting lines writes the journal anew and renames it over the old one:
// a lock taken on the old file is then taken again on the new one.
constexpr int kTurnsAtARewrittenJournal = 8;

// Opens the journal `name` of `dir` (creating it when `create` and there is
// none) and locks it for this writer alone: Written once it is locked.
AppendOutcome OpenLocked(platform::RecordFile& file, const fs::path& dir, std::string_view name, bool create,
                         LockWait& wait) {
  for (int turn = 0; turn < kTurnsAtARewrittenJournal; ++turn) {
    const bool opened = create ? OpenOrCreate(file, dir, name) : file.Open(dir, name);
    if (!opened) return AppendOutcome::CannotOpen;
    switch (TakeLock(file, platform::FileLock::Exclusive, wait)) {
      case platform::LockAttempt::Locked: break;
      case platform::LockAttempt::Busy: return AppendOutcome::GaveUp;
      case platform::LockAttempt::Refused: return AppendOutcome::NoLock;
    }
    const std::optional<fs::path> path = platform::FindFile(dir, name);
    if (path && file.IsFileAt(*path)) return AppendOutcome::Written;
    file.Close();
  }
  return AppendOutcome::GaveUp;
}

bool EndsWithLineEnd(platform::RecordFile& file) {
  const std::optional<std::uint64_t> size = file.ByteSize();
  if (!size || *size == 0) return true;
  char last = '\n';
  return *size <= std::numeric_limits<std::int32_t>::max() && file.Seek(static_cast<std::int32_t>(*size - 1)) &&
         file.Read(std::span(&last, 1)) && last == '\n';
}

}  // namespace

std::string JournalTime(const std::tm& local) {
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  const long offset_minutes = local.tm_gmtoff / 60;
  const long minutes = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  char offset[48];
  std::snprintf(offset, sizeof offset, "%c%02ld:%02ld", offset_minutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return std::string(text) + offset;
}

fs::path JournalFilePath(const fs::path& dir) {
  return platform::FindFile(dir, kJournalFileName).value_or(dir / kJournalFileName);
}

AppendOutcome AppendToJournal(const fs::path& dir, const JournalEntry& entry, LockWait& wait) {
  platform::RecordFile file(1);
  const AppendOutcome opened = OpenLocked(file, dir, kJournalFileName, true, wait);
  if (opened != AppendOutcome::Written) return opened;
  const std::string line = JournalLine(entry);
  if (!file.AppendWhole(EndsWithLineEnd(file) ? line : "\n" + line)) return AppendOutcome::WriteFailed;
  file.Close();
  return AppendOutcome::Written;
}

ForgetOutcome ForgetInJournal(const fs::path& dir, std::string_view name, const JournalPick& forget, LockWait& wait,
                              ForgetCounts& counts) {
  counts = {};
  if (!platform::FindFile(dir, name)) return ForgetOutcome::Missing;
  platform::RecordFile file(1);
  switch (OpenLocked(file, dir, name, false, wait)) {
    case AppendOutcome::Written: break;
    case AppendOutcome::GaveUp: return ForgetOutcome::GaveUp;
    case AppendOutcome::NoLock: return ForgetOutcome::NoLock;
    default: return ForgetOutcome::CannotOpen;
  }
  const std::optional<std::uint64_t> size = file.ByteSize();
  if (!size || !file.Seek(0)) return ForgetOutcome::ReadFailed;
  // Read through the locked file itself: another descriptor of it, closed,
  // would drop a classic lock.
  std::uint64_t left = *size;
  bool read_failed = false;
  JournalReader reader([&](std::span<char> bytes) -> std::size_t {
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left, bytes.size()));
    if (count == 0 || !file.Read(bytes.first(count))) {
      read_failed = read_failed || count > 0;
      return 0;
    }
    left -= count;
    return count;
  });
  std::string kept;
  JournalEntry entry;
  std::string_view line;
  while (reader.NextLine(line)) {
    const bool is_entry = reader.Parse(line, entry);
    if (is_entry && forget(entry)) {
      ++counts.Removed;
      continue;
    }
    ++(is_entry ? counts.Kept : counts.Unreadable);
    kept.append(line).push_back('\n');
  }
  if (read_failed) return ForgetOutcome::ReadFailed;
  // A line that a stopped PC left cut short goes with the rewrite.
  counts.CutShort = reader.SkippedLines();
  if (counts.Removed == 0 && counts.CutShort == 0) return ForgetOutcome::Forgotten;
  // The new journal takes the old one's name by a rename: an interruption
  // leaves one or the other whole. The lock, held until then on the old
  // file, keeps every PC's line out of the old one meanwhile; they then
  // take the new one's (OpenLocked).
  if (!platform::ReplaceFile(dir, name, kept)) return ForgetOutcome::WriteFailed;
  return ForgetOutcome::Forgotten;
}

}  // namespace results
