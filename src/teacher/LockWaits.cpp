#include "teacher/LockWaits.h"

#include <chrono>

#include "ui/MessageBox.h"

namespace teacher {

using platform::LockAttempt;
using results::kLockRetryMs;
using results::kSilentLockWaitMs;

namespace {

// Tries `attempt` while it finds the lock busy, for `give_up_ms` of real
// time at most: another PC's lock goes by the real clock, whatever the
// program's (a replay's runs in a moment).
platform::LockAttempt TryFor(ui::Toolkit& tk, const std::function<platform::LockAttempt()>& attempt,
                             int give_up_ms) {
  const auto give_up_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(give_up_ms);
  platform::LockAttempt found = attempt();
  while (found == platform::LockAttempt::Busy && std::chrono::steady_clock::now() < give_up_at) {
    tk.Machine.WaitOutside(kLockRetryMs);
    found = attempt();
  }
  return found;
}

}  // namespace

platform::LockAttempt BoxedLockWait::WhileBusy(
    const std::function<platform::LockAttempt()>& attempt) {
  platform::LockAttempt found = TryFor(tk_, attempt, kSilentLockWaitMs);
  if (found != platform::LockAttempt::Busy) return found;
  ui::WaitBox(tk_, "Erreur", busy_text_, [&] {
    found = attempt();
    return found != platform::LockAttempt::Busy;
  });
  return found;
}

platform::LockAttempt QuietLockWait::WhileBusy(
    const std::function<platform::LockAttempt()>& attempt) {
  return TryFor(tk_, attempt, give_up_ms_);
}

}  // namespace teacher
