#include "teacher/LockWaits.h"

#include "ui/MessageBox.h"

namespace teacher {

using results::kLockRetryMs;
using results::kSilentLockWaitMs;

namespace {

// The machine's own wait, which keeps the window answering.
std::function<void()> MachinePause(ui::Toolkit& tk) {
  return [&tk] { tk.Machine.WaitOutside(kLockRetryMs); };
}

}  // namespace

platform::LockAttempt BoxedLockWait::WhileBusy(
    const std::function<platform::LockAttempt()>& attempt) {
  platform::LockAttempt found = results::TryFor(attempt, kSilentLockWaitMs, MachinePause(tk_));
  if (found != platform::LockAttempt::Busy) return found;
  ui::WaitBox(tk_, "Erreur", busy_text_, [&] {
    found = attempt();
    return found != platform::LockAttempt::Busy;
  });
  return found;
}

platform::LockAttempt QuietLockWait::WhileBusy(
    const std::function<platform::LockAttempt()>& attempt) {
  return results::TryFor(attempt, give_up_ms_, MachinePause(tk_));
}

}  // namespace teacher
