#include "results/SharedLock.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "platform/machine/ProgramExit.h"

namespace results {

// The second turn opens the file that another PC created after the first
// found none.
bool OpenOrCreate(platform::RecordFile& file, const std::filesystem::path& dir,
                  std::string_view name) {
  for (int turn = 0; turn < 2; ++turn) {
    if (file.Open(dir, name) || file.CreateNew(dir, name)) return true;
  }
  return false;
}

platform::LockAttempt ConsoleLockWait::WhileBusy(
    const std::function<platform::LockAttempt()>& attempt) {
  const auto told_at =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kSilentLockWaitMs);
  bool told = false;
  platform::LockAttempt found = attempt();
  while (found == platform::LockAttempt::Busy) {
    if (!told && std::chrono::steady_clock::now() >= told_at) {
      err_ << busy_line_ << std::endl;
      told = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMs));
    found = attempt();
  }
  return found;
}

platform::LockAttempt TryFor(const std::function<platform::LockAttempt()>& attempt, int give_up_ms,
                             const std::function<void()>& pause) {
  const auto give_up_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(give_up_ms);
  platform::LockAttempt found = attempt();
  while (found == platform::LockAttempt::Busy && std::chrono::steady_clock::now() < give_up_at) {
    pause();
    found = attempt();
  }
  return found;
}

platform::LockAttempt SleepingLockWait::WhileBusy(
    const std::function<platform::LockAttempt()>& attempt) {
  return TryFor(attempt, give_up_ms_,
                [] { std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMs)); });
}

platform::LockAttempt TakeLock(platform::RecordFile& file, platform::FileLock kind,
                               LockWait& wait) {
  return wait.WhileBusy([&] { return file.TryLock(kind); });
}

AppendOutcome AppendLocked(const std::filesystem::path& dir, std::string_view name,
                           std::size_t record_size, std::string_view records, LockWait& wait) {
  platform::RecordFile file(record_size);
  if (!OpenOrCreate(file, dir, name)) return AppendOutcome::CannotOpen;
  if (const auto outcome = LockOrOutcome(file, platform::FileLock::Exclusive, wait,
                                         AppendOutcome::GaveUp, AppendOutcome::NoLock))
    return *outcome;
  // Finding the number of records has no answer but a run-time error once
  // the file is open.
  if (!file.RecordCount()) platform::RunTimeError(platform::kDiskReadError);
  if (!file.AppendWhole(records)) return AppendOutcome::WriteFailed;
  // The records are on the disk: a close that reports a late failure
  // changes nothing to them.
  file.Close();
  return AppendOutcome::Written;
}

}  // namespace results
