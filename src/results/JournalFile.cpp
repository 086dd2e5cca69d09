// The journal of the working directory: appended to under the lock of the
// shared folder's files (SharedLock.h), so that no line of another PC comes
// in the middle of one.
#include <cstdio>
#include <optional>
#include <span>

#include "platform/host/DosNames.h"
#include "platform/host/RecordFile.h"
#include "results/Journal.h"

namespace results {

namespace {

namespace fs = std::filesystem;

// Forgetting lines writes the journal anew and renames it over the old one:
// a lock taken on the old file is then taken again on the new one. Each
// turn missed means that another rewrite was made meanwhile; the bound
// keeps a file system whose files change identity at every look from
// holding a pupil for ever.
constexpr int kTurnsAtARewrittenJournal = 100;

bool EndsWithLineEnd(platform::RecordFile& file) {
  const std::optional<std::uint64_t> size = file.ByteSize();
  if (!size || *size == 0) return true;
  char last = '\n';
  return file.Seek(static_cast<std::int64_t>(*size - 1)) && file.Read(std::span(&last, 1)) &&
         last == '\n';
}

}  // namespace

std::string JournalTime(const std::tm& local, std::int32_t utc_offset_seconds) {
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  const long offset_minutes = utc_offset_seconds / 60;
  const long minutes = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  char offset[48];
  std::snprintf(offset, sizeof offset, "%c%02ld:%02ld", offset_minutes < 0 ? '-' : '+',
                minutes / 60, minutes % 60);
  return std::string(text) + offset;
}

AppendOutcome OpenJournalLocked(platform::RecordFile& file, const fs::path& dir,
                                std::string_view name, bool create, LockWait& wait) {
  for (int turn = 0; turn < kTurnsAtARewrittenJournal; ++turn) {
    const bool opened = create ? OpenOrCreate(file, dir, name) : file.Open(dir, name);
    if (!opened) return AppendOutcome::CannotOpen;
    if (const auto outcome = LockOrOutcome(file, platform::FileLock::Exclusive, wait,
                                           AppendOutcome::GaveUp, AppendOutcome::NoLock))
      return *outcome;
    const std::optional<fs::path> path = platform::FindFile(dir, name);
    if (path && file.IsFileAt(*path)) return AppendOutcome::Written;
    file.Close();
  }
  return AppendOutcome::GaveUp;
}

fs::path JournalFilePath(const fs::path& dir) {
  return platform::FindFile(dir, kJournalFileName).value_or(dir / kJournalFileName);
}

AppendOutcome AppendToJournal(const fs::path& dir, const JournalEntry& entry, LockWait& wait) {
  return AppendLinesToJournal(dir, JournalLine(entry), wait);
}

AppendOutcome AppendLinesToJournal(const fs::path& dir, std::string_view lines, LockWait& wait) {
  platform::RecordFile file(1);
  const AppendOutcome opened = OpenJournalLocked(file, dir, kJournalFileName, true, wait);
  if (opened != AppendOutcome::Written) return opened;
  if (!file.AppendWhole(EndsWithLineEnd(file) ? std::string(lines) : "\n" + std::string(lines)))
    return AppendOutcome::WriteFailed;
  file.Close();
  return AppendOutcome::Written;
}

}  // namespace results
