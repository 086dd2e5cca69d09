// The results file of the working directory. Several PCs of a classroom may
// share that directory and finish a training at the same moment, so every
// change of the file is made under a lock: a writer's lock on one byte far
// past the data (at 1 GiB, where no results file reaches), taken as an
// open-file-description lock. Locking a byte outside the data keeps SMB's
// mandatory byte-range locks off the records, and an open-file-description
// lock, unlike a classic POSIX lock, does not vanish when some other
// descriptor of the same file is closed in the process (where a file system
// refuses it, a classic lock is held instead: RecordFile::TryLock).
// Appending mode is not used: it is not atomic on NFS. The teacher's
// reading takes the same lock for reading. A lock held elsewhere for more
// than two seconds, and a share that takes no lock, are told in a box
// (teacher/ResultsBoxes.h).
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/CountedString.h"
#include "results/ResultRecord.h"
#include "results/SharedLock.h"

namespace results {

inline constexpr std::string_view kResultsFileName = "PALIMEX.RES";

// --- The file alone, without the user ------------------------------------

// The results file's record appended through AppendLocked (SharedLock.h).
AppendOutcome AppendRecordToFile(const std::filesystem::path& dir, const ResultRecord& record,
                                 LockWait& wait);
// The same for whole records as they stand in a file, all of them under one
// lock, so that no other PC's record comes between them.
AppendOutcome AppendRecordsToFile(const std::filesystem::path& dir, std::string_view records,
                                  LockWait& wait);

enum class EmptyOutcome { Emptied, CopyFailed, CannotEmpty, GaveUp, NoLock };

// Under the writer's lock, so that no PC appends in between: the whole
// records that the file holds at that moment are first written to a dated
// copy beside it (DatedCopy.h), and only then is the file cut to a size of
// 0, staying on the disk. Nothing is emptied when the copy cannot be
// written. A file without any whole record needs no copy.
EmptyOutcome EmptyResultsFile(const std::filesystem::path& dir, const std::tm& now, LockWait& wait);

// The list's counter is 16 bits wide: the program shows that many at most.
inline constexpr std::int32_t kMaxEntries = 65535;

enum class ReadOutcome { Read, Nothing, ReadFailed, GaveUp, NoLock };

// The whole file read under the reader's lock, at most the first kMaxEntries
// records of it; Nothing when it cannot be opened or holds no whole record.
// `records` is told how many the file holds. Nothing is shown while the lock
// is held, so that no PC waits on a dialog.
ReadOutcome ReadResultsFile(const std::filesystem::path& dir, std::string& bytes,
                            std::int64_t& records, LockWait& wait);

}  // namespace results
