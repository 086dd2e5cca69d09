// The journal written anew without the lines that are to go; in a file of
// its own, as it reads the journal, so that the program, which only writes
// it, does without the reader.
#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "platform/host/DosNames.h"
#include "platform/host/RecordFile.h"
#include "platform/host/ReplaceFile.h"
#include "results/Journal.h"

namespace results {

namespace fs = std::filesystem;

ForgetOutcome ForgetInJournal(const fs::path& dir, std::string_view name, const JournalPick& forget,
                              LockWait& wait, ForgetCounts& counts) {
  counts = {};
  if (!platform::FindFile(dir, name)) return ForgetOutcome::Missing;
  platform::RecordFile file(1);
  switch (OpenJournalLocked(file, dir, name, false, wait)) {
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
    // A line that a stopped PC left cut short goes with the rewrite.
    if (!is_entry && reader.LastLineUnended()) {
      ++counts.CutShort;
      continue;
    }
    ++(is_entry ? counts.Kept : counts.Unreadable);
    kept.append(line).push_back('\n');
  }
  if (read_failed) return ForgetOutcome::ReadFailed;
  // So do the lines too long to be an entry, which the reader skipped.
  counts.CutShort += reader.SkippedLines();
  if (counts.Removed == 0 && counts.CutShort == 0) return ForgetOutcome::Forgotten;
  // The new journal takes the old one's name by a rename: an interruption
  // leaves one or the other whole. The lock, held until then on the old
  // file, keeps every PC's line out of the old one meanwhile; they then
  // take the new one's (OpenJournalLocked).
  if (!platform::ReplaceFile(dir, name, kept)) return ForgetOutcome::WriteFailed;
  return ForgetOutcome::Forgotten;
}

}  // namespace results
