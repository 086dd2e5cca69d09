// The journal written anew without the lines that are to go; in a file of
// its own, as it reads the journal, so that the program, which only writes
// it, does without the reader.
#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "platform/host/DosNames.h"
#include "platform/host/RecordFile.h"
#include "platform/host/ReplaceFile.h"
#include "results/DatedCopy.h"
#include "results/Journal.h"

namespace results {

namespace fs = std::filesystem;

namespace {

// A journal rewritten by another forgetting between the reading and the
// lock is read again; the bound keeps a file system whose files change
// identity at every look from holding the teacher for ever.
constexpr int kReadings = 10;

// Each line of the journal, to the new journal or to the removed ones.
class LineSorter {
 public:
  LineSorter(const JournalPick& forget, ForgetCounts& counts, std::ostream* kept)
      : forget_(forget), counts_(counts), kept_(kept) {}

  void Sort(JournalReader& reader, std::string_view line) {
    const bool is_entry = reader.Parse(line, entry_);
    // A line that a stopped PC left cut short goes with the rewrite.
    if (!is_entry && reader.LastLineUnended()) {
      ++counts_.CutShort;
      return;
    }
    const bool named = is_entry || reader.ParseIdentity(line, entry_);
    if (named && forget_(entry_)) {
      ++counts_.Removed;
      removed_.append(line).push_back('\n');
      return;
    }
    ++(is_entry ? counts_.Kept : counts_.Unreadable);
    if (kept_ != nullptr)
      kept_->write(line.data(), static_cast<std::streamsize>(line.size())).put('\n');
  }
  // Lines too long to be an entry, which the reader skipped, go too.
  void DropTooLong(std::uint64_t lines) { counts_.CutShort += lines; }
  const std::string& Removed() const { return removed_; }

 private:
  const JournalPick& forget_;
  ForgetCounts& counts_;
  std::ostream* kept_;
  std::string removed_;
  JournalEntry entry_;
};

// Sorts the lines of `file` from `from` to its end, or, when `whole_lines`,
// up to its last line end only (a line being appended is left to the reading
// under the lock). Where the reading stopped, or nothing on a read error.
std::optional<std::uint64_t> SortLines(platform::RecordFile& file, std::uint64_t from,
                                       bool whole_lines, LineSorter& sorter) {
  const std::optional<std::uint64_t> size = file.ByteSize();
  if (!size || *size < from || !file.Seek(static_cast<std::int64_t>(from))) return std::nullopt;
  // Read through the file itself: another descriptor of a locked file,
  // closed, would drop a classic lock.
  std::uint64_t left = *size - from;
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
  std::uint64_t before = 0;
  std::string_view line;
  while (reader.NextLine(line)) {
    if (whole_lines && reader.LastLineUnended()) break;
    sorter.Sort(reader, line);
    before = reader.Offset();
  }
  if (read_failed) return std::nullopt;
  sorter.DropTooLong(reader.SkippedLines());
  return from + (whole_lines ? before : reader.Offset());
}

// What one reading of the journal ended with: an outcome, or the journal
// found written anew by another forgetting meanwhile, to be read again.
using Reading = std::optional<ForgetOutcome>;

// Under the lock, once the journal as it was is sorted and its rewrite on
// the disk: the lines appended since `read`, the copy of what goes, and the
// rename.
Reading FinishUnderTheLock(const fs::path& dir, std::string_view name,
                           platform::RecordFile& snapshot, std::uint64_t read,
                           platform::OutputFile& rewrite, LineSorter& sorter, const ForgetWay& way,
                           LockWait& wait, ForgetCounts& counts) {
  platform::RecordFile locked(1);
  switch (OpenJournalLocked(locked, dir, name, false, wait)) {
    case AppendOutcome::Written: break;
    case AppendOutcome::GaveUp: return ForgetOutcome::GaveUp;
    case AppendOutcome::NoLock: return ForgetOutcome::NoLock;
    default: return ForgetOutcome::CannotOpen;
  }
  const std::optional<fs::path> now_at = platform::FindFile(dir, name);
  if (!now_at || !snapshot.IsFileAt(*now_at)) return std::nullopt;
  if (!SortLines(locked, read, false, sorter)) return ForgetOutcome::ReadFailed;
  if (counts.Removed == 0 && counts.CutShort == 0) return ForgetOutcome::Forgotten;
  if (way.KeepCopy && counts.Removed > 0) {
    const std::optional<std::string> copy = WriteDatedCopy(dir, sorter.Removed(), way.Now, ".JNL");
    if (!copy) return ForgetOutcome::WriteFailed;
    counts.CopyName = *copy;
  }
  // The new journal takes the old one's name while the lock, held on the
  // old file, keeps every PC's line out of it; they then take the new one's
  // (OpenJournalLocked).
  return rewrite.Commit() ? ForgetOutcome::Forgotten : ForgetOutcome::WriteFailed;
}

Reading ReadAndRewrite(const fs::path& dir, std::string_view name, const JournalPick& forget,
                       const ForgetWay& way, LockWait& wait, ForgetCounts& counts) {
  counts = {};
  const std::optional<fs::path> path = platform::FindFile(dir, name);
  if (!path) return ForgetOutcome::Missing;
  platform::RecordFile snapshot(1);
  if (!snapshot.Open(dir, name)) return ForgetOutcome::CannotOpen;
  platform::OutputFile rewrite;
  if (!way.DryRun && !rewrite.Begin(*path)) return ForgetOutcome::WriteFailed;
  LineSorter sorter(forget, counts, way.DryRun ? nullptr : &rewrite.Stream());
  const std::optional<std::uint64_t> read = SortLines(snapshot, 0, !way.DryRun, sorter);
  if (!read) return ForgetOutcome::ReadFailed;
  if (way.DryRun) return ForgetOutcome::Forgotten;
  // The rewrite on the disk before the lock: under it, only what is
  // appended meanwhile is left to write.
  if (!rewrite.Sync()) return ForgetOutcome::WriteFailed;
  return FinishUnderTheLock(dir, name, snapshot, *read, rewrite, sorter, way, wait, counts);
}

}  // namespace

ForgetOutcome ForgetInJournal(const fs::path& dir, std::string_view name, const JournalPick& forget,
                              const ForgetWay& way, LockWait& wait, ForgetCounts& counts) {
  for (int reading = 0; reading < kReadings; ++reading) {
    if (const Reading outcome = ReadAndRewrite(dir, name, forget, way, wait, counts))
      return *outcome;
  }
  return ForgetOutcome::GaveUp;
}

}  // namespace results
