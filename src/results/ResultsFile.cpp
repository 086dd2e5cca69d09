#include "results/ResultsFile.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/host/RecordFile.h"
#include "platform/machine/ProgramExit.h"
#include "results/DatedCopy.h"

namespace results {

namespace {

// Finding the number of records or the place after them has no answer but a
// run-time error once the file is open.
std::int64_t WholeRecords(const platform::RecordFile& file) {
  const std::optional<std::int64_t> count = file.RecordCount();
  if (!count) platform::RunTimeError(platform::kDiskReadError);
  return *count;
}

}  // namespace

// The whole file read under the reader's lock, at most the first 65,535
// records of it; empty when it cannot be opened or holds no whole record.
// `records` is told how many the file holds. No message is shown while the
// lock is held, so that no PC waits on a dialog.

ReadOutcome ReadResultsFile(const std::filesystem::path& dir, std::string& bytes,
                            std::int64_t& records, LockWait& wait) {
  platform::RecordFile file(kRecordSize);
  if (!file.Open(dir, kResultsFileName)) return ReadOutcome::Nothing;
  if (const auto outcome = LockOrOutcome(file, platform::FileLock::Shared, wait,
                                         ReadOutcome::GaveUp, ReadOutcome::NoLock))
    return *outcome;
  records = WholeRecords(file);
  const std::int64_t count = std::min<std::int64_t>(records, kMaxEntries);
  if (count == 0) return ReadOutcome::Nothing;
  bytes.resize(static_cast<std::size_t>(count) * kRecordSize);
  return file.Read(bytes) ? ReadOutcome::Read : ReadOutcome::ReadFailed;
}

EmptyOutcome EmptyResultsFile(const std::filesystem::path& dir, const std::tm& now,
                              LockWait& wait) {
  platform::RecordFile file(kRecordSize);
  if (!file.Open(dir, kResultsFileName)) return EmptyOutcome::CannotEmpty;
  if (const auto outcome = LockOrOutcome(file, platform::FileLock::Exclusive, wait,
                                         EmptyOutcome::GaveUp, EmptyOutcome::NoLock))
    return *outcome;
  const std::int64_t count = WholeRecords(file);
  if (count > 0) {
    std::string records(static_cast<std::size_t>(count) * kRecordSize, '\0');
    if (!file.Seek(0) || !file.Read(records) || !WriteDatedCopy(dir, records, now))
      return EmptyOutcome::CopyFailed;
  }
  return file.Resize(0) && file.Flush() && file.Close() ? EmptyOutcome::Emptied
                                                        : EmptyOutcome::CannotEmpty;
}

AppendOutcome AppendRecordsToFile(const std::filesystem::path& dir, std::string_view records,
                                  LockWait& wait) {
  return AppendLocked(dir, kResultsFileName, kRecordSize, records, wait);
}

AppendOutcome AppendRecordToFile(const std::filesystem::path& dir, const ResultRecord& record,
                                 LockWait& wait) {
  // The bytes need a name of their own: the view passed below points into them and must stay valid
  // for the whole append.
  const RecordBytes bytes = EncodeRecord(record);
  return AppendRecordsToFile(dir, std::string_view(bytes.data(), bytes.size()), wait);
}

}  // namespace results
