// The locks of the files that the PCs of a classroom share in one folder.
// Another PC may hold a file's lock for a moment (it is appending a grade)
// or for ever (a crashed share, a hung client): the wait says so after two
// seconds and lets the user give up, instead of leaving a grade waiting
// with no word. A file system that takes no lock at all is reported, never
// written without one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/RecordFile.h"

namespace results {

// How long a lock held elsewhere is waited for before the user is told.
inline constexpr int kSilentLockWaitMs = 2000;
// The pause between two tries at a lock held elsewhere.
inline constexpr int kLockRetryMs = 50;

// How the one who waits for a lock held elsewhere is told, and gives up.
class LockWait {
 public:
  virtual ~LockWait() = default;
  // Tries `attempt` again and again while it finds the lock busy; answers
  // what the last try found, or Busy once the user has given up.
  virtual platform::LockAttempt WhileBusy(
      const std::function<platform::LockAttempt()>& attempt) = 0;
};

// The companions' wait: two seconds, then `busy_line` on `err`, and tries
// until the lock is taken; Ctrl+C gives up, before anything is written.
class ConsoleLockWait final : public LockWait {
 public:
  ConsoleLockWait(std::ostream& err, std::string busy_line)
      : err_(err), busy_line_(std::move(busy_line)) {}
  platform::LockAttempt WhileBusy(const std::function<platform::LockAttempt()>& attempt) override;

 private:
  std::ostream& err_;
  std::string busy_line_;
};

// Tries `attempt` while it finds the lock busy, for `give_up_ms` of real
// time at most, `pause` between two tries: another PC's lock goes by the
// real clock, whatever the program's (a replay's runs in a moment).
platform::LockAttempt TryFor(const std::function<platform::LockAttempt()>& attempt, int give_up_ms,
                             const std::function<void()>& pause);

// Tries for `give_up_ms` of real time at most, sleeping between the tries,
// and asks nothing else: the wait of what is written as the program ends,
// when its screen and keyboard may be gone already.
class SleepingLockWait final : public LockWait {
 public:
  explicit SleepingLockWait(int give_up_ms) : give_up_ms_(give_up_ms) {}
  platform::LockAttempt WhileBusy(const std::function<platform::LockAttempt()>& attempt) override;

 private:
  int give_up_ms_;
};

// Locks `file`, waiting through `wait` while another open file holds it.
platform::LockAttempt TakeLock(platform::RecordFile& file, platform::FileLock kind, LockWait& wait);

// The same for an operation with outcomes of its own: nothing once the lock
// is taken, else the operation's outcome for a lock given up (`gave_up`) or
// for a file system that takes none (`no_lock`).
template <typename Outcome>
std::optional<Outcome> LockOrOutcome(platform::RecordFile& file, platform::FileLock kind,
                                     LockWait& wait, Outcome gave_up, Outcome no_lock) {
  switch (TakeLock(file, kind, wait)) {
    case platform::LockAttempt::Locked: return std::nullopt;
    case platform::LockAttempt::Busy: return gave_up;
    case platform::LockAttempt::Refused: break;
  }
  return no_lock;
}

// The one way to add to a shared file of records.
enum class AppendOutcome {
  Written,
  CannotOpen,   // neither opened nor created: a read-only file or folder
  GaveUp,       // the user stopped waiting for a lock held elsewhere
  NoLock,       // the file system takes no lock
  WriteFailed,  // the disk refused the records: none of them was added
};

// Opens the file `name` of `dir`, creating it only when no file of that name
// exists; when another PC has just created it, that one is opened.
bool OpenOrCreate(platform::RecordFile& file, const std::filesystem::path& dir,
                  std::string_view name);

// Opens `name` in `dir` as a file of `record_size`-byte records, creating
// it only when no file of that name exists (an existing file is never
// replaced, so nothing recorded can be wiped), then under the writer's lock
// appends `records`, all of them or none (RecordFile::AppendWhole), and
// closes the file, which drops the lock.
AppendOutcome AppendLocked(const std::filesystem::path& dir, std::string_view name,
                           std::size_t record_size, std::string_view records, LockWait& wait);

}  // namespace results
